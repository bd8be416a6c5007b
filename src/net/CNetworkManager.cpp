// Event queue and delivery of the network manager, and the framing of outgoing messages.
#include "net/CNetworkManager.h"

#include <stdexcept>

#include "app/CLuaManager.h"
#include "net/ByteKit.h"
#include "net/NetBindings.h"
#include "net/SocketClient.h"
#include "net/Utf8.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaError.h"

namespace vantrel::net {
namespace {

// The reason text of a 102 payload: its bytes after the leading length field, as UTF-8.
std::string ReasonText(const std::shared_ptr<ByteBuffer>& payload) {
    // A missing payload, or a buffer open neither for writing nor for reading, gives an empty
    // reason, so the script entry is still called.
    if (!payload || (!payload->IsWriter() && !payload->IsReader())) {
        return {};
    }
    const auto bytes = payload->Data();
    // fieldSize returns 0 for a bad first byte where getReadLength would throw, so a malformed
    // payload costs only the text, not the event. The length's value is not used: everything after
    // the field counts as text. With 82 6F 6B the field takes one byte and "ok" remains.
    const auto head = bytes.empty() ? 0 : static_cast<std::size_t>(ByteKit::fieldSize(bytes[0]));
    if (head == 0) {
        return {};
    }
    std::string reason;
    if (bytes.size() > head) {
        utf8::AppendDecoded(bytes.subspan(head), reason);
    }
    return reason;
}

}  // namespace

std::mutex CNetworkManager::lockObject;
CNetworkManager* CNetworkManager::instance_ = nullptr;
BodyLimit CNetworkManager::maxBodySize_{kDefaultMaxBodySize};

std::int32_t CNetworkManager::MaxBodySize() {
    // Relaxed order is enough because the limit is a single number that guards no other data. The
    // cast cannot lose anything, as SetMaxBodySize keeps the value within kMaxLength.
    return static_cast<std::int32_t>(maxBodySize_.load(std::memory_order_relaxed));
}

void CNetworkManager::SetMaxBodySize(std::int32_t bytes) {
    // Negative values must be stopped before the cast to size_t below, which would turn them into
    // huge limits.
    if (bytes < 0 || bytes > ByteKit::kMaxLength) {
        throw std::invalid_argument("CNetworkManager.MaxBodySize: must be 0.." +
                                    std::to_string(ByteKit::kMaxLength) + ", got " +
                                    std::to_string(bytes));
    }
    maxBodySize_.store(static_cast<std::size_t>(bytes), std::memory_order_relaxed);
}

CNetworkManager& CNetworkManager::Inst() {
    if (instance_ == nullptr) {
        throw std::logic_error("CNetworkManager.Inst: no host is running");
    }
    return *instance_;
}

void CNetworkManager::SetInst(CNetworkManager* manager) {
    // Only the pointer is kept, without ownership or a lock. The owner has to set null before the
    // manager is destroyed, or Inst would return a dangling reference.
    instance_ = manager;
}

CNetworkManager::CNetworkManager(app::CLuaManager& scripts) : scripts_(scripts) {}

CNetworkManager::~CNetworkManager() {
    // The client is absent when Init was never called.
    if (socketClient) {
        socketClient->OnRemove();
    }
    // The client's thread is joined here, before the queue it posts to goes away.
    socketClient.reset();
}

void CNetworkManager::Init() {
    // The callback holds a bare `this`, so the client must not outlive the manager; the destructor
    // sees to that by resetting it explicitly.
    socketClient = std::make_unique<SocketClient>(
        [this](NetworkEvent event) { Post(std::move(event)); }, maxBodySize_);
    socketClient->OnRegister();
}

// Common gate of the connection operations: it turns a call made before Init into a logic_error
// instead of a null dereference.
SocketClient& CNetworkManager::Client() const {
    if (!socketClient) {
        throw std::logic_error("CNetworkManager.Init has not been called");
    }
    return *socketClient;
}

bool CNetworkManager::IsConnected() const {
    return Client().IsConnected();
}

void CNetworkManager::SendConect(const std::string& domainName, std::int32_t port) {
    Client().SendConnect(domainName, port);
}

void CNetworkManager::SendReconnect() {
    Client().ReConnectServer();
}

void CNetworkManager::SendMessage(ByteBuffer& buffer) {
    // Fetched first, so that a call before Init throws without having touched `buffer`.
    SocketClient& client = Client();
    // Flush has to precede Data and GetStreamLen, which supply the body and the length written in
    // front of it.
    buffer.Flush();
    const auto content = buffer.Data();
    ByteBuffer frame;
    frame.WriteLength(static_cast<std::int32_t>(buffer.GetStreamLen()));
    // The length is already in the frame, so the body follows raw; a second length would shift
    // everything the receiver reads.
    frame.WriteBytesWithoutLen(content);
    client.SendMessage(frame);
}

void CNetworkManager::CloseConnect() {
    Client().Close();
}

void CNetworkManager::AddEvent(std::int32_t eventId, std::shared_ptr<ByteBuffer> byteBuffer) {
    // The fields for a received body stay empty, which makes Deliver take the `payload` branch for
    // a message queued this way.
    Post({eventId, std::move(byteBuffer), nullptr, 0, 0, false});
}

void CNetworkManager::Post(NetworkEvent event) {
    // The append and the flag change happen under one lock, so Take cannot clear the flag between
    // them and strand the new event.
    const std::lock_guard lock(lockObject);
    events.push_back(std::move(event));
    pending_.store(true, std::memory_order_release);
}

bool CNetworkManager::Take(NetworkEvent& event) {
    // The lock is taken once for everything queued so far, not once per event.
    if (next_ == taken_.size()) {
        // An event posted just after this test is not lost: its flag stays set and a later Take
        // finds it.
        if (!pending_.load(std::memory_order_acquire)) {
            return false;
        }
        // Everything in `taken_` has been delivered by now. It must be emptied before the swap, or
        // the old entries would go back into `events` and be delivered again.
        taken_.clear();
        next_ = 0;
        const std::lock_guard lock(lockObject);
        taken_.swap(events);
        // Cleared while the lock is held, so a Post that follows sets it again. The lock provides
        // the ordering, hence the relaxed store.
        pending_.store(false, std::memory_order_relaxed);
        if (taken_.empty()) {
            return false;
        }
    }
    // The index moves on before the event is handled, so a nested Update or an exception from a
    // handler cannot deliver the same event twice.
    event = std::move(taken_[next_++]);
    return true;
}

void CNetworkManager::Update() {
    // One event at a time off the one queue: a handler that calls Update (or fails) leaves the
    // events behind its own where they were, in order.
    NetworkEvent event;
    // Take has released the lock by the time Handle runs, so a handler may post events itself
    // without a deadlock. An exception that leaves Handle ends the loop, and the remaining events
    // wait for the next Update.
    while (Take(event)) {
        Handle(event);
    }
}

void CNetworkManager::Handle(const NetworkEvent& event) {
    const std::int32_t id = event.id;
    switch (id) {
        case kReceivedMessage:
            Deliver(event);
            return;
        case static_cast<std::int32_t>(EProtocolType::Connect):
            scripts_.OnConnectServer(id);
            return;
        case static_cast<std::int32_t>(EProtocolType::Exception):
            scripts_.OnConnectException(ReasonText(event.payload));
            return;
        case static_cast<std::int32_t>(EProtocolType::ConnectFailed):
            scripts_.OnDisconnectServer(id);
            return;
        case static_cast<std::int32_t>(EProtocolType::Reconnect):
            engine::Log::Info("reconnect success");
            scripts_.OnReconnectServer(id);
            return;
        case static_cast<std::int32_t>(EProtocolType::UserDisconnect):
            // Tested directly rather than through Client(), which would throw: AddEvent can queue
            // this id even before Init. The connection is closed before the script entry runs.
            if (socketClient) {
                socketClient->Close();
            }
            scripts_.OnUserDisconnectServer(id);
            return;
        default:
            return;  // unknown ids are dropped
    }
}

void CNetworkManager::Deliver(const NetworkEvent& event) {
    // Messages arriving without a Lua state are discarded, not kept for a later one.
    if (!scripts_.HasLuaState()) {
        return;
    }
    lua::LuaState& state = scripts_.GetLuaState();
    // CallMessageRecieve(protocolManager, protocolRecieve, payload), without building the name
    // for every message. A failing script function must not hold back the events behind it.
    static const std::string kReceiver = std::string(protocolManager) + "." + protocolRecieve;
    try {
        // Messages from the socket client carry their body in a shared block, while those from
        // AddEvent carry a ByteBuffer. Both reach the same script function.
        if (event.received) {
            CallWithReadBuffer(state, kReceiver, event.Body());
        } else {
            CallWithBuffer(state, kReceiver, event.payload);
        }
    } catch (const lua::ScriptError& e) {
        engine::Log::Error(e.what());
    }
}

void CNetworkManager::CallMessageRecieve(const std::string& moudle, const std::string& funcName,
                                         const std::shared_ptr<ByteBuffer>& buffer) {
    // Does nothing without a Lua state. Unlike Deliver, it builds the function name on each call
    // and catches nothing.
    if (scripts_.HasLuaState()) {
        CallWithBuffer(scripts_.GetLuaState(), moudle + "." + funcName, buffer);
    }
}

}  // namespace vantrel::net
