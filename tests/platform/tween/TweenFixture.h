// Test fixture of the tweening library: the engine fixture (a fresh engine, so a tween manager
// of its own; fixed 0.1 s step, log capture) with a fixed random seed.
#pragma once

#include "../engine/EngineFixture.h"
#include "platform/tween/TweenManager.h"

namespace vantrel::tween::testing {

class TweenTest : public engine::testing::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager.SeedRandom(7);
    }

    TweenManager& manager = TweenManager::Instance();
};

}  // namespace vantrel::tween::testing
