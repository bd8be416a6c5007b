// Desktop set-up of the vendor packages: their scripted answers and the frame pump. Every call
// a package receives is written to the shared native journal.
#pragma once

#include <cstddef>
#include <string_view>

namespace vantrel::vendor {

/// @brief Replaces every scripted answer with the "vendor" section `configJson` (a JSON object
/// text; empty means all defaults) and drops pending deliveries. Throws std::invalid_argument on
/// malformed text or a value of the wrong kind.
void Configure(std::string_view configJson);

/// @brief Delivers the responses and notifications queued before this call; those that they
/// queue in turn wait for the next pump. A delivery that throws is logged at error level and
/// the others still run. It runs at the start of every frame once anything was queued.
void Pump();

/// @brief Number of deliveries waiting for a pump.
std::size_t PendingDeliveries();

}  // namespace vantrel::vendor
