// Registration of the host's UI widgets with a Lua state.
#include "ui/WidgetBindings.h"

#include <stdexcept>
#include <string>

#include "platform/engine/ParticleSystem.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaDocs.h"
#include "ui/CUIParticleSystem.h"
#include "ui/UIRichText.h"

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
    const lua::DocGroup group(state, "ui");

    lua::Class<UIRichText::CharInfo>(state, "UIRichTextCharInfo")
        .Doc("What the last rebuilt rich text knows of one display character (a copy).")
        .Constructor<>()
        .Doc("An entry with every member false or 0.")
        .Field("visible", &UIRichText::CharInfo::visible)
        .Doc("Drawn opaque.")
        .Field("outlineDeep", &UIRichText::CharInfo::outlineDeep)
        .Doc(
            "Tags open around the innermost outline tag over the character (0 for an outermost "
            "one, and for none).")
        .Field("gradientDeep", &UIRichText::CharInfo::gradientDeep)
        .Doc(
            "Tags open around the innermost gradient tag over the character (0 for an outermost "
            "one, and for none).")
        .Field("shadowDeep", &UIRichText::CharInfo::shadowDeep)
        .Doc(
            "Tags open around the innermost shadow tag over the character (0 for an outermost one, "
            "and for none).")
        .Field("underlineDeep", &UIRichText::CharInfo::underlineDeep)
        .Doc(
            "Tags open around the innermost underline tag over the character (0 for an outermost "
            "one, and for none).")
        .Field("clickDeep", &UIRichText::CharInfo::clickDeep)
        .Doc(
            "Tags open around the innermost click tag over the character (0 for an outermost one, "
            "and for none).")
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

    using engine::ParticleSystem;
    // The emitter settings scripts most often set; the rest keep their defaults.
    lua::Class<ParticleSystem>(state, "ParticleSystem")
        .Doc(
            "A particle emitter; it plays on game time unless a CUIParticleSystem or "
            "CRealTimeParticle drives it.")
        .Base<engine::Component>()
        .Method("Play", [](ParticleSystem& p) { p.Play(); })
        .Doc("Starts emitting, or resumes after Pause; the systems of the child objects too.")
        .Method("Stop", [](ParticleSystem& p) { p.Stop(); })
        .Doc(
            "Stops emitting; live particles finish their lives. The systems of the child objects "
            "too.")
        .Method("Pause", [](ParticleSystem& p) { p.Pause(); })
        .Doc("Freezes the particles until Play; the systems of the child objects too.")
        .Method("Clear", [](ParticleSystem& p) { p.Clear(); })
        .Doc("Removes every live particle; from the systems of the child objects too.")
        .Method("Simulate", [](ParticleSystem& p, float t) { p.Simulate(t); })
        .Doc("Advances from the start by `t` seconds, then holds still.", "t")
        .Property("particleCount", &ParticleSystem::particleCount)
        .Doc("Live particles.")
        .Property("isPlaying", &ParticleSystem::isPlaying)
        .Doc("Playing and not paused.")
        .Property(
            "startLifetime", [](const ParticleSystem& p) { return p.main.startLifetime.max; },
            [](ParticleSystem& p, float v) { p.main.startLifetime = v; })
        .Doc("Seconds a new particle lives (5 by default; a range reads as its upper end).")
        .Property(
            "startSpeed", [](const ParticleSystem& p) { return p.main.startSpeed.max; },
            [](ParticleSystem& p, float v) { p.main.startSpeed = v; })
        .Doc("Speed of a new particle (5 by default; a range reads as its upper end).")
        .Property(
            "startSize", [](const ParticleSystem& p) { return p.main.startSize.max; },
            [](ParticleSystem& p, float v) { p.main.startSize = v; })
        .Doc("Size of a new particle (1 by default; a range reads as its upper end).")
        .Property(
            "startColor", [](const ParticleSystem& p) { return p.main.startColor; },
            [](ParticleSystem& p, engine::Color c) { p.main.startColor = c; })
        .Doc("Colour of a new particle (white by default).")
        .Property(
            "gravityModifier", [](const ParticleSystem& p) { return p.main.gravityModifier; },
            [](ParticleSystem& p, float v) { p.main.gravityModifier = v; })
        .Doc("Multiplies the engine's gravity (0, -9.81, 0) on the particles (0 by default).")
        .Property(
            "maxParticles", [](const ParticleSystem& p) { return p.main.maxParticles; },
            [](ParticleSystem& p, int v) { p.main.maxParticles = v; })
        .Doc("Live particles at most; no more are emitted while it is reached (1000 by default).")
        .Property(
            "rateOverTime", [](const ParticleSystem& p) { return p.emission.rateOverTime; },
            [](ParticleSystem& p, float v) { p.emission.rateOverTime = v; })
        .Doc("Particles emitted per second (10 by default).")
        .Property(
            "shapeType",
            [](const ParticleSystem& p) { return static_cast<int>(p.shape.shapeType); },
            [](ParticleSystem& p, int v) {
                if (v < 0 || v > 3) {
                    throw std::invalid_argument("shapeType: 0 cone, 1 sphere, 2 box or 3 circle");
                }
                p.shape.shapeType = static_cast<engine::EmitterShape>(v);
            })
        .Doc("0 cone, 1 sphere, 2 box, 3 circle.")
        .Property(
            "shapeRadius", [](const ParticleSystem& p) { return p.shape.radius; },
            [](ParticleSystem& p, float v) { p.shape.radius = v; })
        .Doc("Radius of the cone, sphere or circle shape (1 by default).")
        .Method("AddBurst",
                [](ParticleSystem& p, float time, int count) {
                    p.emission.bursts.push_back({time, count});
                })
        .Doc("Emits `count` particles `time` seconds into each cycle.", "time, count");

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

    detail::RegisterEventSenderBinding(state);
    detail::RegisterUIButtonBinding(state);
    detail::RegisterProxyBinding(state);
    detail::RegisterCUIBaseBinding(state);
    detail::RegisterClickEffectBinding(state);
    detail::RegisterCHideUIButtonBinding(state);
    detail::RegisterUIMoneyBinding(state);
    detail::RegisterUIGradientBinding(state);
    detail::RegisterUIImageBinding(state);
    detail::RegisterUILoopEffectBinding(state);
    detail::RegisterUITabBinding(state);
    detail::RegisterUITabsBinding(state);
    detail::RegisterUIListBinding(state);
}

}  // namespace vantrel
