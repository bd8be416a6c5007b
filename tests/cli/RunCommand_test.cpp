// What the runner refuses before a run starts: packages and files it cannot use.
#include "cli/RunCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Package.h"
#include "support/TempDir.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

class RunCommandTest : public ::testing::Test {
  protected:
    void SetUp() override { fs::create_directories(dir_ / "pkg" / "StreamingAssets"); }

    void Write(const fs::path& path, const std::string& text) {
        std::ofstream(dir_ / path, std::ios::binary) << text;
    }

    /// Runs `vantrel run` and returns its status; `err_` holds what it reported.
    int Run(const std::vector<std::string>& args) {
        std::ostringstream out;
        err_.str("");
        return RunCommand(args, out, err_);
    }

    vantrel::test::TempDir dir_{"cli"};
    std::ostringstream err_;
};

TEST_F(RunCommandTest, RefusesWhatItCannotUse) {
    Write("pkg.txt", "not a package");
    Write("broken.zip", "not a zip");
    Write("bad-input.txt", "frame 1 key Hyper\n");
    Write("bad-native.json", "[1, 2]");
    // An empty archive: only the end-of-central-directory record.
    Write("empty.apk", std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    fs::create_directories(dir_ / "bare");
    const std::string pkg = (dir_ / "pkg").string();
    const std::string apk = (dir_ / "empty.apk").string();
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--bogus"}, "vantrel run: unknown option '--bogus'"},
        {{(dir_ / "absent").string()}, "does not exist"},
        {{(dir_ / "pkg.txt").string()}, "neither a directory nor an .apk/.zip"},
        {{(dir_ / "broken.zip").string()}, "cannot open package archive"},
        {{pkg, "--input", (dir_ / "absent.txt").string()}, "cannot read input script"},
        {{pkg, "--input", (dir_ / "bad-input.txt").string()}, "line 1: unknown key 'Hyper'"},
        {{pkg, "--native", (dir_ / "bad-native.json").string()}, "expected an object"},
        {{pkg, "--data", (dir_ / "pkg.txt").string()}, "cannot create the data directory"},
        {{pkg, "--data", (dir_ / "d").string(), "--language", "Klingon"}, "unknown language"},
        {{(dir_ / "bare").string()}, "has no StreamingAssets/ folder"},
        {{pkg, "--platform", "ios"}, "has no Raw/ folder"},
        {{pkg, "--platform", "android"}, "--platform android needs an .apk/.zip package"},
        {{apk, "--platform", "desktop"}, "runs as --platform android, not desktop"},
        {{apk, "--dev"}, "option --dev: needs a package directory"},
    };
    for (const auto& [args, message] : cases) {
        EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
        EXPECT_NE(err_.str().find(message), std::string::npos) << err_.str();
    }
}

// Each message names the file once, then where in it and what was expected.
TEST_F(RunCommandTest, NativeConfigurationErrorsSayWhereAndWhat) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n  \"java\": {\n    \"methods\" {}\n  }\n}", ": line 3, column 15: syntax error"},
        {R"({"jav": {}})", ": jav: unknown key"},
        {R"({"java": {"method": {}}})", ": java.method: unknown key"},
        {R"({"java": {"methods": {"A.f": {"return": "1"}}}})",
         ": java.methods[\"A.f\"].return: unknown key"},
        {R"({"java": {"messages": [{"object": "o", "method": "m", "args": ""}]}})",
         ": java.messages[0].args: unknown key"},
        {R"({"java": {"methods": {"A.f": {"returns": 5}}}})",
         ": java.methods[\"A.f\"].returns: expected a string, got 5"},
        {R"({"java": []})", ": java: expected an object, got []"},
        {R"({"vendor": {"channel": {"login": "ok"}}})",
         ": vendor.channel.login: expected a whole number or a list of them, got \"ok\""},
        {R"({"vendor": {"ads": {"interstitialLoad": "maybe"}}})",
         ": vendor.ads.interstitialLoad: expected one of \"ready\", \"fail\" or a list of them"},
        {"[1, 2]", ": the file: expected an object, got [1,2]"},
    };
    const std::string file = (dir_ / "native.json").string();
    for (const auto& [text, message] : cases) {
        Write("native.json", text);
        EXPECT_EQ(Run({(dir_ / "pkg").string(), "--data", (dir_ / "d").string(), "--native", file}),
                  2)
            << text;
        const std::string err = err_.str();
        EXPECT_EQ(err.rfind("vantrel run: native configuration '" + file + "'" + message, 0), 0U)
            << err;
        EXPECT_EQ(err.find("configuration", err.find("configuration") + 1), std::string::npos)
            << "one prefix: " << err;
        EXPECT_EQ(err.find("json.exception"), std::string::npos) << err;
    }
}

TEST_F(RunCommandTest, HelpNeedsNoPackage) {
    std::ostringstream out;
    EXPECT_EQ(RunCommand({"--help"}, out, err_), 0);
    EXPECT_NE(out.str().find("Usage: vantrel run PACKAGE"), std::string::npos);
}

TEST_F(RunCommandTest, PackageMetadataGivesTheVersion) {
    EXPECT_EQ(OpenPackage((dir_ / "pkg").string()).version, "1.0.0");
    Write("pkg/vantrel-app.json", R"({"version": "3.1.4"})");
    const Package package = OpenPackage((dir_ / "pkg/").string());
    EXPECT_EQ(package.version, "3.1.4");
    EXPECT_FALSE(package.archive);
    EXPECT_EQ(package.path, (dir_ / "pkg").string());
    Write("pkg/vantrel-app.json", R"({"version": 3})");
    EXPECT_THROW(OpenPackage((dir_ / "pkg").string()), PackageError);
}

}  // namespace
}  // namespace vantrel::cli
