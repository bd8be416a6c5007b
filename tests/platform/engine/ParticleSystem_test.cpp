// Particle systems: emission by rate and bursts, limits, lifetimes and looping, motion, the
// modules over lifetime, the play state, simulation space and determinism for a seed.
#include "platform/engine/ParticleSystem.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {
namespace {

using testing::EngineTest;

// Runs particle systems for known times and checks how many particles live and what state they are
// in. MakeSystem gives each test the same base: no automatic start, 10 particles a second and a 5
// s lifetime, so expected counts follow from simple arithmetic. Time advances in two ways:
// Simulate steps a system directly, while Frames moves playing systems by scaled game time.
// Simulate starts over unless its third argument is false, which matters wherever a test calls it
// twice.
class ParticleSystemTest : public EngineTest {
  protected:
    std::shared_ptr<ParticleSystem> MakeSystem(const char* name = "fx") {
        auto system = SceneObject::Create(name)->AddComponent<ParticleSystem>();
        system->main.playOnAwake = false;
        system->main.startLifetime = 5.0f;
        system->emission.rateOverTime = 10.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, RateBurstsAndTheParticleLimit) {
    auto system = MakeSystem();
    system->emission.bursts = {{0.0f, 5}, {0.5f, 3}};
    system->Simulate(1.0f);
    // The rate gives 10 in one second, and the bursts at 0 and 0.5 s add 5 and 3.
    EXPECT_EQ(system->particleCount(), 10 + 5 + 3);
    EXPECT_TRUE(system->isPaused());

    system->main.maxParticles = 12;
    // The same second would give 18 again; the limit holds it at 12.
    system->Simulate(1.0f);  // restarts
    EXPECT_EQ(system->particleCount(), 12);
}

TEST_F(ParticleSystemTest, LifetimesLoopingAndStopping) {
    auto system = MakeSystem();
    system->main.startLifetime = 0.5f;
    system->Simulate(3.0f);
    // 10 a second living 0.5 s leaves 5 alive; the margin of 1 covers a particle right at its
    // birth or death.
    EXPECT_NEAR(system->particleCount(), 5, 1);  // steady state: rate × lifetime

    auto once = MakeSystem("once");
    once->main.loop = false;
    once->main.duration = 1.0f;
    once->main.startLifetime = 0.5f;
    // Emission ends at 1.0 s, but particles born after 0.7 s are still alive at 1.2 s.
    once->Simulate(1.2f);
    EXPECT_FALSE(once->isEmitting());
    EXPECT_GT(once->particleCount(), 0);
    // Continues to 1.8 s, past 1.5 s, when the last possible particle has died.
    once->Simulate(0.6f, true, false);
    EXPECT_EQ(once->particleCount(), 0);
    once->Play();
    EXPECT_TRUE(once->isPlaying());  // a finished system plays again from the start
    EXPECT_FLOAT_EQ(once->time(), 0.0f);
}

TEST_F(ParticleSystemTest, MotionAndTheModulesOverLifetime) {
    auto system = MakeSystem();
    system->emission.rateOverTime = 0.0f;
    // A single particle at time 0 with no start speed: its age is the simulated time, and its
    // velocity comes from gravity alone.
    system->emission.bursts = {{0.0f, 1}};
    system->main.startSpeed = 0.0f;
    system->main.startLifetime = 2.0f;
    system->main.startSize = 4.0f;
    system->main.gravityModifier = 1.0f;
    system->colorOverLifetime = {true, Color(1, 1, 1, 1), Color(1, 0, 0, 0)};
    system->sizeOverLifetime = {true, 1.0f, 0.5f};
    system->Simulate(1.0f);
    ASSERT_EQ(system->particleCount(), 1);
    const Particle& p = system->particles()[0];
    // After 1 s of a 2 s life the particle is halfway. Gravity has added -9.81, green and alpha
    // have gone from 1 to 0.5, and the size is 4 * 0.75 = 3.
    EXPECT_NEAR(p.velocity.y, -9.81f, 1e-3f);
    EXPECT_NEAR(p.remainingLifetime, 1.0f, 1e-4f);
    EXPECT_NEAR(p.currentColor.g, 0.5f, 1e-3f);
    EXPECT_NEAR(p.currentColor.a, 0.5f, 1e-3f);
    EXPECT_NEAR(p.currentSize, 3.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, PlayStatesFollowScaledTime) {
    auto system = MakeSystem();
    system->Play();
    Frames(10);  // 1 s of 0.1 s frames
    EXPECT_EQ(system->particleCount(), 10);
    system->Pause();
    Frames(5);
    EXPECT_EQ(system->particleCount(), 10);
    system->Play();
    // The system is playing, but no game time passes, so nothing is emitted.
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_EQ(system->particleCount(), 10);
    // Restored before stopping, or the frames below would pass no time and prove nothing.
    Time::SetTimeScale(1.0f);
    system->Stop(true, true);
    EXPECT_TRUE(system->isStopped());
    Frames(3);
    // With a 5 s lifetime the particles could not have died of age in 0.3 s, so this stop has
    // removed them.
    EXPECT_EQ(system->particleCount(), 0);

    // A system that its owner drives moves only by the owner's steps.
    system->stepsOnGameTime = false;
    system->Play();
    Frames(3);
    EXPECT_EQ(system->particleCount(), 0);
    // The owner's half second adds 5 on top of the 0 left by the frames.
    system->Simulate(0.5f, true, false);
    EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticleSystemTest, SimulationSpaceAndChildren) {
    auto local = MakeSystem("local");
    auto world = MakeSystem("world");
    world->main.simulationSpace = SimulationSpace::World;
    for (auto* s : {local.get(), world.get()}) {
        s->transform().SetPosition({100, 0, 0});
        // Without shape or speed the particles stay exactly where they were emitted.
        s->shape.enabled = false;
        s->main.startSpeed = 0.0f;
        s->Simulate(0.5f);
        // Moved only after emission: a local position is relative to the system and stays 0, while
        // a world position keeps the 100 of the emission point.
        s->transform().SetPosition({0, 0, 0});
    }
    EXPECT_NEAR(local->particles()[0].position.x, 0.0f, 1e-4f);
    EXPECT_NEAR(world->particles()[0].position.x, 100.0f, 1e-4f);

    auto child = MakeSystem("child");
    child->sceneObject().SetParent(&local->sceneObject());
    local->Simulate(1.0f);
    // The child was never simulated itself; its 10 particles come from the parent's call.
    EXPECT_EQ(child->particleCount(), 10);
    local->Simulate(1.0f, false);
    EXPECT_EQ(child->particleCount(), 10);  // untouched without children
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    for (EmitterShape shape :
         {EmitterShape::Cone, EmitterShape::Sphere, EmitterShape::Box, EmitterShape::Circle}) {
        auto a = MakeSystem("a");
        auto b = MakeSystem("b");
        auto c = MakeSystem("c");
        // `a` and `b` keep the default seed, so only `c` should differ.
        c->randomSeed = 7;
        for (auto* s : {a.get(), b.get(), c.get()}) {
            s->shape.shapeType = shape;
            // A range rather than a fixed size, so that the random draws show in startSize.
            s->main.startSize = MinMax(1.0f, 3.0f);
            s->Simulate(1.0f);
        }
        ASSERT_EQ(a->particleCount(), 10);
        // Both counts are asserted first, as the loop indexes both systems up to the count of `a`.
        ASSERT_EQ(b->particleCount(), 10);
        for (int i = 0; i < a->particleCount(); ++i) {
            EXPECT_EQ(a->particles()[i].position, b->particles()[i].position);
            EXPECT_EQ(a->particles()[i].startSize, b->particles()[i].startSize);
        }
        EXPECT_NE(a->particles()[0].startSize, c->particles()[0].startSize);
        // The same time in other steps emits as many particles.
        for (int k = 0; k < 10; ++k) {
            // Only the first step restarts; the other nine continue, making 10 * 0.1 = 1 s.
            b->Simulate(0.1f, true, k == 0);
        }
        EXPECT_EQ(b->particleCount(), 10);
    }
}

}  // namespace
}  // namespace vantrel::engine
