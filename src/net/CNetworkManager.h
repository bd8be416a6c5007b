// The scripts' door to the game server: connect, reconnect, framed sends and close, and the queue
// that carries the socket client's events to the main thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "net/ByteBuffer.h"
#include "net/INetworkEvents.h"

namespace vantrel {

namespace zor::mgr {
class SocketClient;
}

/// @brief Network event ids; a received message is 0 and has no name.
enum class EProtocolType : std::int32_t {
    Connect = 101,
    Exception = 102,
    ConnectFailed = 103,
    Reconnect = 104,
    UserDisconnect = 105,
};

/// @brief The network manager: owns the socket client and delivers its events on `Update`.
class CNetworkManager {
  public:
    /// @brief Calls the script function with the dotted name `name` with one message buffer;
    /// `fresh` when the socket client made the buffer for this call alone (nothing else holds it,
    /// and no host function will hand it to the scripts again).
    using MessageCaller = std::function<void(
        const std::string& name, const std::shared_ptr<ByteBuffer>& buffer, bool fresh)>;

    /// @brief Script table and function that receive every message.
    static constexpr const char* protocolManager = "ProtocolManager";
    static constexpr const char* protocolRecieve = "recieve";

    /// @brief Guards every instance's event queue.
    static std::mutex lockObject;

    /// @brief The single instance, made on first use (main thread).
    static CNetworkManager& Inst();

    CNetworkManager();
    ~CNetworkManager();
    CNetworkManager(const CNetworkManager&) = delete;
    CNetworkManager& operator=(const CNetworkManager&) = delete;

    /// @brief Makes the socket client; called once before connecting (the operations below
    /// throw std::logic_error before it).
    void Init();
    /// @brief Whether the socket client has a connection up.
    bool IsConnected() const;
    /// @brief Starts connecting to `domainName`:`port`.
    void SendConect(const std::string& domainName, std::int32_t port);
    /// @brief Connects again to the last address.
    void SendReconnect();
    /// @brief Frames the whole content of write buffer `buffer` and sends it; `buffer` stays open.
    void SendMessage(ByteBuffer& buffer);
    /// @brief Closes the connection.
    void CloseConnect();
    /// @brief Appends an event to the queue (any thread).
    void AddEvent(std::int32_t eventId, std::shared_ptr<ByteBuffer> byteBuffer);
    /// @brief Delivers every queued event, including those posted while it runs (main thread).
    void Update();
    /// @brief Calls the script function `moudle`.`funcName` with `buffer`, when it exists.
    void CallMessageRecieve(const std::string& moudle, const std::string& funcName,
                            const std::shared_ptr<ByteBuffer>& buffer);

    /// @brief Where connection events go (the Lua manager); none: they are dropped.
    void SetEventTarget(INetworkEvents* target) { eventTarget_ = target; }
    /// @brief How messages reach the scripts (set by the script bindings).
    void SetMessageCaller(MessageCaller caller) { messageCaller_ = std::move(caller); }

  private:
    struct Event {
        std::int32_t id = 0;
        std::shared_ptr<ByteBuffer> payload;
        bool fresh = false;  // posted by the socket client, which keeps no reference
    };

    zor::mgr::SocketClient& Client() const;
    void Post(Event event);
    bool TakeEvents();
    void Handle(const Event& event);

    std::deque<Event> events;  // guarded by lockObject
    // Set (under lockObject) while `events` holds something: an idle Update takes no lock.
    std::atomic<bool> pending_{false};
    std::deque<Event> taking_;  // taken out by Update, main thread only
    std::unique_ptr<zor::mgr::SocketClient> socketClient;
    INetworkEvents* eventTarget_ = nullptr;
    MessageCaller messageCaller_;
};

}  // namespace vantrel
