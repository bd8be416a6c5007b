// Methods of a host class written in Lua, for calls made so often that they must stay inside the
// JIT's compiled code: a bound C++ function is a call that a compiled trace cannot enter, so
// every call of one leaves the trace (and goes through the generic argument dispatch).
//
//     lua::CompiledMethods<ByteBuffer>(state, "=(buffer readers)", kChunk, {&ReadEntry});
//
// The chunk runs once with the arguments (methods, object, extra...):
//   methods  the class's methods table as registered so far (name -> bound function);
//   object   object(v) is the address of v's C++ object as a `void*` cdata when v is an object of
//            exactly this class, else nil (any other value, a subclass object, nil);
//   extra    the light userdata given here, e.g. C entry points that the chunk casts to FFI
//            function pointers (they must not throw: a C++ exception must not cross the JIT's
//            frames).
// It returns a table name -> function; each function replaces the method of that name. Such a
// function should leave every case it does not handle itself (a bad self, a failure) to the bound
// function it replaces, so that results and error texts stay those of the bound function.
#pragma once

#include <initializer_list>

#include "platform/lua/LuaConvert.h"
#include "platform/lua/LuaState.h"

namespace vantrel::lua {

namespace detail {
void InstallCompiled(lua_State* L, const ClassInfo& cls, const char* chunkName, const char* chunk,
                     std::initializer_list<void*> extra);
}

/// @brief Replaces methods of the registered class T with the Lua functions that `chunk`
/// returns (see above). T must have no destroyed() test: `object` cannot run it.
/// @throws ScriptError when the chunk fails, std::logic_error for a class it cannot serve.
template <class T>
void CompiledMethods(LuaState& state, const char* chunkName, const char* chunk,
                     std::initializer_list<void*> extra) {
    detail::InstallCompiled(state.raw(), ClassOf<T>(), chunkName, chunk, extra);
}

}  // namespace vantrel::lua
