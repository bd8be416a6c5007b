// Script binding of CNetworkManager and the event ids, and the calls that hand messages to script
// functions.
#include <cstring>
#include <memory>
#include <new>

#include "app/CLuaManager.h"
#include "net/CNetworkManager.h"
#include "net/NetBindings.h"
#include "platform/lua/LuaClass.h"

namespace vantrel::net {
namespace detail {

void RegisterNetworkManager(lua::LuaState& state) {
    lua::Enum<EProtocolType>(state, "EProtocolType")
        .Doc("Ids of the connection events, as the socket client posts them.")
        .Value("Connect", EProtocolType::Connect)
        .Value("Exception", EProtocolType::Exception)
        .Value("ConnectFailed", EProtocolType::ConnectFailed)
        .Value("Reconnect", EProtocolType::Reconnect)
        .Value("UserDisconnect", EProtocolType::UserDisconnect);

    lua::Class<CNetworkManager>(state, "CNetworkManager")
        .Doc("The scripts' door to the game server; events arrive through Update.")
        .Factory([] { return std::make_shared<CNetworkManager>(app::CLuaManager::Inst()); })
        .Doc("A separate manager with its own connection; its events reach the same scripts.")
        .StaticProperty("Inst", [] { return &CNetworkManager::Inst(); })
        .Doc("The one manager of the game.")
        .StaticProperty("MaxBodySize", &CNetworkManager::MaxBodySize,
                        &CNetworkManager::SetMaxBodySize)
        .Doc(
            "The largest body of a frame from the server, in bytes (16 MiB unless changed, at "
            "most 536870911); a larger length field ends the connection with event 102.")
        .Method("Init", &CNetworkManager::Init)
        .Doc("Prepares the connection; call once before anything else.")
        .Method("IsConnected", &CNetworkManager::IsConnected)
        .Doc("Whether the connection is up.")
        .Method("SendConect", &CNetworkManager::SendConect)
        .Doc("Resolves the host (blocking) and starts connecting: event 101 or 103.",
             "domainName, port")
        .Method("SendReconnect", &CNetworkManager::SendReconnect)
        .Doc("Closes, then connects again to the last address: event 104 or 102.")
        .Method("SendMessage", &CNetworkManager::SendMessage)
        .Doc("Sends the whole content of a write buffer as one frame; the buffer stays usable.",
             "buffer")
        .Method("CloseConnect", &CNetworkManager::CloseConnect)
        .Doc("Closes the connection without an event.")
        .Method("AddEvent", &CNetworkManager::AddEvent)
        .Doc("Queues an event (105 closes the connection, then onUserDisconnectServer).",
             "eventId, byteBuffer")
        .Method("Update", &CNetworkManager::Update)
        .Doc("Delivers every queued event now, in order (also when called from a handler).")
        .Method("CallMessageRecieve", &CNetworkManager::CallMessageRecieve)
        .Doc(
            "Calls the global function moudle.funcName with the buffer, when it exists; its "
            "error reaches the caller.",
            "moudle, funcName, buffer");
}

}  // namespace detail

void CallWithReadBuffer(lua::LuaState& state, std::string_view function,
                        std::span<const std::uint8_t> body) {
    // One garbage-collected block holds the buffer's View and, behind it, its bytes: no finalizer
    // and no allocation of the host's. The compiled readers read it as it is; it becomes a
    // ByteBuffer on the heap (and enters the identity cache) only when a bound method needs one
    // or the scripts hand it to the host.
    const auto make = [body](void* room, unsigned char* bytes) {
        if (!body.empty()) {
            std::memcpy(bytes, body.data(), body.size());
        }
        new (room) ByteBuffer::View{bytes, static_cast<std::int64_t>(body.size()), 0};
    };
    state.CallGlobal(function,
                     lua::InPlace<ByteBuffer, decltype(make), ByteBuffer::View>{body.size(), make});
}

void CallWithBuffer(lua::LuaState& state, std::string_view function,
                    const std::shared_ptr<ByteBuffer>& buffer) {
    state.CallGlobal(function, buffer);
}

}  // namespace vantrel::net
