// Event queue and delivery of the network manager, and the framing of outgoing messages.
#include "net/CNetworkManager.h"

#include <stdexcept>

#include "net/ByteKit.h"
#include "net/SocketClient.h"
#include "net/Utf8.h"
#include "platform/engine/Log.h"

namespace vantrel {
namespace {

// The reason text of a 102 payload: its bytes after the leading length field, as UTF-8.
std::string ReasonText(const std::shared_ptr<ByteBuffer>& payload) {
    if (!payload || (!payload->IsWriter() && !payload->IsReader())) {
        return {};
    }
    const auto bytes = payload->Data();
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

CNetworkManager& CNetworkManager::Inst() {
    // Lives until the process ends: completion threads may still post while statics unwind.
    static auto* instance = new CNetworkManager();
    return *instance;
}

CNetworkManager::CNetworkManager() = default;

CNetworkManager::~CNetworkManager() {
    if (socketClient) {
        socketClient->OnRemove();
    }
    // The client's thread is joined here, before the queue it posts to goes away.
    socketClient.reset();
}

void CNetworkManager::Init() {
    socketClient = std::make_unique<zor::mgr::SocketClient>(
        [this](std::int32_t id, std::shared_ptr<ByteBuffer> buffer) {
            Post({id, std::move(buffer), true});
        });
    socketClient->OnRegister();
}

zor::mgr::SocketClient& CNetworkManager::Client() const {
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
    zor::mgr::SocketClient& client = Client();
    buffer.Flush();
    const auto content = buffer.Data();
    ByteBuffer frame;
    frame.WriteLength(static_cast<std::int32_t>(buffer.GetStreamLen()));
    frame.WriteBytesWithoutLen(content);
    client.SendMessage(frame);
}

void CNetworkManager::CloseConnect() {
    Client().Close();
}

void CNetworkManager::AddEvent(std::int32_t eventId, std::shared_ptr<ByteBuffer> byteBuffer) {
    // The caller may hold the buffer, and may have handed it to the scripts already.
    Post({eventId, std::move(byteBuffer), false});
}

void CNetworkManager::Post(Event event) {
    const std::lock_guard lock(lockObject);
    events.push_back(std::move(event));
    pending_.store(true, std::memory_order_release);
}

bool CNetworkManager::TakeEvents() {
    if (!pending_.load(std::memory_order_acquire)) {
        return false;
    }
    const std::lock_guard lock(lockObject);
    pending_.store(false, std::memory_order_relaxed);
    if (events.empty()) {
        return false;
    }
    // One lock for everything queued so far, rather than one per event: the socket thread
    // posts while the scripts run. Order is unchanged.
    taking_.swap(events);
    return true;
}

void CNetworkManager::Update() {
    while (TakeEvents()) {
        try {
            while (!taking_.empty()) {
                const Event event = std::move(taking_.front());
                taking_.pop_front();
                Handle(event);
            }
        } catch (...) {
            // A handler's error reaches the caller; the events behind it stay first in line.
            const std::lock_guard lock(lockObject);
            events.insert(events.begin(), std::make_move_iterator(taking_.begin()),
                          std::make_move_iterator(taking_.end()));
            pending_.store(!events.empty(), std::memory_order_release);
            taking_.clear();
            throw;
        }
    }
}

void CNetworkManager::Handle(const Event& event) {
    const auto& [id, payload, fresh] = event;
    switch (id) {
        case 0: {
            // The same as CallMessageRecieve(protocolManager, protocolRecieve, payload), without
            // building the name for every message.
            static const std::string kReceiver =
                std::string(protocolManager) + "." + protocolRecieve;
            if (messageCaller_) {
                messageCaller_(kReceiver, payload, fresh);
            }
            return;
        }
        case static_cast<std::int32_t>(EProtocolType::Connect):
            if (eventTarget_) {
                eventTarget_->OnConnectServer(id);
            }
            return;
        case static_cast<std::int32_t>(EProtocolType::Exception):
            if (eventTarget_) {
                eventTarget_->OnConnectException(ReasonText(payload));
            }
            return;
        case static_cast<std::int32_t>(EProtocolType::ConnectFailed):
            if (eventTarget_) {
                eventTarget_->OnDisconnectServer(id);
            }
            return;
        case static_cast<std::int32_t>(EProtocolType::Reconnect):
            engine::Log::Info("reconnect success");
            if (eventTarget_) {
                eventTarget_->OnReconnectServer(id);
            }
            return;
        case static_cast<std::int32_t>(EProtocolType::UserDisconnect):
            if (socketClient) {
                socketClient->Close();
            }
            if (eventTarget_) {
                eventTarget_->OnUserDisconnectServer(id);
            }
            return;
        default:
            return;  // unknown ids are dropped
    }
}

void CNetworkManager::CallMessageRecieve(const std::string& moudle, const std::string& funcName,
                                         const std::shared_ptr<ByteBuffer>& buffer) {
    if (messageCaller_) {
        messageCaller_(moudle + "." + funcName, buffer, false);
    }
}

}  // namespace vantrel
