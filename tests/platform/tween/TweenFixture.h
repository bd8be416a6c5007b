// Test fixture of the tweening library: the engine fixture (empty scene, fixed 0.1 s step, log
// capture) with no tween left over from another test and a fixed random seed.
#pragma once

#include "../engine/EngineFixture.h"
#include "platform/tween/TweenManager.h"

namespace vantrel::tween::testing {

class TweenTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager.KillAll();
        manager.settings() = TweenSettings{};
        manager.SeedRandom(7);
        engine::Time::SetTimeScale(1.0f);
    }
    void TearDown() override {
        manager.KillAll();
        manager.settings() = TweenSettings{};
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
    }

    TweenManager& manager = TweenManager::Instance();
};

}  // namespace vantrel::tween::testing
