// A check of what a hand-written binding function leaves on the Lua stack (debug builds):
//
//     int MyBinding(lua_State* L) {
//         const lua::StackGuard guard(L, "MyBinding");
//         lua_pushinteger(L, 1);
//         return guard.Return(1);   // raises a Lua error unless exactly 1 value was pushed
//     }
//
// Functions registered with lua::Class get the same check automatically.
#pragma once

struct lua_State;

namespace vantrel::lua {

/// @brief Remembers the stack top when a binding function starts.
class StackGuard {
  public:
    StackGuard(lua_State* L, const char* name);
    /// @brief Returns `results` after checking (debug builds) that the function pushed exactly
    /// that many values since the guard was made; raises a Lua error otherwise.
    int Return(int results) const;

  private:
    lua_State* L_;
    const char* name_;
    int top_;
};

}  // namespace vantrel::lua
