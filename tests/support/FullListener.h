// A loopback listener whose accept queue is already full, so that a further connect stays
// under way (its handshake is dropped and retried) until the client gives up on it.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace vantrel::test {

/// @brief A port on loopback where a new connection attempt is left unanswered.
class FullListener {
  public:
    FullListener() {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        (void)::bind(listener_, reinterpret_cast<sockaddr*>(&addr), len);
        (void)::listen(listener_, 0);
        (void)::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        (void)::connect(filler_, reinterpret_cast<sockaddr*>(&addr), len);  // fills the queue
    }
    ~FullListener() {
        ::close(filler_);
        ::close(listener_);
    }
    FullListener(const FullListener&) = delete;
    FullListener& operator=(const FullListener&) = delete;

    int port() const { return port_; }
    /// @brief "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    /// @brief Takes the queued connection off the queue: the next handshake attempt gets
    /// through.
    void MakeRoom() const { ::close(::accept(listener_, nullptr, nullptr)); }

  private:
    int listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int port_ = 0;
};

}  // namespace vantrel::test
