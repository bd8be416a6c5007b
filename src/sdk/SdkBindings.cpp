// Registration of the SDK facades with a Lua state.
#include "sdk/SdkBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel::sdk {

// Runs the per-class registrations one after another on the same Lua state.
void RegisterSdkBindings(lua::LuaState& state) {
    // The group needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the first class is registered.
    const lua::DocGroup group(state, "sdk");
    detail::RegisterCSDKManagerBinding(state);
    detail::RegisterCQxGameSDKBinding(state);
    detail::RegisterCIronSourceBinding(state);
    detail::RegisterCUMengSDKBinding(state);
    detail::RegisterCThinkingAnalyticsSDKBinding(state);
    detail::RegisterCGameAnalyticsSDKBinding(state);
    detail::RegisterCAppsFlyerBinding(state);
    detail::RegisterCAppsFlyerSDKBinding(state);
    detail::RegisterCFaceBookSDKBinding(state);
}

}  // namespace vantrel::sdk
