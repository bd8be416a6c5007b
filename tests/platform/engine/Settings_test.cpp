// Key-value settings: typed values, persistence across a restart, and atomic writes that
// survive a crash in the middle of a write.
#include "platform/engine/Settings.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "support/TempDir.h"

namespace vantrel::engine::testing {
namespace {

// SetPath both chooses the file and loads it, so calling it again with the same path drops what is
// in memory and reads back what reached the disk. The tests use this as a cheap restart.
class SettingsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        path_ = (dir_ / "settings.json").string();
    }
    vantrel::test::TempDir dir_{"settings"};
    std::string path_;
};

TEST_F(SettingsTest, ValuesSurviveARestartWithTheirTypes) {
    Settings::SetPath(path_);
    EXPECT_FALSE(Settings::HasKey("shouldCopyPersistent"));
    EXPECT_EQ(Settings::GetString("shouldCopyPersistent"), "");
    Settings::SetString("shouldCopyPersistent", "1.2.0");
    // Quotes and text outside ASCII have to come through the JSON file unchanged, in the key as
    // well as in the value.
    Settings::SetString("名字", "值 with \"quotes\"");
    Settings::SetInt("level", 42);
    Settings::SetFloat("volume", 0.25f);
    Settings::SetInt("gone", 1);
    Settings::DeleteKey("gone");

    RestartEngine();
    // The restart forgets the values in memory. They come back only when the path is set again, so
    // the checks below really read the file.
    EXPECT_FALSE(Settings::HasKey("level"));
    Settings::SetPath(path_);
    EXPECT_EQ(Settings::GetString("shouldCopyPersistent"), "1.2.0");
    EXPECT_EQ(Settings::GetString("名字"), "值 with \"quotes\"");
    EXPECT_EQ(Settings::GetInt("level"), 42);
    EXPECT_FLOAT_EQ(Settings::GetFloat("volume"), 0.25f);
    EXPECT_FALSE(Settings::HasKey("gone"));
    // A value read as another type gives the fallback.
    EXPECT_EQ(Settings::GetInt("shouldCopyPersistent", -1), -1);
    EXPECT_EQ(Settings::GetString("level", "none"), "none");
    EXPECT_FALSE(std::filesystem::exists(path_ + ".tmp"));
    // Only the owner reads the settings.
    using std::filesystem::perms;
    // Exactly mode 0600: the comparison covers the bits of group and others too, so an extra one
    // fails the test.
    EXPECT_EQ(std::filesystem::status(path_).permissions() & perms::all,
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_.path()),
                            std::filesystem::directory_iterator()),
              1)
        << "no temporary file is left beside the settings";
}

TEST_F(SettingsTest, LeftoverTemporaryFileFromACrashIsIgnored) {
    Settings::SetPath(path_);
    Settings::SetString("k", "old");
    // Cut short and with another value: a reader that took this file would lose "k" or return
    // "new".
    std::ofstream(path_ + ".tmp") << R"({"k":"new", "trunc)";
    Settings::SetPath(path_);
    EXPECT_EQ(Settings::GetString("k"), "old");
    Settings::SetString("k", "newer");  // the next write replaces the leftover
    Settings::SetPath(path_);
    EXPECT_EQ(Settings::GetString("k"), "newer");
}

