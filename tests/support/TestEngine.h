// A fresh engine for each test of the engine and the libraries on it (ScopedEngine), with a
// fixed 0.1 s frame step and the log kept off stderr. It goes in TearDown, while the test's own
// members that scene components may still use live.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "support/ScopedEngine.h"

namespace vantrel::test {

class TestEngine : public ::testing::Test {
  protected:
    TestEngine() { engine::Log::SetStderr(false); }
    ~TestEngine() override { engine::Log::SetStderr(true); }

    /// Takes the engine down and makes a new one, as a restart of the app does: what is on disk
    /// stays.
    void RestartEngine() {
        engine_.reset();
        engine_.emplace(kStep);
    }

    /// Takes the engine down; a fixture that overrides TearDown calls this last.
    void TearDown() override { engine_.reset(); }

    static void Frames(int n) { engine::Engine::Instance().RunFrames(n); }

  private:
    static constexpr double kStep = 0.1;
    std::optional<ScopedEngine> engine_{std::in_place, kStep};
};

}  // namespace vantrel::test
