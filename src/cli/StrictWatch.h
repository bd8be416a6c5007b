// The runner's strict mode: watches a run for the first script error (a missing main script
// is one) and for a framework that started without the main table `luaMain`.
#pragma once

#include <optional>
#include <string>

namespace vantrel::cli {

/// @brief While it lives, records why a strict run fails; the runner checks it after each
/// frame and ends the run through the quit path.
class StrictWatch {
  public:
    StrictWatch();
    ~StrictWatch();
    StrictWatch(const StrictWatch&) = delete;
    StrictWatch& operator=(const StrictWatch&) = delete;

    /// @brief Looks at the application host once the framework is up (after each frame).
    void CheckFramework();
    /// @brief Why the run fails ("script error: ..."), nothing while it does not.
    const std::optional<std::string>& failure() const { return failure_; }

  private:
    void Fail(std::string why);

    std::optional<std::string> failure_;
};

}  // namespace vantrel::cli
