// The engine log: standard error folds a run of one message into a count, while the file and
// the sinks keep every line.
#include "platform/engine/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace vantrel::engine {
namespace {

/// Sends standard error to a string while it lives.
class StderrCapture {
  public:
    StderrCapture() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~StderrCapture() { std::cerr.rdbuf(old_); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;
    std::string str() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* old_;
};

TEST(LogTest, StandardErrorFoldsARepeatedMessageIntoACount) {
    const vantrel::test::TempDir dir("log");
    const std::string file = (dir.path() / "run.log").string();
    ASSERT_TRUE(Log::SetFile(file));
    const LogCapture captured;
    std::string shown;
    {
        const StderrCapture err;
        Log::Info("first");
        for (int i = 0; i < 56; ++i) {
            Log::Error("boom\nstack traceback:\n\tmain.lua:3");
        }
        Log::Info("boom\nstack traceback:\n\tmain.lua:3");  // same text, other level
        Log::Info("last");
        Log::Info("last");
        Log::SetStderr(false);  // a run that ends in a repeat still gets its count
        shown = err.str();
        Log::SetStderr(true);
    }
    Log::SetFile("");
    EXPECT_EQ(shown,
              "[info] first\n"
              "[error] boom\nstack traceback:\n\tmain.lua:3\n"
              "[error] (the message above was repeated 55 more times)\n"
              "[info] boom\nstack traceback:\n\tmain.lua:3\n"
              "[info] last\n"
              "[info] (the message above was repeated once more)\n");
    EXPECT_EQ(captured.lines().size(), 60U);
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 60 * 1 + 57 * 2);
}

}  // namespace
}  // namespace vantrel::engine
