// Script bindings of the host's UI widgets.
#pragma once

namespace vantrel::lua {
class LuaState;
}

namespace vantrel {

/// @brief Registers every script-visible class of this folder (`UIRichText`,
/// `CUIParticleSystem`, `CRealTimeParticle`) with `state`, after the UI toolkit's.
void RegisterWidgetBindings(lua::LuaState& state);

}  // namespace vantrel
