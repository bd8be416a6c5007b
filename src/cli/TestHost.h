// The host that one test file drives, and the `host` table that drives it: start-up, frames on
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

/// @brief Where frames that test files look at are kept.
struct FrameFolders {
    /// @brief The reference frames, NAME.png.
    std::string references;
    /// @brief The actual frame and the diff image of a mismatch.
    std::string output;
    /// @brief Rewrite references instead of comparing.
    bool update = false;
};

/// @brief What one comparison with a reference frame came to.
struct FrameVerdict {
    enum class Kind { Matches, Written, Differs } kind = Kind::Matches;
    std::string message;
};

/// @brief A fresh host in a temporary data folder, started by the test (main thread only).
class TestHost {
  public:
    /// @brief Wires the host and makes its data folder; nothing runs before `host.start`.
    TestHost(Package package, double fixedDt, FrameFolders frames);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    /// @brief Registers the global `host` with `state`.
    void Register(lua::LuaState& state);
    /// @brief The script errors seen since the last call or the last host call that raised
    /// them.
    std::vector<std::string> TakeScriptErrors();
    /// @brief Draws the current frame and compares it with the reference NAME.png (written
    /// when missing or when references are updated); `region` limits the comparison.
    FrameVerdict MatchFrame(const std::string& name, int tolerance,
                            const std::optional<std::vector<int>>& region);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::cli
