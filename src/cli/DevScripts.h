// What a development run (--dev) reports about the scripts it reads straight from a package
// directory: script files that the package's files.txt does not list, which a normal run
// would never extract, files it lists that the package lacks, lines that are no manifest line,
// and functions of luaMain whose names differ from a host hook only by letter case.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::cli {

/// @brief The functions of luaMain that the host calls, in the letter case it calls them.
inline constexpr std::array<std::string_view, 10> kLuaMainHooks = {"start",
                                                                   "getAudioManager",
                                                                   "update",
                                                                   "onApplicationQuit",
                                                                   "onConnectServer",
                                                                   "onDisconnectServer",
                                                                   "OnReconnectServer",
                                                                   "onUserDisconnectServer",
                                                                   "OnConnectException",
                                                                   "onReload"};

/// @brief One warning per script file below `contentDir/lua` that `contentDir/files.txt`
/// does not list (in path order), per listed file that is missing, and per line that is not
/// "path|md5|size" (with its line number); or one warning that files.txt is missing or
/// unreadable.
std::vector<std::string> ManifestWarnings(const std::string& contentDir);

/// @brief One warning per name among `defined` (the keys of `luaMain`) that is no host hook
/// but differs from one only by letter case ("OnConnectServer" for "onConnectServer").
std::vector<std::string> MisspelledHookWarnings(const std::vector<std::string>& defined);

}  // namespace vantrel::cli
