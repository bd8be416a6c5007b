// Editor fields of the host's widgets, one block per type.
#include "ui/WidgetFields.h"

#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/ScrollView.h"
#include "ui/CHideUIButton.h"
#include "ui/CUIBase.h"
#include "ui/CUIParticleSystem.h"
#include "ui/ClickEffect.h"
#include "ui/EventSender.h"
#include "ui/Proxy.h"
#include "ui/UIButton.h"
#include "ui/UIRichText.h"

namespace vantrel {

void RegisterWidgetFields(ui::ComponentRegistry& registry) {
    registry.Register(ui::TypeEntry<UIRichText>(
        "UIRichText", "Text",
        "A text whose markup may also hold <outline=size,precision,#colour>, "
        "<gradient=#top,#bottom>, <image>, <shadow>, <underline>, <click> and <text> tags.",
        {}));
    registry.Register(ui::TypeEntry<engine::ParticleSystem>(
        "ParticleSystem", "", "A particle emitter (its settings are script properties).", {}));
    registry.Register(ui::TypeEntry<CUIParticleSystem>(
        "CUIParticleSystem", "MaskableGraphic",
        "Draws the particle system of its object as UI quads, playing on unscaled time.",
        {
            ui::Field<CUIParticleSystem, std::shared_ptr<engine::Sprite>>(
                "particleSprite", "Drawn on every particle when there is no particle texture.",
                [](const CUIParticleSystem& p) { return p.particleSprite; },
                [](CUIParticleSystem& p, const std::shared_ptr<engine::Sprite>& s) {
                    p.particleSprite = s;
                    p.Initialize();
                }),
        }));
    registry.Register(ui::TypeEntry<CRealTimeParticle>(
        "CRealTimeParticle", "",
        "Keeps the particle system of its object playing on real time while the game is paused.",
        {}));

    registry.Register(ui::TypeEntry<EventSender>(
        "EventSender", "",
        "Forwards the pointer events of its object to the script table in luaTab; clicks and "
        "drags stop at its object.",
        {}));
    registry.Register(
        ui::TypeEntry<UIButton>("UIButton", "EventSender", "An EventSender for buttons.", {}));
    registry.Register(ui::TypeEntry<Proxy>(
        "Proxy", "EventSender",
        "An EventSender that also keeps named script callbacks for the events of a widget.", {}));

    registry.Register(ui::TypeEntry<CUIBase>(
        "CUIBase", "",
        "A scripted panel: runs start and afterStart of luaTab on its first frame and binds "
        "controls to script functions.",
        {}));

    using Effect = ClickEffect;
    registry.Register(ui::TypeEntry<Effect>(
        "ClickEffect", "EventSender",
        "Press feedback: scales the object down while pressed, or flashes its image; a "
        "flashing entry hands drags on to flashBackgroundView.",
        {
            ui::EnumField<Effect, Effect::Type>(
                "type", "The feedback: None, Scale or Flash.", {"None", "Scale", "Flash"},
                [](const Effect& c) { return c.type; },
                [](Effect& c, Effect::Type t) { c.type = t; }),
            ui::Field<Effect, float>(
                "scaleTo", "Uniform scale reached while pressed.",
                [](const Effect& c) { return c.scaleTo; },
                [](Effect& c, float v) { c.scaleTo = v; }),
            ui::Field<Effect, float>(
                "scaleDownTime", "Seconds of the scale-down tween.",
                [](const Effect& c) { return c.scaleDownTime; },
                [](Effect& c, float v) { c.scaleDownTime = v; }),
            ui::Field<Effect, float>(
                "scaleUpTime", "Seconds of the scale-back tween.",
                [](const Effect& c) { return c.scaleUpTime; },
                [](Effect& c, float v) { c.scaleUpTime = v; }),
            ui::Field<Effect, engine::Color>(
                "flashStartColor", "Image colour at rest and at the start of a flash.",
                [](const Effect& c) { return c.flashStartColor; },
                [](Effect& c, engine::Color v) { c.flashStartColor = v; }),
            ui::Field<Effect, engine::Color>(
                "flashEndColor", "Image colour at the other end of the flash.",
                [](const Effect& c) { return c.flashEndColor; },
                [](Effect& c, engine::Color v) { c.flashEndColor = v; }),
            ui::ComponentField<Effect, ui::ScrollView>(
                "flashBackgroundView", "ScrollView",
                "The scroll view that receives the drags of a flashing entry.",
                [](const Effect& c) { return c.flashBackgroundView.lock(); },
                [](Effect& c, const std::shared_ptr<ui::ScrollView>& v) {
                    c.flashBackgroundView = v;
                }),
            ui::Field<Effect, float>(
                "flashTime", "Seconds of one flash there and back.",
                [](const Effect& c) { return c.flashTime; },
                [](Effect& c, float v) { c.flashTime = v; }),
        }));

    registry.Register(ui::TypeEntry<CHideUIButton>(
        "CHideUIButton", "", "OnHideUIBtnClick flips the own active flag of each object in objs.",
        {
            ui::Field<CHideUIButton, std::vector<std::shared_ptr<engine::SceneObject>>>(
                "objs", "The objects to toggle, in order.",
                [](const CHideUIButton& c) { return c.objs; },
                [](CHideUIButton& c, const std::vector<std::shared_ptr<engine::SceneObject>>& v) {
                    c.objs = v;
                }),
        }));
}

}  // namespace vantrel
