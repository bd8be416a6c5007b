// Registration of the host's UI widgets with a Lua state.
#include "ui/WidgetBindings.h"

#include <stdexcept>
#include <string>

#include "platform/engine/ui/FieldRegistry.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaDocs.h"
#include "ui/CUIParticleSystem.h"
#include "ui/UIRichText.h"
#include "ui/WidgetFields.h"

namespace vantrel {

namespace {

UIRichText::CharInfo& CharAt(int index) {
    auto& table = UIRichText::chars();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        throw std::out_of_range("no character " + std::to_string(index) + " in a table of " +
                                std::to_string(table.size()));
    }
    return table[static_cast<std::size_t>(index)];
}

}  // namespace

void RegisterWidgetBindings(lua::LuaState& state) {
    RegisterWidgetFields(ui::ComponentRegistry::Instance());
    const lua::DocGroup group(state, "ui");

    lua::Class<UIRichText::CharInfo>(state, "UIRichTextCharInfo")
        .Doc("What the last rebuilt rich text knows of one display character (a copy).")
        .Constructor<>()
        .Field("visible", &UIRichText::CharInfo::visible)
        .Doc("Drawn opaque.")
        .Field("outlineDeep", &UIRichText::CharInfo::outlineDeep)
        .Field("gradientDeep", &UIRichText::CharInfo::gradientDeep)
        .Field("shadowDeep", &UIRichText::CharInfo::shadowDeep)
        .Field("underlineDeep", &UIRichText::CharInfo::underlineDeep)
        .Field("clickDeep", &UIRichText::CharInfo::clickDeep)
        .Field("line", &UIRichText::CharInfo::line)
        .Doc("The generator's line of the character (0-based).");

    lua::Class<UIRichText>(state, "UIRichText")
        .Doc(
            "A text with effect tags: outlines, line gradients, hidden ranges; shadow, "
            "underline and click tags mark their characters in the shared table.")
        .Base<ui::Text>()
        .Property("parsedText", &UIRichText::parsedText)
        .Doc("The display string of the last rebuild.")
        .StaticProperty("charsCacheStep", [] { return UIRichText::charsCacheStep; })
        .Doc("The step by which the shared character table grows.")
        .StaticProperty("charCount", [] { return static_cast<int>(UIRichText::chars().size()); })
        .Doc("Entries of the shared character table (it grows by 32 and never shrinks).")
        .Static("GetChar", [](int index) { return CharAt(index); })
        .Doc("A copy of entry `index` (0-based) of the shared character table.", "index")
        .Static("SetChar",
                [](int index, const UIRichText::CharInfo& info) { CharAt(index) = info; })
        .Doc("Replaces entry `index` (0-based) of the shared character table.", "index, info");

    lua::Class<CUIParticleSystem>(state, "CUIParticleSystem")
        .Doc("Draws its object's particle system as UI quads, on unscaled time.")
        .Base<ui::MaskableGraphic>()
        .Method("Initialize", &CUIParticleSystem::Initialize)
        .Doc("Finds the particle system again; false when the object has none.");

    lua::Class<CRealTimeParticle>(state, "CRealTimeParticle")
        .Doc("Plays its object's particle system on real time while the time scale is 0.")
        .Base<engine::Component>()
        .Field("deltaTime", &CRealTimeParticle::deltaTime)
        .Doc("Seconds of the last real-time step.")
        .Field("timeAtLastFrame", &CRealTimeParticle::timeAtLastFrame)
        .Doc("Real time of the last real-time step.");
}

}  // namespace vantrel
