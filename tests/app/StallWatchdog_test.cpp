// The stall test of DowloadGlobalCfg: only a pause in progress longer than the limit counts.
#include "app/StallWatchdog.h"

#include <gtest/gtest.h>

namespace vantrel::app {
namespace {

TEST(StallWatchdog, RisingProgressNeverStalls) {
    StallWatchdog watchdog(0.0, 0.0f, 20.0);
    // Progress rises every 15 s for far longer than the limit.
    for (int i = 1; i <= 60; ++i) {
        EXPECT_FALSE(watchdog.Stalled(i * 15.0, static_cast<float>(i) / 100.0f)) << i;
    }
}

TEST(StallWatchdog, GivesUpOnlyAfterMoreThanTheLimit) {
    StallWatchdog watchdog(5.0, 0.25f, 20.0);
    EXPECT_FALSE(watchdog.Stalled(25.0, 0.25f));  // exactly 20 s: not yet
    EXPECT_TRUE(watchdog.Stalled(25.01, 0.25f));
}

TEST(StallWatchdog, ARiseRestartsTheClockButAFallDoesNot) {
    StallWatchdog watchdog(0.0, 0.5f, 20.0);
    EXPECT_FALSE(watchdog.Stalled(19.0, 0.6f));
    EXPECT_FALSE(watchdog.Stalled(39.0, 0.4f));
    EXPECT_TRUE(watchdog.Stalled(39.5, 0.55f));
}

}  // namespace
}  // namespace vantrel::app
