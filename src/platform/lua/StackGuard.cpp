// The stack check of hand-written binding functions.
#include "platform/lua/StackGuard.h"

#include <lua.hpp>

namespace vantrel::lua {

// Compares the stack height at entry with the height at exit; when NDEBUG is defined, Return
// passes its count through unchecked.
StackGuard::StackGuard(lua_State* L, const char* name) : L_(L), name_(name), top_(lua_gettop(L)) {}

int StackGuard::Return(int results) const {
#ifndef NDEBUG
    // With top 2 and one result, the height must be 3.
    if (lua_gettop(L_) != top_ + results) {
        luaL_error(L_, "%s: stack imbalance (top %d, expected %d)", name_, lua_gettop(L_),
                   top_ + results);
    }
#endif
    return results;
}

}  // namespace vantrel::lua