TEST_F(SettingsTest, CorruptOrUnreadableFilesAreReportedAndReadAsEmpty) {
    const std::string unreadable = " is unreadable; starting empty";
    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The field line is the end of the expected error message. Empty means that the file must load
    // without complaint.
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"not JSON", [](const std::string& p) { std::ofstream(p) << "{not json"; }, unreadable},
        {"not an object", [](const std::string& p) { std::ofstream(p) << "[1]"; }, unreadable},
        {"nested too deeply",
         [&](const std::string& p) { std::ofstream(p) << R"({"k": )" << deep << "}"; }, unreadable},
        {"just deep enough",
         [](const std::string& p) {
             // The object itself is one level, so kMaxDepth - 1 arrays inside it reach the limit
             // exactly.
             std::ofstream(p) << R"({"k": )" << std::string(Settings::kMaxDepth - 1, '[')
                              << std::string(Settings::kMaxDepth - 1, ']') << "}";
         },
         ""},
        {"too large",
         [](const std::string& p) {
             // The value alone has as many bytes as the file may have, so the key and quotes
             // around it push the file over.
             std::ofstream(p) << R"({"k": ")" << std::string(Settings::kMaxFileBytes, 'x')
                              << R"("})";
         },
         ": larger than 16777216 bytes; starting empty"},
        {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         ": not a regular file; starting empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a file; mkfifo would fail on a path that exists.
        std::filesystem::remove(path_);
        c.make(path_);
        // Several cases expect the same line, so one left over from an earlier case would hide a
        // missing report.
        log.Clear();
        // For the FIFO this call also has to return: a plain blocking open for reading would wait
        // for a writer that never comes.
        Settings::SetPath(path_);
        EXPECT_EQ(Settings::HasKey("k"), c.line.empty());
        if (!c.line.empty()) {
            // Content that does not parse is reported as "<path> is unreadable". A file refused
            // for its size or kind is reported as "cannot read <path>" with the reason.
            const std::string prefix = c.line == unreadable ? "" : "cannot read ";
            EXPECT_TRUE(log.Has("[error] settings: " + prefix + path_ + c.line))
                << (log.lines().empty() ? "" : log.lines().back());
        }
        Settings::SetString("new", "v");  // the next write replaces the file
        Settings::SetPath(path_);
        EXPECT_EQ(Settings::GetString("new"), "v");
    }
}

TEST_F(SettingsTest, AWriteBeyondTheLimitFailsAndKeepsTheFile) {
    Settings::SetPath(path_);
    Settings::SetString("k", "old");
    Settings::SetString("big", std::string(Settings::kMaxFileBytes, 'x'));
    EXPECT_TRUE(
        log.Has("[error] settings: cannot write " + path_ + ": larger than 16777216 bytes"));
    EXPECT_EQ(Settings::GetString("big").size(), Settings::kMaxFileBytes);  // kept in memory
    // The oversized value is still in memory, so saving again fails in the same way.
    EXPECT_FALSE(Settings::Save());
    // Loading again replaces memory with the file, which still holds the last state that could be
    // written.
    Settings::SetPath(path_);
    EXPECT_EQ(Settings::GetString("k"), "old");
    EXPECT_FALSE(Settings::HasKey("big"));
}

TEST_F(SettingsTest, KillDuringWritesLeavesACompleteFile) {
    Settings::SetPath(path_);
    const std::string payload(64 * 1024, 'x');
    // A complete file exists before the fork, so the checks hold even if the child is killed
    // before its first write ends. The 64 KiB payload makes each write long enough for the kill to
    // land inside one.
    Settings::SetString("v", "0:" + payload);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Has no exit on purpose: the child must not fall through into the checks or the rest of
        // the test run.
        for (int i = 1;; ++i) {
            Settings::SetString("v", std::to_string(i) + ":" + payload);
        }
    }
    // Let the child write for a while, then kill it wherever it is.
    ::usleep(50 * 1000);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Shows that the child was ended by a signal and did not stop by itself earlier.
    ASSERT_TRUE(WIFSIGNALED(status));

    Settings::SetPath(path_);
    const std::string v = Settings::GetString("v");
    const auto colon = v.find(':');
    ASSERT_NE(colon, std::string::npos) << "settings lost after a crash";
    // Which number comes before the colon depends on timing. What counts is that the payload
    // behind it is whole.
    EXPECT_EQ(v.substr(colon + 1), payload);
    EXPECT_FALSE(log.Contains("unreadable"));
}

TEST_F(SettingsTest, TextThatIsNotUtf8IsStoredWithReplacements) {
    Settings::SetPath(path_);
    Settings::SetString("bytes", "ok\xff");
    Settings::SetPath(path_);
    // The byte ff never occurs in UTF-8. It is replaced by U+FFFD, whose encoding is ef bf bd, so
    // the file stays valid JSON.
    EXPECT_EQ(Settings::GetString("bytes"), "ok\xef\xbf\xbd");
}

TEST_F(SettingsTest, UnwritableLocationIsReported) {
    // The directory "missing" does not exist and a write does not create it.
    Settings::SetPath((dir_ / "missing" / "settings.json").string());
    Settings::SetString("k", "v");
    EXPECT_EQ(Settings::GetString("k"), "v");  // kept in memory
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(log.Contains("[error] settings: cannot write"));
}

}  // namespace
}  // namespace vantrel::engine::testing
