// The scripts' door to the game server: connect, reconnect, framed sends and close, and the queue
// that carries the socket client's events to the main thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/EProtocolType.h"
#include "net/NetworkEvent.h"
#include "net/SocketClient.h"

namespace vantrel::app {
class CLuaManager;
}  // namespace vantrel::app

namespace vantrel::net {

/// @brief The network manager: owns the socket client and delivers its events on `Update` to the
/// scripts of the Lua manager it was made for.
class CNetworkManager {
  public:
    /// @brief Script table and function that receive every message.
    static constexpr const char* protocolManager = "ProtocolManager";
    static constexpr const char* protocolRecieve = "recieve";

    /// @brief The instance of the running host (main thread).
    /// @throws std::logic_error when no host is running.
    static CNetworkManager& Inst();
    /// @brief Makes `manager` the instance (the host's owner; null when the host goes).
    static void SetInst(CNetworkManager* manager);

    /// @brief What MaxBodySize is until the scripts change it: 16 MiB.
    static constexpr std::int32_t kDefaultMaxBodySize = 16 * 1024 * 1024;
    /// @brief The largest body of a frame from the server that every manager's connection takes;
    /// a larger length field ends the connection with event 102.
    static std::int32_t MaxBodySize();
    /// @brief Sets MaxBodySize, from the next frame on (a frame cut already is not affected).
    /// @throws std::invalid_argument outside 0..536870911, the bodies a length field can name.
    static void SetMaxBodySize(std::int32_t bytes);

    /// @brief A manager whose messages go to the script function `ProtocolManager.recieve` in the
    /// Lua state of `scripts` (dropped while it has none) and whose connection events go to its
    /// entries into the main table.
    explicit CNetworkManager(app::CLuaManager& scripts);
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
    /// @brief Appends an event as the socket client posts it (any thread), received messages
    /// as bodies in a shared block.
    void Post(NetworkEvent event);
    /// @brief Delivers every queued event in posting order, including those posted while it runs;
    /// a nested call (from a handler) goes on with the same queue. Errors of a message's script
    /// function are logged; those of the connection entries reach the caller (main thread).
    void Update();
    /// @brief Calls the script function `moudle`.`funcName` with `buffer`, when it exists; its
    /// error reaches the caller.
    void CallMessageRecieve(const std::string& moudle, const std::string& funcName,
                            const std::shared_ptr<ByteBuffer>& buffer);

  private:
    SocketClient& Client() const;
    bool Take(NetworkEvent& event);
    void Handle(const NetworkEvent& event);
    void Deliver(const NetworkEvent& event);

    // Guards the queues of all managers; taken after the socket client's own lock, never before.
    static std::mutex lockObject;
    static CNetworkManager* instance_;
    static BodyLimit maxBodySize_;

    std::vector<NetworkEvent> events;  // guarded by lockObject
    // Events taken off `events` at once, delivered up to `next_`, in order (main thread). The two
    // vectors trade their storage at every take, so a steady stream of messages allocates nothing.
    std::vector<NetworkEvent> taken_;
    std::size_t next_ = 0;
    // Set (under lockObject) while `events` holds something: an idle Update takes no lock.
    std::atomic<bool> pending_{false};
    std::unique_ptr<SocketClient> socketClient;
    app::CLuaManager& scripts_;
};

}  // namespace vantrel::net
