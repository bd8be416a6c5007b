// Loading a module again while the game runs: the new version of its file runs, and its
// functions go into the table that `require` gave the game before, so every reference to that
// table sees the new code while the data in it stays.
#pragma once

#include <string>
#include <string_view>

namespace vantrel::lua {

class LuaState;

/// @brief How a module came through being loaded again.
struct ModuleReload {
    enum class Outcome {
        Reloaded,   ///< the new functions are in the module's table
        NotLoaded,  ///< no `require` loaded it yet: the next one reads the file as it is
        NotATable,  ///< it gave `require` no table (or gives none now): nothing to update
        Failed,     ///< the new version does not compile, raised an error or is gone
    };
    Outcome outcome = Outcome::NotLoaded;
    /// @brief Failed: the error with its file and line ("lua/ui/shop.lua:3: ..."), then the
    /// traceback when it was raised while running.
    std::string error;
};

/// @brief Runs the file of module `name` (as `require` takes it: "ui.shop") again and merges
/// what it returns into the module's loaded table: every function replaces the one under its
/// key, tables in both are merged the same way, keys that are new are added and every other
/// value stays. The new functions' references to the new version's tables are pointed at the
/// loaded ones. The loaded table changes only when the outcome is Reloaded.
ModuleReload ReloadModule(LuaState& state, std::string_view name);

}  // namespace vantrel::lua
