// The publishing helper: a resource folder in, files.txt, version.txt and a control file out,
// readable by the update flow's own parsers.
#include "update/ManifestCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "platform/engine/WholeFile.h"
#include "update/ResourceManifest.h"
#include "update/UpdateControl.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Runs the publishing command in-process on a small resource folder and judges it by exit status,
// error text and the files it writes. SetUp creates one script and one empty file, Run passes the
// arguments on, and the outputs are read back with the update flow's parsers. The folder name
// holds the process id and test name, so parallel runs stay apart; leftovers are removed first.
// Status 2 answers wrong arguments, 1 input that cannot be published.
class ManifestCommandTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("vantrel-manifest-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        engine::WriteFileAtomically(dir_ / "lua/main.lua", "print(1)");
        engine::WriteFileAtomically(dir_ / "b.txt", "");
    }
    void TearDown() override { fs::remove_all(dir_); }

    int Run(std::vector<std::string> args) {
        // Cleared for each call, so an earlier error cannot satisfy a later check of the text.
        out_.str("");
        err_.str("");
        return RunManifestCommand(args, out_, err_);
    }

    fs::path dir_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(ManifestCommandTest, WritesSortedManifestVersionAndControlFile) {
    const fs::path control = dir_ / "update_control.txt";
    ASSERT_EQ(Run({dir_.string(), "--version", "1.0.0.7", "--control", control.string(), "--url",
                   "http://127.0.0.1:8080/res/", "--page", "http://store/app"}),
              0)
        << err_.str();
    // Sorted by path, although main.lua was created first. The empty file gets the MD5 of no input
    // and size 0.
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "files.txt"),
              "b.txt|d41d8cd98f00b204e9800998ecf8427e|0\n"
              "lua/main.lua|"
              "186bdbe41e79ea696410ba0a9e8d2762"
              "|8\n");
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "version.txt"), "1.0.0.7");
    const UpdateControl parsed =
        ParseUpdateControl(engine::ReadWholeFile(control), ControlBranch::Android);
    EXPECT_EQ(parsed.version, "1.0.0.7");
    // The slash at the end of --url is dropped.
    EXPECT_EQ(parsed.baseUrl, "http://127.0.0.1:8080/res");
    EXPECT_EQ(parsed.pageUrl, "http://store/app");

    // A second run lists the same files: its own outputs are not resources.
    ASSERT_EQ(Run({dir_.string()}), 0) << err_.str();
    // The folder holds five files by now, three of them written by the command.
    EXPECT_EQ(ParseLocalManifest(engine::ReadWholeFile(dir_ / "files.txt")).size(), 2U);
}

TEST_F(ManifestCommandTest, RefusesBadInput) {
    EXPECT_EQ(Run({}), 2);
    EXPECT_EQ(Run({dir_.string(), "--frobnicate"}), 2);
    EXPECT_EQ(Run({dir_.string(), "--control", "x"}), 2);
    EXPECT_EQ(Run({dir_.string()}), 1) << "no version.txt and no --version";
    EXPECT_EQ(Run({dir_.string(), "--version", "1.0"}), 1);
    EXPECT_EQ(Run({(dir_ / "missing").string(), "--version", "1.0.0.0"}), 1);
    // A "|" separates the manifest's fields, so such a name would break its line.
    engine::WriteFileAtomically(dir_ / "a|b.txt", "x");
    EXPECT_EQ(Run({dir_.string(), "--version", "1.0.0.0"}), 1);
    EXPECT_NE(err_.str().find("a|b.txt"), std::string::npos);
}

}  // namespace
}  // namespace vantrel
