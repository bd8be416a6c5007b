// UI particles: playing at time scale 0, one quad per live particle with its rotation, sheet
// frame and render mode, world-space particles under a moving element, the hidden renderer,
// and real-time particles during a pause.
#include "ui/CUIParticleSystem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/TestHost.h"

namespace vantrel::ui {
namespace {

using engine::Engine;
using engine::ParticleSystem;
using engine::SceneObject;
using engine::Time;

class CUIParticleSystemTest : public test::TestHost {
  protected:
    /// One particle at the origin that lives 2 s, neither moving nor turning.
    static std::shared_ptr<SceneObject> Effect(float rotation = 0.0f) {
        auto o = SceneObject::CreateUI("fx");
        auto system = o->AddComponent<ParticleSystem>();
        system->main.startLifetime = 2.0f;
        system->main.startSpeed = 0.0f;
        system->main.startSize = 10.0f;
        system->main.startRotation = rotation;
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, 1}};
        system->shape.enabled = false;
        return o;
    }
    static const engine::ui::UIVertex& V(const CUIParticleSystem& ui, std::size_t i) {
        return ui.mesh().vertices[i];
    }
};

TEST_F(CUIParticleSystemTest, PlaysOnUnscaledTimeWithOneQuadPerParticle) {
    auto o = Effect();
    auto system = o->GetComponent<ParticleSystem>();
    system->emission.rateOverTime = 10.0f;
    auto ui = o->AddComponent<CUIParticleSystem>();
    EXPECT_EQ(ui->particleRenderer()->sharedMaterial()->shader()->name(), "UI/Particles/Hidden");
    Time::SetTimeScale(0.0f);
    Engine::Instance().RunFrames(10);
    EXPECT_GE(system->particleCount(), 10);
    EXPECT_EQ(ui->mesh().vertices.size(), static_cast<std::size_t>(system->particleCount()) * 4);
    EXPECT_TRUE(system->isPaused());  // the system holds still between the UI's own steps
}

TEST_F(CUIParticleSystemTest, RealTimeIsTheOnlyClock) {
    // Whatever the time scale, and also after the scripts play the system again, the particle
    // ages by exactly the real time that passed: the system never steps itself on game time.
    for (const float scale : {0.0f, 1.0f, 2.0f}) {
        RestartHost();
        Time::SetFixedStep(0.125);
        Time::SetTimeScale(scale);
        auto o = Effect();
        auto system = o->GetComponent<ParticleSystem>();
        o->AddComponent<CUIParticleSystem>();
        Engine::Instance().RunFrame();
        ASSERT_EQ(system->particleCount(), 1) << scale;
        EXPECT_FLOAT_EQ(system->particles()[0].remainingLifetime, 1.875f) << scale;
        system->Play(false);
        Engine::Instance().RunFrames(3);
        EXPECT_FLOAT_EQ(system->particles()[0].remainingLifetime, 1.5f) << scale;
    }
}

TEST_F(CUIParticleSystemTest, RotationTurnsTheQuadClockwise) {
    auto o = Effect(90.0f);
    auto ui = o->AddComponent<CUIParticleSystem>();
    Engine::Instance().RunFrame();
    ASSERT_EQ(ui->mesh().vertices.size(), 4u);
    // Unturned, the first corner is the lower left (-5, -5); turned by -90 degrees it is the
    // upper left (-5, 5).
    EXPECT_NEAR(V(*ui, 0).position.x, -5.0f, 1e-4f);
    EXPECT_NEAR(V(*ui, 0).position.y, 5.0f, 1e-4f);
}

TEST_F(CUIParticleSystemTest, SheetFramesAndStretchedQuads) {
    auto o = Effect();
    auto system = o->GetComponent<ParticleSystem>();
    system->textureSheetAnimation = {true, 4, 2, engine::SheetAnimation::WholeSheet, 0, 1.0f};
    auto renderer = o->AddComponent<engine::ParticleSystemRenderer>();
    renderer->renderMode = engine::ParticleRenderMode::Stretch;
    renderer->lengthScale = 2.0f;
    auto ui = o->AddComponent<CUIParticleSystem>();
    ui->particleTexture = std::make_shared<engine::Texture2D>(4, 4);
    ASSERT_TRUE(ui->Initialize());
    Time::SetFixedStep(0.125);        // steps that add up to 1 s exactly
    Engine::Instance().RunFrames(8);  // the particle is at half its life
    ASSERT_EQ(ui->mesh().vertices.size(), 4u);
    EXPECT_NEAR(V(*ui, 0).uv0.x, 0.0f, 1e-4f);
    EXPECT_NEAR(V(*ui, 0).uv0.y, 0.5f, 1e-4f);
    EXPECT_NEAR(V(*ui, 2).uv0.x, 0.25f, 1e-4f);
    EXPECT_NEAR(V(*ui, 2).uv0.y, 1.0f, 1e-4f);
    // Stretched: from the particle's position up to 2 x size along its up direction.
    EXPECT_NEAR(V(*ui, 0).position.y, 0.0f, 1e-4f);
    EXPECT_NEAR(V(*ui, 1).position.y, 20.0f, 1e-4f);

    system->textureSheetAnimation = {true, 4, 2, engine::SheetAnimation::SingleRow, 1, 1.0f};
    ASSERT_TRUE(ui->Initialize());
    ui->Rebuild();
    EXPECT_NEAR(V(*ui, 0).uv0.x, 0.5f, 1e-4f);  // frame 6 of 4..7: column 2, row 1
    EXPECT_NEAR(V(*ui, 0).uv0.y, 0.5f, 1e-4f);
}

