// Desktop set-up of the vendor packages: their scripted answers and the frame pump. Every call
// a package receives is written to the shared native journal. Each engine has its own desk,
// made on first use and pumped at the start of that engine's frames.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace vantrel::engine {
class Engine;
}

namespace vantrel::vendor {

/// @brief The scripted answers and the queued deliveries of one engine.
class VendorDesk {
  public:
    /// @brief The desk of the current engine.
    static VendorDesk& Instance();

    /// @brief A desk with every answer at its default, pumped at the start of every frame of
    /// `engine`.
    explicit VendorDesk(engine::Engine& engine);
    /// @brief Also forgets the ad and analytics packages' state, which belongs to the desk.
    ~VendorDesk();
    VendorDesk(const VendorDesk&) = delete;
    VendorDesk& operator=(const VendorDesk&) = delete;

    struct State;
    /// @brief The answers and deliveries (defined where the packages use them).
    State& state() { return *state_; }

  private:
    std::unique_ptr<State> state_;
    engine::Engine& engine_;
    int hook_ = 0;
};

/// @brief Replaces every scripted answer with the "vendor" section `configJson` (a JSON object
/// text; empty means all defaults) and drops pending deliveries. Throws std::invalid_argument on
/// malformed text or a value of the wrong kind.
void Configure(std::string_view configJson);

/// @brief Delivers the responses and notifications queued before this call; those that they
/// queue in turn wait for the next pump. A delivery that throws is logged at error level and
/// the others still run. It runs at the start of every frame.
void Pump();

/// @brief Number of deliveries waiting for a pump.
std::size_t PendingDeliveries();

}  // namespace vantrel::vendor
