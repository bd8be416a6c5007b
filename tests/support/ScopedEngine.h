// An engine of its own for a test, a benchmark or a fuzz input that needs the engine and the
// libraries on it but not the host above them: current while it lives, with the engine's
// process-wide facts, settings, time and input cleared of what earlier engines left, and a fixed
// frame step when one is given. Its parts (tweens, the Java side, the vendor desk) are its own and
// go with it.
#pragma once

#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vantrel::test {

class ScopedEngine {
  public:
    explicit ScopedEngine(std::optional<double> fixedStep = std::nullopt) {
        engine_.MakeCurrent();
        engine_.Reset();
        if (fixedStep) {
            engine::Time::SetFixedStep(*fixedStep);
        }
    }

  private:
    engine::Engine engine_;
};

}  // namespace vantrel::test