TEST_F(CUIParticleSystemTest, EveryQuadHasItsOwnParticlesColourAndPlace) {
    // Particles of different ages: each has its own colour and place. Every vertex is checked
    // after several rebuilds, so that the later ones fill storage that held earlier meshes.
    auto o = Effect();
    auto system = o->GetComponent<ParticleSystem>();
    system->emission.rateOverTime = 8.0f;
    system->main.startSpeed = 4.0f;
    system->colorOverLifetime = {true, engine::Color(1.0f, 0.5f, 0.0f, 1.0f),
                                 engine::Color(0.0f, 0.5f, 1.0f, 0.2f)};
    auto ui = o->AddComponent<CUIParticleSystem>();
    ui->particleTexture = std::make_shared<engine::Texture2D>(4, 4);
    ASSERT_TRUE(ui->Initialize());
    Time::SetFixedStep(0.125);
    const engine::Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int frame = 0; frame < 6; ++frame) {
        Engine::Instance().RunFrame();
        const auto live = system->particles();
        ASSERT_EQ(ui->mesh().vertices.size(), live.size() * 4) << frame;
        for (std::size_t k = 0; k < live.size(); ++k) {
            engine::Vector2 centre;
            for (std::size_t i = 0; i < 4; ++i) {
                const engine::ui::UIVertex& v = V(*ui, 4 * k + i);
                EXPECT_EQ(v.color, engine::Color32::From(live[k].currentColor)) << frame << k;
                EXPECT_EQ(v.position.z, 0.0f) << frame << k;
                EXPECT_EQ(v.uv0, uvs[i]) << frame << k;
                centre = centre + v.position.xy() * 0.25f;
            }
            EXPECT_NEAR(centre.x, live[k].position.x, 1e-4f) << frame << k;
            EXPECT_NEAR(centre.y, live[k].position.y, 1e-4f) << frame << k;
        }
    }
    EXPECT_GE(system->particleCount(), 4);  // several ages, several colours
}

TEST_F(CUIParticleSystemTest, WorldSpaceParticlesStayWhileTheElementMoves) {
    auto o = Effect();
    o->GetComponent<ParticleSystem>()->main.simulationSpace = engine::SimulationSpace::World;
    auto ui = o->AddComponent<CUIParticleSystem>();
    Engine::Instance().RunFrame();
    o->transform().SetPosition({30, 0, 0});
    Engine::Instance().RunFrame();
    EXPECT_NEAR(V(*ui, 0).position.x, -35.0f, 1e-3f);  // the corner of a quad left behind
}

TEST_F(CUIParticleSystemTest, WithoutAParticleSystemItSwitchesItselfOff) {
    auto ui = SceneObject::CreateUI("empty")->AddComponent<CUIParticleSystem>();
    EXPECT_FALSE(ui->enabled());
    EXPECT_FALSE(ui->Initialize());
    Engine::Instance().RunFrame();
    EXPECT_TRUE(ui->mesh().vertices.empty());

    // A sheet of no tiles is no sheet animation (no division by zero).
    auto o = Effect();
    o->GetComponent<ParticleSystem>()->textureSheetAnimation = {
        true, 0, 0, engine::SheetAnimation::WholeSheet, 0, 1.0f};
    auto sheetless = o->AddComponent<CUIParticleSystem>();
    Engine::Instance().RunFrame();
    EXPECT_EQ(sheetless->mesh().vertices.size(), 4u);
    o->GetComponent<ParticleSystem>()->sceneObject().Destroy();
    Engine::Instance().RunFrame();
}

TEST_F(CUIParticleSystemTest, RealTimeParticlesRunOnlyWhileTheGameIsPaused) {
    auto o = Effect();
    auto system = o->GetComponent<ParticleSystem>();
    system->emission.rateOverTime = 10.0f;
    auto realTime = o->AddComponent<CRealTimeParticle>();
    Engine::Instance().RunFrames(5);
    const int atScale1 = system->particleCount();
    EXPECT_FLOAT_EQ(realTime->timeAtLastFrame, 0.0f);  // idle at time scale 1
    Time::SetTimeScale(0.0f);
    Engine::Instance().RunFrames(5);
    EXPECT_GT(system->particleCount(), atScale1);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_GT(realTime->timeAtLastFrame, 0.0f);
}

}  // namespace
}  // namespace vantrel::ui
