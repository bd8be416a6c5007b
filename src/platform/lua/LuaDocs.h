// Definition files of the script API (LuaLS `---@meta` files), generated from what the host
// registered with a state. Classes registered while a `DocGroup` is open go to
// "<group>.d.lua" (one per source folder: "engine", "net", ...); others to "<Name>.d.lua".
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/lua/LuaState.h"

namespace vantrel::lua {

/// @brief Puts the classes registered while it lives into the definition file of `group`.
class DocGroup {
  public:
    DocGroup(LuaState& state, std::string group);
    ~DocGroup();
    DocGroup(const DocGroup&) = delete;
    DocGroup& operator=(const DocGroup&) = delete;

  private:
    LuaState& state_;
    std::string previous_;
};

/// @brief File name to content for every definition file of `state`, in the LuaLS format.
std::map<std::string, std::string> ApiDefinitions(LuaState& state);

/// @brief Compares the definition files of `groups` with those in `dir` and returns the names
/// of the stale or missing ones; with the environment variable VANTREL_UPDATE_LUA_API set it
/// rewrites them instead (and returns none).
std::vector<std::string> SyncApiDefinitions(LuaState& state, const std::string& dir,
                                            const std::vector<std::string>& groups);

/// @brief "Class" or "Class.member" for each class and member of `groups` registered with
/// `state` without a doc, in registration order. A property counts as documented when its
/// getter or its setter is; enumerations are not checked.
std::vector<std::string> UndocumentedMembers(LuaState& state,
                                             const std::vector<std::string>& groups);

}  // namespace vantrel::lua
