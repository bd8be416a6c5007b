// Editor fields of the host's widgets, one block per type.
#include "ui/WidgetFields.h"

#include "platform/engine/ui/FieldRegistry.h"
#include "ui/CUIParticleSystem.h"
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
}

}  // namespace vantrel
