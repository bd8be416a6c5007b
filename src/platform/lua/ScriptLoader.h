// Where scripts come from: files found over the state's search paths, for `DoFile` and for
// `require`. A script is named in messages and tracebacks by its place in the package
// ("lua/framework/luaMain.lua:62"), not by where this machine keeps it, and nothing is
// searched that a phone does not have (the working directory, the desktop's Lua folders,
// native modules).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace vantrel::lua::detail {

/// @brief Largest script file that is loaded.
inline constexpr std::uintmax_t kMaxScriptBytes = std::uintmax_t{64} << 20;

/// @brief A script file found over the search paths.
struct ScriptFile {
    std::string path;       ///< where it is on disk
    std::string shownName;  ///< its name in messages: the search folder's name and below
};

/// @brief The first `dir/relative` over `dirs` that is a regular file.
std::optional<ScriptFile> FindScript(const std::vector<std::string>& dirs,
                                     std::string_view relative);

/// @brief The file that `require(name)` loads: "a.b" as "a/b.lua" or else "a/b/init.lua",
/// each over `dirs`.
std::optional<ScriptFile> FindModule(const std::vector<std::string>& dirs, std::string_view name);

/// @brief The search folders as messages list them ("/data/lua, /pkg/lua").
std::string ListSearchPaths(const std::vector<std::string>& dirs);

/// @brief Compiles `file` and pushes the chunk; on failure pushes the error message instead
/// and returns false.
bool LoadScript(lua_State* L, const ScriptFile& file);

/// @brief Makes `require` look for Lua modules only over the state's search paths (after
/// `package.preload`), naming them as FindScript does.
void InstallScriptSearcher(lua_State* L);

}  // namespace vantrel::lua::detail
