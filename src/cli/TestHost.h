// The host that one spec file drives, and the `host` table that drives it: start-up, frames on
// the fixed clock, input through the same paths as a player's, and looking at the scene, the
// log and the native-call journal. One per child process of `vantrel test`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/Package.h"

namespace vantrel::lua {
class LuaState;
}

namespace vantrel::cli {

/// @brief A fresh host in a temporary data folder, started by the spec (main thread only).
class TestHost {
  public:
    /// @brief Wires the host and makes its data folder; nothing runs before `host.start`.
    TestHost(Package package, double fixedDt);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    /// @brief Registers the global `host` with `state`.
    void Register(lua::LuaState& state);
    /// @brief The script errors seen since the last call or the last host call that raised
    /// them.
    std::vector<std::string> TakeScriptErrors();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::cli
