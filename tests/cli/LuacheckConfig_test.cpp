// `vantrel luacheckrc`: luacheck with the written configuration finds nothing to say about the
// host's names in the example game's scripts, and catches a misspelt host member and hook.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>

#include "RunnerProcess.h"
#include "platform/engine/WholeFile.h"
#include "support/TempDir.h"

namespace vantrel::cli::test {
namespace {

namespace fs = std::filesystem;

/// luacheck's plain report (one "FILE:LINE:COL: (CODE) text" line per warning) of `target`.
std::string Luacheck(const fs::path& config, const fs::path& target) {
    const std::string command = "luacheck --no-color --formatter plain --codes --config '" +
                                config.string() + "' '" + target.string() + "' 2>&1";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    std::string report;
    std::array<char, 4096> chunk{};
    while (pipe && std::fgets(chunk.data(), chunk.size(), pipe.get()) != nullptr) {
        report += chunk.data();
    }
    return report;
}

TEST(LuacheckConfigTest, FlagsMisspeltHostNamesButNoneOfTheExample) {
    const vantrel::test::TempDir dir("luacheckrc");
    const fs::path config = dir / "rc.lua";
    const RunnerOutcome run = RunVantrel({"luacheckrc", config.string()}, dir.path().string());
    ASSERT_EQ(run.status, 0) << run.output;

    // Warnings 11x are about globals, 14x about their fields.
    const std::regex globalsOrFields(R"(\(W1[14]\d\))");
    const std::string example =
        Luacheck(config, VANTREL_SOURCE_DIR "/examples/hello/package/StreamingAssets/lua");
    EXPECT_FALSE(std::regex_search(example, globalsOrFields)) << example;

    engine::WriteFileAtomically(dir / "planted.lua",
                                "luaMain = {}\n"
                                "function luaMain:OnConnectServer() end\n"
                                "print(CGameUtils.Raycst, CGameUtils.Raycast, Time.timeScale)\n"
                                "Time.timeScale = 0\n"
                                "CNetworkManager.Inst:Init()\n");
    const std::string planted = Luacheck(config, dir / "planted.lua");
    EXPECT_NE(planted.find(":2:10: (W142) setting undefined field 'OnConnectServer' of global "
                           "'luaMain'"),
              std::string::npos)
        << planted;
    EXPECT_NE(planted.find(":3:7: (W143) accessing undefined field 'Raycst' of global "
                           "'CGameUtils'"),
              std::string::npos)
        << planted;
    EXPECT_EQ(std::count(planted.begin(), planted.end(), '\n'), 2) << planted;
}

}  // namespace
}  // namespace vantrel::cli::test
