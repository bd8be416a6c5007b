// The test files' loopback game server.
#include "cli/LoopbackGameServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "cli/LoopbackListener.h"
#include "net/ByteBuffer.h"
#include "platform/engine/Log.h"

namespace vantrel::cli {
namespace {

// The largest body the server takes, as large as the client's own limit allows.
constexpr std::size_t kMaxBody = 0x1FFFFFFF;
constexpr std::size_t kReadChunk = 8192;

}  // namespace

// port_ is declared before listener_, so it already holds its 0 when ListenOnLoopback writes the
// chosen port into it; declared the other way round, its own initialiser would overwrite that
// port.
LoopbackGameServer::LoopbackGameServer() : listener_(ListenOnLoopback(port_)) {
    if (listener_ < 0) {
        throw std::runtime_error("game server: cannot listen on the loopback interface");
    }
}

LoopbackGameServer::~LoopbackGameServer() {
    Close();
}

void LoopbackGameServer::Send(const std::vector<std::uint8_t>& body) {
    net::ByteBuffer frame;
    frame.WriteLength(static_cast<std::int32_t>(body.size()));
    std::vector<std::uint8_t> bytes = frame.ToBytes();
    bytes.insert(bytes.end(), body.begin(), body.end());
    if (listener_ < 0) {
        return;
    }
    // Without a connection the frame joins waiting_; the Service call below may already accept a
    // peer, which then takes it over.
    if (peers_.empty()) {
        waiting_.insert(waiting_.end(), bytes.begin(), bytes.end());
    }
    for (Peer& peer : peers_) {
        peer.unsent.insert(peer.unsent.end(), bytes.begin(), bytes.end());
    }
    Service();
}

void LoopbackGameServer::Close() {
    for (const Peer& peer : peers_) {
        ::close(peer.fd);
    }
    peers_.clear();
    if (listener_ >= 0) {
        ::close(listener_);
        // The value -1 is the closed state that Send and Service test, and it keeps a second
        // Close, such as the destructor's, from closing the descriptor again.
        listener_ = -1;
    }
}

void LoopbackGameServer::Service() {
    if (listener_ < 0) {
        return;
    }
    for (int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); fd >= 0;
         fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) {
        const int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // The exchange hands the waiting bytes to the first connection accepted and leaves
        // waiting_ empty, so another one accepted in the same loop starts with nothing queued.
        peers_.push_back(Peer{fd, {}, std::exchange(waiting_, {})});
    }
    for (Peer& peer : peers_) {
        // Reading comes first, so a peer found closed is already marked failed and WriteTo skips
        // it.
        ReadFrom(peer);
        WriteTo(peer);
    }
    // Failed peers go only after the loop, since erasing inside it would invalidate its iterators.
    // The predicate runs once per peer, so each descriptor is closed once.
    std::erase_if(peers_, [](const Peer& peer) {
        if (peer.failed) {
            ::close(peer.fd);
        }
        return peer.failed;
    });
}

void LoopbackGameServer::ReadFrom(Peer& peer) {
    std::array<std::uint8_t, kReadChunk> chunk{};
    for (;;) {
        const ssize_t n = ::recv(peer.fd, chunk.data(), chunk.size(), 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
            peer.failed = true;  // the game closed its side
            return;
        }
        // Nothing left to read, or an interrupted call: the connection stays, and the next Service
        // reads on.
        if (n < 0) {
            return;
        }
        try {
            peer.cutter.OnReceive(std::span(chunk.data(), static_cast<std::size_t>(n)), kMaxBody,
                                  [this](std::span<const std::uint8_t> body) {
                                      received_.emplace_back(body.begin(), body.end());
                                  });
        } catch (const std::runtime_error& e) {
            engine::Log::Error(std::string("game server: ") + e.what());
            peer.failed = true;
            return;
        }
    }
}

void LoopbackGameServer::WriteTo(Peer& peer) {
    while (!peer.unsent.empty() && !peer.failed) {
        const ssize_t n = ::send(peer.fd, peer.unsent.data(), peer.unsent.size(), MSG_NOSIGNAL);
        if (n < 0) {
            peer.failed = errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
            return;
        }
        // send may take only part of the queue: if it takes 6000 of 10000 bytes, the other 4000
        // move to the front and the loop offers them next, so the stream keeps its order.
        peer.unsent.erase(peer.unsent.begin(), peer.unsent.begin() + n);
    }
}

}  // namespace vantrel::cli
