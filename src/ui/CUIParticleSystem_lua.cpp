// Script bindings of CUIParticleSystem and CRealTimeParticle, the two drivers of a particle
// system that play it apart from game time.
#include "platform/lua/LuaClass.h"
#include "ui/CUIParticleSystem.h"
#include "ui/WidgetBindings.h"

namespace vantrel::detail {

void RegisterCUIParticleSystemBinding(lua::LuaState& state) {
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

}  // namespace vantrel::detail
