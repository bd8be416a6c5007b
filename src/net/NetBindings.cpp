// Registration of the server connection's script classes with a Lua state.
#include "net/NetBindings.h"

#include "platform/lua/LuaDocs.h"

namespace vantrel::net {

void RegisterNetBindings(lua::LuaState& state) {
    const lua::DocGroup group(state, "net");
    detail::RegisterByteBuffer(state);
    detail::RegisterNetworkManager(state);
}

}  // namespace vantrel::net
