// Editor fields of the rich text and the particle widgets.
#include "ui/WidgetFields.h"

#include "platform/engine/ui/FieldRegistry.h"
#include "ui/CUIParticleSystem.h"
#include "ui/UIRichText.h"

namespace vantrel {

// Describes the rich text and particle components to the field registry, each with its type name,
// base name, help text and editable fields. The particle sprite is the one field declared here,
// and its setter also makes the component initialize again.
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
                    // The sprite is stored before Initialize runs, so that the component is set up
                    // with the new sprite in place; in the reverse order it would initialize with
                    // the old one.
                    p.particleSprite = s;
                    p.Initialize();
                }),
        }));
    registry.Register(ui::TypeEntry<CRealTimeParticle>(
        "CRealTimeParticle", "",
        "Keeps the particle system of its object playing on real time while the game is paused.",
        {}));
}

}  // namespace vantrel
