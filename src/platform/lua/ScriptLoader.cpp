// Script files over the search paths, and the module searcher of `require`.
#include "platform/lua/ScriptLoader.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "platform/engine/WholeFile.h"
#include "platform/lua/LuaInternal.h"
#include "platform/lua/LuaState.h"

namespace vantrel::lua::detail {
namespace {

namespace fs = std::filesystem;

/// The name of a search folder as messages show it: its last component ("lua").
std::string FolderName(const std::string& dir) {
    fs::path p = fs::path(dir).lexically_normal();
    if (p.filename().empty()) {
        p = p.parent_path();
    }
    return p.filename().string();
}

/// The files that hold module `name`, in the order they are tried: "a.b" is "a/b.lua", then
/// "a/b/init.lua".
std::array<std::string, 2> ModuleFiles(std::string_view name) {
    std::string file(name);
    std::replace(file.begin(), file.end(), '.', '/');
    return {file + ".lua", file + "/init.lua"};
}

/// `require`'s searcher: the first of ModuleFiles below a search folder.
int SearchModule(lua_State* L) {
    const LuaState* state = LuaState::From(L);
    const std::vector<std::string> none;
    const std::vector<std::string>& dirs = state != nullptr ? state->searchPaths() : none;
    std::string tried;
    for (const std::string& candidate : ModuleFiles(luaL_checkstring(L, 1))) {
        if (const std::optional<ScriptFile> found = FindScript(dirs, candidate)) {
            if (!LoadScript(L, *found)) {
                return luaL_error(L, "error loading module '%s' from file '%s':\n\t%s",
                                  lua_tostring(L, 1), found->shownName.c_str(),
                                  lua_tostring(L, -1));
            }
            return 1;
        }
        for (const std::string& dir : dirs) {
            tried += "\n\tno file '" + FolderName(dir) + "/" + candidate + "'";
        }
    }
    if (dirs.empty()) {
        tried = "\n\tno script search path is set";
    }
    lua_pushlstring(L, tried.data(), tried.size());
    return 1;
}

}  // namespace

std::optional<ScriptFile> FindScript(const std::vector<std::string>& dirs,
                                     std::string_view relative) {
    std::error_code ec;
    for (const std::string& dir : dirs) {
        const fs::path candidate = fs::path(dir) / relative;
        if (fs::is_regular_file(candidate, ec)) {
            return ScriptFile{candidate.string(),
                              (fs::path(FolderName(dir)) / relative).generic_string()};
        }
    }
    return std::nullopt;
}

std::optional<ScriptFile> FindModule(const std::vector<std::string>& dirs, std::string_view name) {
    for (const std::string& candidate : ModuleFiles(name)) {
        if (std::optional<ScriptFile> found = FindScript(dirs, candidate)) {
            return found;
        }
    }
    return std::nullopt;
}

std::string ListSearchPaths(const std::vector<std::string>& dirs) {
    std::string list;
    for (const std::string& dir : dirs) {
        list += (list.empty() ? "" : ", ") + dir;
    }
    return list.empty() ? "(none)" : list;
}

bool LoadScript(lua_State* L, const ScriptFile& file) {
    std::string code;
    try {
        code = engine::ReadWholeFile(file.path, kMaxScriptBytes);
    } catch (const fs::filesystem_error& e) {
        lua_pushfstring(L, "cannot read %s: %s", file.shownName.c_str(),
                        e.code().message().c_str());
        return false;
    }
    // A first line of "#..." (a shebang) is skipped as the stand-alone interpreter does; its
    // line break stays so that line numbers hold.
    if (code.starts_with('#')) {
        code.erase(0, std::min(code.find('\n'), code.size()));
    }
    const std::string chunkName = "@" + file.shownName;
    return luaL_loadbuffer(L, code.data(), code.size(), chunkName.c_str()) == 0;
}

void InstallScriptSearcher(lua_State* L) {
    lua_getglobal(L, "package");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "path");
    lua_pushliteral(L, "");
    lua_setfield(L, -2, "cpath");
    lua_getfield(L, -1, "loaders");
    // Keep the preload searcher; the file and native searchers give way to ours.
    lua_pushcfunction(L, &SearchModule);
    lua_rawseti(L, -2, 2);
    for (int i = static_cast<int>(lua_objlen(L, -1)); i > 2; --i) {
        lua_pushnil(L);
        lua_rawseti(L, -2, i);
    }
    lua_pop(L, 2);
}

}  // namespace vantrel::lua::detail
