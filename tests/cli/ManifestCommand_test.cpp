// `vantrel manifest`: its command line, and the exit status of each way it ends.
#include "cli/ManifestCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

// Tests the manifest command in two layers: first the parser alone, which turns arguments into a
// request, then the whole command run against a real temporary folder. The second test walks a
// table of command lines that share that folder, comparing the exit status and, for refused
// command lines, the text on the error stream.
TEST(ManifestCommandTest, ParsesEveryOption) {
    const ManifestOptions options = ParseManifestOptions(
        {"res", "--version", "1.2.3.4", "--control", "c.txt", "--url", "http://u", "--page", "p"});
    EXPECT_EQ(options.request.dir, "res");
    EXPECT_EQ(options.request.version, "1.2.3.4");
    EXPECT_EQ(options.request.control, fs::path("c.txt"));
    EXPECT_EQ(options.request.url, "http://u");
    EXPECT_EQ(options.request.page, "p");
    // Parsing succeeds although no folder is given, so a request for help is not caught by the
    // check that refuses an empty command line.
    EXPECT_TRUE(ParseManifestOptions({"--help"}).help);
}

TEST(ManifestCommandTest, ExitStatusSaysHowItEnded) {
    const vantrel::test::TempDir dir("manifest-cli");
    dir.Write("lua/main.lua", "print(1)");
    dir.Write("pkg/StreamingAssets/lua/main.lua", "print(1)");
    const std::string d = dir.path().string();
    const std::string pkg = (dir.path() / "pkg").string();
    // The order of the rows matters: `{d}` ends with 1 while no version is stored, and with 0 once
    // the row before it has written 1.0.0.0.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 2},
        {{d, "--frobnicate"}, 2},
        {{d, "--version"}, 2},
        {{d, "--control", "x"}, 2},
        {{d, d}, 2},
        {{d, "--version", "1.0"}, 2},
        {{pkg, "--version", "1.0.0.0"}, 2},  // a package root, not its resource folder
        {{d}, 1},                            // no version.txt and no --version
        {{d, "--version", "1.0.0.0"}, 0},
        {{d}, 0},  // keeps the version written before
    };
    for (const auto& [args, status] : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ManifestCommand(args, out, err), status) << ::testing::PrintToString(args);
        // `rfind` with position 0 matches only at the very start, so the message must begin with
        // the command's name.
        if (status == 2) {
            EXPECT_EQ(err.str().rfind("vantrel manifest: ", 0), 0U) << err.str();
        }
        // The size is tested first because the first row is empty and has no `args[0]`.
        if (args.size() > 1 && args[0] == pkg) {
            EXPECT_NE(err.str().find("is a package: give its resource folder " + pkg +
                                     "/StreamingAssets"),
                      std::string::npos)
                << err.str();
        }
    }
}

}  // namespace
}  // namespace vantrel::cli
