// The seed a recorded or replayed run gives a new Lua state (see StateSeed.cpp).
#pragma once

#include <cstdint>

namespace vantrel::lua::detail {

/// @brief While it lives, a state made on this thread takes the run's seed (on a recorded
/// run a new one, kept on the tape; on a replay the recorded one); on a live run it does
/// nothing.
class SeededState {
  public:
    SeededState();
    ~SeededState();
    SeededState(const SeededState&) = delete;
    SeededState& operator=(const SeededState&) = delete;

  private:
    std::uint64_t seed_ = 0;
};

}  // namespace vantrel::lua::detail
