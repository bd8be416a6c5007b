// Publishing a resource folder: files.txt, version.txt and a control file out, readable by the
// update flow's own parsers.
#include "update/ManifestWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"
#include "update/ResourceManifest.h"
#include "update/UpdateControl.h"

namespace vantrel::update {
namespace {

namespace fs = std::filesystem;

// A small resource folder is published into a temporary directory and the results are read back
// with the parsers the update flow uses, so writer and readers cannot drift apart. SetUp creates
// one file in a subfolder and one empty file. Request builds a call without a control file, where
// only the version varies.
class ManifestWriterTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::WriteFileAtomically(dir_ / "lua/main.lua", "print(1)");
        engine::WriteFileAtomically(dir_ / "b.txt", "");
    }

    ManifestRequest Request(std::optional<std::string> version) const {
        return {dir_.path(), std::move(version), std::nullopt, "", ""};
    }

    vantrel::test::TempDir dir_{"manifest"};
};

TEST_F(ManifestWriterTest, WritesSortedManifestVersionAndControlFile) {
    const fs::path control = dir_ / "update_control.txt";
    const ManifestSummary summary = WriteManifest(
        {dir_.path(), "1.0.0.7", control, "http://127.0.0.1:8080/res/", "http://store/app"});
    EXPECT_EQ(summary.files, 2U);
    EXPECT_EQ(summary.version, "1.0.0.7");
    // Paths are sorted, so b.txt comes before lua/. The empty file is listed with size 0 and the
    // MD5 of no data, and "print(1)" has 8 bytes.
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "files.txt"),
              "b.txt|d41d8cd98f00b204e9800998ecf8427e|0\n"
              "lua/main.lua|"
              "186bdbe41e79ea696410ba0a9e8d2762"
              "|8\n");
    EXPECT_EQ(engine::ReadWholeFile(dir_ / "version.txt"), "1.0.0.7");
    const UpdateControl parsed =
        ParseUpdateControl(engine::ReadWholeFile(control), ControlBranch::Android);
    EXPECT_EQ(parsed.version, "1.0.0.7");
    // The slash at the end of the given address is dropped, so that a path can be appended with
    // its own slash.
    EXPECT_EQ(parsed.baseUrl, "http://127.0.0.1:8080/res");
    EXPECT_EQ(parsed.pageUrl, "http://store/app");

    // A second run keeps the version and lists the same files: its own outputs are not
    // resources.
    EXPECT_EQ(WriteManifest(Request(std::nullopt)).version, "1.0.0.7");
    // Still two entries, although files.txt, version.txt and the control file now lie in the same
    // folder.
    EXPECT_EQ(ParseLocalManifest(engine::ReadWholeFile(dir_ / "files.txt")).size(), 2U);
}

TEST_F(ManifestWriterTest, RefusesWhatItCannotPublish) {
    // This must come before any successful run, since a version.txt in the folder would supply the
    // version.
    EXPECT_THROW(WriteManifest(Request(std::nullopt)), std::runtime_error)
        << "no version.txt and no version given";
    EXPECT_THROW(WriteManifest(Request("1.0")), std::runtime_error);
    EXPECT_THROW(WriteManifest({dir_ / "missing", "1.0.0.0", std::nullopt, "", ""}),
                 std::runtime_error);
    // The bar separates the manifest's fields, so such a name could not be read back.
    engine::WriteFileAtomically(dir_ / "a|b.txt", "x");
    try {
        WriteManifest(Request("1.0.0.0"));
        ADD_FAILURE() << "a '|' in a file name was published";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("a|b.txt"), std::string::npos) << e.what();
    }
    // The refused runs must not leave a manifest behind.
    EXPECT_FALSE(fs::exists(dir_ / "files.txt"));
}

}  // namespace
}  // namespace vantrel::update
