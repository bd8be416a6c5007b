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
#include "ui/UIList.h"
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
    registry.Register(ui::TypeEntry<UIList>(
        "UIList", "Proxy",
        "A scrolling list or grid that shows only the items inside its view, on pooled copies of "
        "a template. Its first child is the view (a scroll view), the view's first child the "
        "content and the content's first child the item template.",
        {
            ui::EnumField<UIList, UIList::Direction>(
                "direction", "Scroll direction.", {"Vertical", "Horizontal"},
                [](const UIList& l) { return l.direction; },
                [](UIList& l, UIList::Direction d) { l.direction = d; }),
            ui::EnumField<UIList, UIList::Align>(
                "align", "Alignment of the items within a line.", {"Normal", "Center", "Invert"},
                [](const UIList& l) { return l.align; },
                [](UIList& l, UIList::Align a) { l.align = a; }),
            ui::Field<UIList, engine::RectOffset>(
                "padding", "Margins inside the content.", [](const UIList& l) { return l.padding; },
                [](UIList& l, engine::RectOffset p) { l.padding = p; }),
            ui::Field<UIList, engine::Vector2>(
                "spacing", "Gap between items: x between columns, y between rows.",
                [](const UIList& l) { return l.spacing; },
                [](UIList& l, engine::Vector2 s) { l.spacing = s; }),
            ui::Field<UIList, int>(
                "poolSize", "Copies of the template made ahead; -1: enough for the view.",
                [](const UIList& l) { return l.poolSize; },
                [](UIList& l, int n) { l.poolSize = n; }),
            ui::Field<UIList, int>(
                "maxSize", "Most items kept, the oldest removed first; -1: no limit.",
                [](const UIList& l) { return l.maxSize; }, [](UIList& l, int n) { l.maxSize = n; }),
            ui::Field<UIList, float>(
                "refreshThreshold", "Kept for older templates; without effect.",
                [](const UIList& l) { return l.refreshThreshold; },
                [](UIList& l, float v) { l.refreshThreshold = v; }),
            ui::Field<UIList, float>(
                "debugSize", "Set to 0 when the list starts; without effect.",
                [](const UIList& l) { return l.debugSize; },
                [](UIList& l, float v) { l.debugSize = v; }),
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
