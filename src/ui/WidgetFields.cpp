// Editor fields of the host's widgets, one block per type.
#include "ui/WidgetFields.h"

#include "platform/engine/PolygonCollider.h"
#include "platform/engine/ui/FieldRegistry.h"
#include "platform/engine/ui/Text.h"
#include "ui/CUIParticleSystem.h"
#include "ui/EventSender.h"
#include "ui/Proxy.h"
#include "ui/UIButton.h"
#include "ui/UIGradient.h"
#include "ui/UIImage.h"
#include "ui/UIMoney.h"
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

    registry.Register(ui::TypeEntry<UIMoney>(
        "UIMoney", "", "A text that counts up from one amount to another in eight quick steps.",
        {
            ui::ComponentField<UIMoney, ui::Text>(
                "moneyText", "Text", "Where the amount is shown.",
                [](const UIMoney& m) { return m.moneyText; },
                [](UIMoney& m, std::shared_ptr<ui::Text> t) { m.moneyText = std::move(t); }),
        }));

    registry.Register(ui::TypeEntry<UIGradient>(
        "UIGradient", "", "Colours the vertices of the graphic on its object along a gradient.",
        {
            ui::EnumField<UIGradient, UIGradient::Type>(
                "GradientType", "Vertical (bottom to top) or Horizontal (left to right).",
                {"Vertical", "Horizontal"}, [](const UIGradient& g) { return g.GradientType(); },
                [](UIGradient& g, UIGradient::Type t) { g.SetGradientType(t); }),
            ui::Field<UIGradient, float>(
                "Offset", "Shifts the colours towards the top or right (fractions of the extent).",
                [](const UIGradient& g) { return g.Offset(); },
                [](UIGradient& g, float o) { g.SetOffset(o); }),
            ui::Field<UIGradient, engine::Gradient>(
                "gradient", "The colours from the starting edge (0) to the other (1).",
                [](const UIGradient& g) { return g.gradient(); },
                [](UIGradient& g, const engine::Gradient& v) { g.SetGradient(v); }),
        }));

    registry.Register(ui::TypeEntry<engine::PolygonCollider>(
        "PolygonCollider", "", "A flat outline in the object's local space (UIImage's hit area).",
        {
            ui::Field<engine::PolygonCollider, std::vector<engine::Vector2>>(
                "points", "The outline, closed from the last point back to the first.",
                [](const engine::PolygonCollider& p) { return p.points; },
                [](engine::PolygonCollider& p, const std::vector<engine::Vector2>& v) {
                    p.points = v;
                }),
        }));
    registry.Register(ui::TypeEntry<UIImage>(
        "UIImage", "Image",
        "An image hit only inside the polygon collider of its object, with a hole mask for its "
        "material.",
        {}));
}

}  // namespace vantrel
