// The runner's command line: values in both spellings, switches, and clear refusals.
#include "cli/RunOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace vantrel::cli {
namespace {

// The bare argument `pkg` is the package; neither the executable's name nor a subcommand belongs
// in the vector. Values come in both spellings here: `--platform=ios` and `--capture=frames` hold
// theirs after the equals sign, while an option such as `--language` takes the next element. A
// switch takes nothing, so the element after `--no-update` has to be read as an option again, not
// swallowed as its value.
TEST(RunOptions, ReadsEveryOption) {
    const RunOptions o = ParseRunOptions({"pkg",
                                          "--data",
                                          "/d",
                                          "--platform=ios",
                                          "--app-version",
                                          "2.0",
                                          "--language",
                                          "Korean",
                                          "--device-model",
                                          "iPad7",
                                          "--reachability",
                                          "carrier",
                                          "--update-url",
                                          "http://u",
                                          "--no-update",
                                          "--test-model",
                                          "--strict",
                                          "--dev",
                                          "--frames",
                                          "12",
                                          "--seconds",
                                          "1.5",
                                          "--fixed-dt",
                                          "0.02",
                                          "--fps",
                                          "0",
                                          "--log",
                                          "l",
                                          "--journal",
                                          "j",
                                          "--native",
                                          "n",
                                          "--input",
                                          "i",
                                          "--native-activity",
                                          "com.x.A",
                                          "--screen",
                                          "320x480",
                                          "--screenshot",
                                          "s.png",
                                          "--capture=frames",
                                          "--every",
                                          "10",
                                          "--window"});
    EXPECT_EQ(o.package, "pkg");
    EXPECT_EQ(o.dataDir, "/d");
    EXPECT_EQ(o.platform, "ios");
    EXPECT_EQ(o.appVersion, "2.0");
    EXPECT_EQ(o.language, "Korean");
    EXPECT_EQ(o.deviceModel, "iPad7");
    EXPECT_EQ(o.reachability, "carrier");
    EXPECT_EQ(o.updateUrl, "http://u");
    EXPECT_TRUE(o.noUpdate);
    EXPECT_TRUE(o.testModel);
    EXPECT_TRUE(o.strict);
    EXPECT_TRUE(o.dev);
    EXPECT_EQ(o.frames, 12u);
    EXPECT_EQ(o.seconds, 1.5);
    // 0.02 has no exact binary form, so this holds only while the field is a double and the text
    // is parsed to the same nearest double as the literal. Storing it as a float would break the
    // comparison.
    EXPECT_EQ(o.fixedDt, 0.02);
    // Zero is also the default, so what counts here is that the parser accepts it; -5 is refused
    // further down.
    EXPECT_EQ(o.fps, 0);
    EXPECT_EQ(o.logFile, "l");
    EXPECT_EQ(o.journalFile, "j");
    EXPECT_EQ(o.nativeFile, "n");
    EXPECT_EQ(o.inputFile, "i");
    EXPECT_EQ(o.nativeActivity, "com.x.A");
    // One argument fills two fields: `320x480` is split at the `x` into a width of 320 and a
    // height of 480.
    EXPECT_EQ(o.screenWidth, 320);
    EXPECT_EQ(o.screenHeight, 480);
    EXPECT_EQ(o.screenshotFile, "s.png");
    EXPECT_EQ(o.captureDir, "frames");
    // `--every` is accepted here because `--capture` is given too; without it the command line is
    // refused.
    EXPECT_EQ(o.captureEvery, 10u);
    EXPECT_TRUE(o.window);
    EXPECT_FALSE(o.help);
}

TEST(RunOptions, DefaultsLeaveTheChoiceToThePackage) {
    // Only the package is given, so each value below is what a field holds when no option touches
    // it. An empty platform or version shows that the command line named none.
    const RunOptions o = ParseRunOptions({"game.apk"});
    EXPECT_EQ(o.platform, "");
    EXPECT_EQ(o.appVersion, "");
    EXPECT_EQ(o.language, "English");
    EXPECT_EQ(o.reachability, "lan");
    // Each operand converts to bool, so a single non-zero default among the four makes the whole
    // expression true and fails the check.
    EXPECT_FALSE(o.frames || o.seconds || o.fixedDt || o.fps);
    EXPECT_EQ(o.screenWidth, 720);  // a phone held upright
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_TRUE(o.screenshotFile.empty() && o.captureDir.empty() && !o.window);
    // Asking for help lifts the need for a package, while an empty command line is refused with
    // `missing PACKAGE`.
    EXPECT_TRUE(ParseRunOptions({"--help"}).help);
}

TEST(RunOptions, RefusesBadCommandLines) {
    // Each case pairs the arguments with a fragment of the expected message, so the wording around
    // it may change. `-1` after `--frames` must be taken as its value and refused as a number, not
    // read as an option. `nan` needs care because it compares false with everything: a check for
    // `value <= 0` alone would let it through. `9000x10` has the right form but exceeds 8192,
    // hence its different message. The last two cases use options that are valid only together
    // with another one.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{}, "missing PACKAGE"},
        {{"a", "b"}, "unexpected argument 'b'"},
        {{"p", "--bogus"}, "unknown option '--bogus'"},
        {{"p", "--frames"}, "--frames needs a value"},
        {{"p", "--frames", "ten"}, "'ten' is not a valid number"},
        {{"p", "--frames", "-1"}, "'-1' is not a valid number"},
        {{"p", "--fixed-dt", "0"}, "positive number of seconds"},
        {{"p", "--seconds=nan"}, "positive number of seconds"},
        {{"p", "--fps", "-5"}, "0 or more"},
        {{"p", "--platform", "windows"}, "not one of android|ios|desktop"},
        {{"p", "--reachability", "wifi"}, "not one of none|carrier|lan"},
        {{"p", "--screen", "720"}, "expected WIDTHxHEIGHT"},
        {{"p", "--screen", "0x10"}, "expected WIDTHxHEIGHT"},
        {{"p", "--screen", "10x-4"}, "expected WIDTHxHEIGHT"},
        {{"p", "--screen", "x10"}, "expected WIDTHxHEIGHT"},
        {{"p", "--screen", "9000x10"}, "each 1 to 8192"},
        {{"p", "--screen", "10x10x10"}, "expected WIDTHxHEIGHT"},
        {{"p", "--screenshot="}, "--screenshot needs a file name"},
        {{"p", "--capture", ""}, "--capture needs a folder"},
        {{"p", "--capture", "d", "--every", "0"}, "1 or more frames"},
        {{"p", "--every", "3"}, "--every needs --capture DIR"},
        {{"p", "--watch"}, "--watch needs --dev"},
    };
    for (const auto& [args, message] : cases) {
        try {
            ParseRunOptions(args);
            // Reached only when nothing was thrown. The failure is recorded without leaving the
            // loop, so one run names each bad command line that was accepted. An exception other
            // than UsageError is not caught here and ends the test.
            ADD_FAILURE() << "accepted: " << ::testing::PrintToString(args);
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    }
}

// The help is written from the option table; it must list each option and name no option that
// the command line would refuse.
TEST(RunOptions, HelpDescribesEveryOptionAndNoOther) {
    const std::string help = RunHelpText();
    const std::vector<std::string> names = RunOptionNames();
    for (const std::string& name : names) {
        // The line break and two spaces tie the name to the start of its own entry, so a mention
        // in running text does not count. The space after it keeps `--screen` from being satisfied
        // by `--screenshot`.
        EXPECT_NE(help.find("\n  " + name + " "), std::string::npos) << name;
    }
    EXPECT_NE(help.find("vantrel-app.json"), std::string::npos);
    // The opposite direction: each double dash in the help starts a word that must be a known
    // option. Searching on from `at + 2` steps over the dashes just found. A bare `--` used as
    // punctuation, or a ruled line of dashes, would therefore fail the test.
    for (std::size_t at = help.find("--"); at != std::string::npos; at = help.find("--", at + 2)) {
        std::size_t end = at + 2;
        // The bound is tested first so that `help[end]` is a character of the text. The cast is
        // needed because isalnum is undefined for negative values, which a plain char can hold for
        // non-ASCII bytes.
        while (end < help.size() &&
               (std::isalnum(static_cast<unsigned char>(help[end])) != 0 || help[end] == '-')) {
            ++end;
        }
        const std::string word = help.substr(at, end - at);
        EXPECT_NE(std::find(names.begin(), names.end(), word), names.end())
            << "the help names " << word;
    }
    // The scan above finds double dashes only, so the short form is tried by itself.
    EXPECT_TRUE(ParseRunOptions({"-h"}).help);
    // A switch given a value is refused rather than having the value ignored.
    EXPECT_THROW(ParseRunOptions({"pkg", "--window=1"}), UsageError);
}

}  // namespace
}  // namespace vantrel::cli
