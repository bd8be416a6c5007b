// Declarations of CUIParticleSystem and CRealTimeParticle, the two drivers of a particle
// system that play it apart from game time.
#include "platform/engine/ui/ComponentDeclaration.h"
#include "platform/engine/ui/MemberFields.h"
#include "ui/CUIParticleSystem.h"
#include "ui/WidgetBindings.h"

namespace vantrel::ui::detail {

namespace {

// Initialize is bound directly, so a script receives its bool and can tell from false that the
// object has no particle system.
void ParticleSystemMembers(lua::LuaState& /*state*/, lua::Class<CUIParticleSystem>& cls) {
    cls.Method("Initialize", &CUIParticleSystem::Initialize)
        .Doc("Finds the particle system again; false when the object has none.");
}

// The template entry of this component lists no fields, so these two timing values are declared
// for scripts only.
void RealTimeMembers(lua::LuaState& /*state*/, lua::Class<CRealTimeParticle>& cls) {
    cls.Field("deltaTime", &CRealTimeParticle::deltaTime)
        .Doc("Seconds of the last real-time step.")
        .Field("timeAtLastFrame", &CRealTimeParticle::timeAtLastFrame)
        .Doc("Real time of the last real-time step.");
}

}  // namespace

// The declaration is a function-local static: it is built on the first call, and every later call
// returns the same object. The sprite field pairs the member with SetParticleSprite, so a template
// value goes through the setter and initialises the system again; storing it straight into the
// member would leave the old sheet in effect.
const engine::ui::ComponentDeclaration& CUIParticleSystemDeclaration() {
    // The sprite is a template field only: scripts set up particles through the system itself.
    static const engine::ui::Declared<CUIParticleSystem, engine::ui::MaskableGraphic> declaration(
        engine::ui::TypeEntry<CUIParticleSystem, engine::ui::MaskableGraphic>(
            "CUIParticleSystem",
            "Draws the particle system of its object as UI quads, playing on unscaled time.",
            {
                engine::ui::Field(
                    "particleSprite", "Drawn on every particle when there is no particle texture.",
                    &CUIParticleSystem::particleSprite, &CUIParticleSystem::SetParticleSprite),
            }),
        ParticleSystemMembers,
        {.doc = "Draws its object's particle system as UI quads, on unscaled time.",
         .fieldProperties = false});
    return declaration;
}

const engine::ui::ComponentDeclaration& CRealTimeParticleDeclaration() {
    // No base type is named here, unlike the declaration above, because CRealTimeParticle derives
    // from no other widget or graphic.
    static const engine::ui::Declared<CRealTimeParticle> declaration(
        engine::ui::TypeEntry<CRealTimeParticle>(
            "CRealTimeParticle",
            "Keeps the particle system of its object playing on real "
            "time while the game is paused.",
            {}),
        RealTimeMembers,
        {.doc = "Plays its object's particle system on real time while the time scale is 0."});
    return declaration;
}

}  // namespace vantrel::ui::detail
