// Strict mode's reading of the log: error-level lines that report a failure end a strict run,
// the error-level lines that report normal events do not, and the first failure is the one
// reported.
#include "cli/StrictWatch.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"

namespace vantrel::cli {
namespace {

using engine::Log;

class StrictWatchTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override { Log::SetStderr(true); }
};

TEST_F(StrictWatchTest, LinesThatReportAFailureFailTheRun) {
    // Lines as the host writes them.
    const char* failures[] = {
        "Pelko copy fail lua/a.lua : cannot open lua/a.lua: No such file or directory",
        "Pelko package files.txt is empty",
        "Lua function not found: ProtocolManager.recieve",
        "input line 3: no active scene object at 'Canvas/Button'",
        "native message onLogin: no active scene object named SDK",
        "routine failed: bad_alloc",
        "Text: unknown font 'Serif'",
    };
    for (const char* line : failures) {
        const StrictWatch watch;
        Log::Error(line);
        EXPECT_EQ(watch.failure(), "error: " + std::string(line)) << line;
    }
}

TEST_F(StrictWatchTest, LinesThatReportNormalEventsLeaveTheRunAlone) {
    const StrictWatch watch;
    Log::Error("Pelko copy Finish");
    Log::Error("热更新地址:http://127.0.0.1/res/files.txt");
    Log::Error("request update_control.txt : Couldn't connect to server");
    Log::Error("client.connected----->>false");
    Log::Info("Pelko copy fail lua/a.lua : an info line is no failure");
    EXPECT_EQ(watch.failure(), std::nullopt);
}

TEST_F(StrictWatchTest, TheFirstFailureIsKeptAndOnlyAMultiLineMessagesFirstLine) {
    const StrictWatch watch;
    Log::Error("Lua function not found: ProtocolManager.recieve\nmore detail");
    Log::Error("Pelko copy fail b.lua : later");
    EXPECT_EQ(watch.failure(), "error: Lua function not found: ProtocolManager.recieve");
}

TEST_F(StrictWatchTest, AFailingLineAfterTheWatchEndedReachesNoWatch) {
    { const StrictWatch watch; }
    Log::Error("Pelko copy fail a.lua : after the run");  // under ASan: no use after free
    const StrictWatch later;
    EXPECT_EQ(later.failure(), std::nullopt);
}

}  // namespace
}  // namespace vantrel::cli
