// The single TCP connection to the game server: connect and reconnect, framed sends, and the
// receive side that cuts frames on a background thread and reports everything as events.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/NetworkEvent.h"

namespace vantrel::net {

/// @brief Kind of a connection loss: `Exception` posts event 102, `Disconnect` event 103.
enum class DisType : int { Exception = -1, Disconnect = -2 };

/// @brief Receives the client's events; called from any thread.
using EventSink = std::function<void(NetworkEvent)>;

/// @brief The largest body the client takes from the server; read at every frame, so that it
/// may change at any time from any thread. A larger length field ends the connection (102).
using BodyLimit = std::atomic<std::size_t>;

/// @brief TCP client of the game server (its script-facing name is Zor.Mgr.SocketClient).
///
/// Calls come from the main thread; completions run on a background thread of the client and
/// only post events. The client lock (re-entrant) is held while one read is processed and by
/// `Close`; it is always taken before the event queue's lock.
class SocketClient {
  public:
    /// @brief Size of one socket read.
    static constexpr std::size_t MAX_READ = 8192;

    /// @brief `maxBody` must outlive the client.
    SocketClient(EventSink sink, const BodyLimit& maxBody);
    ~SocketClient();
    SocketClient(const SocketClient&) = delete;
    SocketClient& operator=(const SocketClient&) = delete;

    /// @brief Prepares the receive buffer; called once right after construction.
    void OnRegister();
    /// @brief `Close`, then drops the receive buffer.
    void OnRemove();
    /// @brief True while a connection is up.
    bool IsConnected() const;
    /// @brief Resolves `host` (blocking) and starts connecting; completion posts 101 or 103.
    void ConnectServer(const std::string& host, std::int32_t port);
    /// @brief The same as `ConnectServer`.
    void SendConnect(const std::string& domainName, std::int32_t port);
    /// @brief Closes, then connects again to the last address; completion posts 104 or 102.
    void ReConnectServer();
    /// @brief Sends the whole frame held by `buffer`, then closes `buffer`.
    void SendMessage(ByteBuffer& buffer);
    /// @brief Sends the bytes as they are (102 when there is no connection).
    void WriteMessage(std::vector<std::uint8_t> message);
    /// @brief The same as `WriteMessage`.
    void SessionSend(std::vector<std::uint8_t> bytes);
    /// @brief Shuts the connection (or a connect still under way) down, without an event. A loss
    /// report closes only a connection that is up: a connect under way goes on.
    void Close();
    /// @brief Logs the read buffer at error level as uppercase hexadecimal.
    void PrintBytes();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::net
