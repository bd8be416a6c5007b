// Counting heap allocations in a test program: linking this replaces the global operator new
// (every form) of the program, which counts while counting is on. Main thread only.
#pragma once

namespace vantrel::test {

/// @brief Turns counting on or off.
void CountAllocations(bool on);
/// @brief Allocations counted so far.
long AllocationCount();
/// @brief Sets the count back to 0.
void ResetAllocationCount();

}  // namespace vantrel::test
