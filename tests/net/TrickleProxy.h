// Test helper: a loopback proxy between one client and one server that passes the bytes on one
// at a time in both directions, so that every frame reaches the other side in one-byte reads.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <stdexcept>
#include <thread>

namespace vantrel::testing {

/// @brief Listens on an ephemeral loopback port; the first connection is joined to the server at
/// `targetPort`, each direction passed on by a thread of its own, one byte per send.
class TrickleProxy {
  public:
    explicit TrickleProxy(int targetPort) : targetPort_(targetPort) {
        sockaddr_in addr = Loopback(0);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("trickle proxy: cannot listen");
        }
        port_ = ntohs(addr.sin_port);
        joiner_ = std::thread([this] { Join(); });
    }

    ~TrickleProxy() {
        // Shutting the sockets down wakes every thread that still waits on one.
        ::shutdown(listener_, SHUT_RDWR);
        ::shutdown(client_, SHUT_RDWR);
        ::shutdown(server_, SHUT_RDWR);
        joiner_.join();
        ::close(listener_);
        ::close(client_);
        ::close(server_);
    }

    TrickleProxy(const TrickleProxy&) = delete;
    TrickleProxy& operator=(const TrickleProxy&) = delete;

    int port() const { return port_; }

  private:
    static sockaddr_in Loopback(int port) {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port));
        return addr;
    }

    static void NoDelay(int fd) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    }

    // Passes everything from `from` on to `to`, one byte per send, until either side ends.
    static void Pass(int from, int to) {
        std::array<std::uint8_t, 4096> chunk{};
        for (;;) {
            const ssize_t n = ::recv(from, chunk.data(), chunk.size(), 0);
            if (n <= 0) {
                break;
            }
            for (ssize_t i = 0; i < n; ++i) {
                if (::send(to, &chunk[static_cast<std::size_t>(i)], 1, MSG_NOSIGNAL) != 1) {
                    return;
                }
            }
        }
        ::shutdown(to, SHUT_WR);
    }

    void Join() {
        client_ = ::accept(listener_, nullptr, nullptr);
        if (client_ < 0) {
            return;
        }
        NoDelay(client_);
        const sockaddr_in target = Loopback(targetPort_);
        if (::connect(server_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
            return;
        }
        NoDelay(server_);
        const int client = client_;
        std::thread up([this, client] { Pass(client, server_); });
        Pass(server_, client);
        up.join();
    }

    int targetPort_;
    int listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    std::atomic<int> client_{-1};  // set by the joining thread
    int server_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int port_ = 0;
    std::thread joiner_;
};

}  // namespace vantrel::testing
