// Test helpers: a blocking TCP server on 127.0.0.1 driven step by step from the test's thread,
// and a recorder of the socket client's events that waits for them with a deadline.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/NetworkEvent.h"

namespace vantrel::testing {

using Bytes = std::vector<std::uint8_t>;

/// How long any wait of a test may take before it counts as failed.
constexpr int kDeadlineMs = 5000;

/// @brief One listening socket on an ephemeral loopback port and the connections it accepts.
class LoopbackServer {
  public:
    LoopbackServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::listen(listener_, 4) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("loopback server: cannot listen");
        }
        port_ = ntohs(addr.sin_port);
    }
    ~LoopbackServer() {
        CloseClient();
        ::close(listener_);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }

    /// @brief Accepts the next connection (the previous one is closed first).
    bool Accept() {
        CloseClient();
        if (!Wait(listener_)) {
            return false;
        }
        client_ = ::accept(listener_, nullptr, nullptr);
        const int one = 1;
        ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        return client_ >= 0;
    }

    void Send(const Bytes& bytes) const {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n =
                ::send(client_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
            if (n <= 0) {
                throw std::runtime_error("loopback server: send failed");
            }
            done += static_cast<std::size_t>(n);
        }
    }

    /// @brief Reads exactly `count` bytes (fewer when the peer closes or the deadline passes).
    Bytes Receive(std::size_t count) const {
        Bytes out(count);
        std::size_t done = 0;
        while (done < count && Wait(client_)) {
            const ssize_t n = ::recv(client_, out.data() + done, count - done, 0);
            if (n <= 0) {
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        out.resize(done);
        return out;
    }

    /// @brief True when the peer has closed its side within the deadline (an end of stream, or
    /// a reset when it closed with unread bytes).
    bool PeerClosed() const {
        std::uint8_t b = 0;
        return Wait(client_) && ::recv(client_, &b, 1, 0) <= 0;
    }

    /// @brief Closes the connection with a reset instead of an end of stream.
    void ResetClient() {
        const linger hard{1, 0};
        ::setsockopt(client_, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
        CloseClient();
    }

    void CloseClient() {
        if (client_ >= 0) {
            ::close(client_);
            client_ = -1;
        }
    }

  private:
    static bool Wait(int fd) {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, kDeadlineMs) == 1;
    }

    int listener_ = -1;
    int client_ = -1;
    int port_ = 0;
};

/// @brief A loopback port that refuses connections: bound without listening, so that no other
/// test (in this process or another) can be given it while this object lives.
class RefusingPort {
  public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            throw std::runtime_error("refusing port: cannot bind");
        }
        port_ = ntohs(addr.sin_port);
    }
    ~RefusingPort() { ::close(fd_); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;

    int port() const { return port_; }

  private:
    int fd_ = -1;
    int port_ = 0;
};

/// @brief One event as posted by the socket client: id and payload bytes.
struct RecordedEvent {
    std::int32_t id = 0;
    Bytes payload;
    bool reader = false;  // a received message, or a read buffer

    /// @brief The reason text of a 102/103 payload.
    std::string Reason() const {
        net::ByteBuffer b(payload);
        return b.ReadUTF().value_or("(null)");
    }
};

/// @brief Collects events from any thread; `WaitFor` blocks until enough have arrived.
class EventRecorder {
  public:
    void Add(const net::NetworkEvent& event) {
        RecordedEvent e;
        e.id = event.id;
        if (event.received) {
            const auto body = event.Body();
            e.payload.assign(body.begin(), body.end());
            e.reader = true;
        } else if (event.payload) {
            const auto data = event.payload->Data();
            e.payload.assign(data.begin(), data.end());
            e.reader = event.payload->IsReader();
        }
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(e));
        changed_.notify_all();
    }

    /// @brief The events once at least `count` arrived (or all there are at the deadline).
    std::vector<RecordedEvent> WaitFor(std::size_t count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, std::chrono::milliseconds(kDeadlineMs),
                          [&] { return events_.size() >= count; });
        return events_;
    }

    std::vector<RecordedEvent> Events() {
        const std::lock_guard lock(mutex_);
        return events_;
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<RecordedEvent> events_;
};

}  // namespace vantrel::testing
