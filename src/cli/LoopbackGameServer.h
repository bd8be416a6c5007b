// A game server for test files: listens on a free loopback port, speaks the connection's
// framing (a length field before each body) and keeps what it received. It has no thread of
// its own: the test host services it around every frame, so that what a test sees follows the
// frames it runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/FrameCutter.h"

namespace vantrel::cli {

/// @brief One listening socket and the connections it accepted (main thread only).
class LoopbackGameServer {
  public:
    /// @brief Listens on 127.0.0.1 at a port the system picks; throws std::runtime_error when it
    /// cannot.
    LoopbackGameServer();
    ~LoopbackGameServer();
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    LoopbackGameServer& operator=(const LoopbackGameServer&) = delete;

    const std::string& host() const { return host_; }
    int port() const { return port_; }

    /// @brief Frames `body` and sends it to every connection (queued until one is accepted).
    void Send(const std::vector<std::uint8_t>& body);
    /// @brief The bodies received so far, oldest first.
    const std::vector<std::string>& received() const { return received_; }
    /// @brief Closes the connections and stops listening; later sends are dropped.
    void Close();
    /// @brief Accepts waiting connections, reads what arrived and writes what is queued.
    void Service();

  private:
    struct Peer {
        int fd;
        net::FrameCutter cutter;
        std::vector<std::uint8_t> unsent;
        bool failed = false;
    };
    void ReadFrom(Peer& peer);
    static void WriteTo(Peer& peer);

    std::string host_ = "127.0.0.1";
    int port_ = 0;
    int listener_ = -1;
    std::vector<Peer> peers_;
    std::vector<std::uint8_t> waiting_;  // sent before any connection came
    std::vector<std::string> received_;
};

}  // namespace vantrel::cli
