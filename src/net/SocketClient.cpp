// Socket client on standalone Asio: one background thread runs every completion; all socket
// calls, from either thread, are made under the client lock so they never overlap.
#include "net/SocketClient.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <array>
#include <asio.hpp>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "net/EProtocolType.h"
#include "net/FrameCutter.h"
#include "net/SocketErrors.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunTape.h"

namespace vantrel::net {
namespace {

using Tcp = asio::ip::tcp;

// Send and receive time-outs of the connection, in milliseconds.
constexpr int kTimeoutMs = 1000;

/// One connection attempt and, once it is up, the connection itself.
struct Connection {
    explicit Connection(asio::io_context& io) : socket(io) {}

    Tcp::socket socket;
    std::vector<Tcp::endpoint> endpoints;  // addresses of one family, tried in order
    // Selects the reported ids: success gives 104 instead of 101, failure 102 instead of 103.
    bool reconnect = false;
    // False while an attempt is still running; sends are refused then, and a loss report leaves
    // the attempt alone.
    bool connected = false;
    // Frames handed over by sends, written one after another so that they never interleave.
    std::deque<std::vector<std::uint8_t>> writes;
    // Goes back to 0 whenever the front frame is removed, so it refers to the current front only.
    std::size_t written = 0;  // bytes of writes.front() already sent
};

// Splits the time-out into whole seconds and a microsecond rest: 1000 ms gives 1 s and 0 us, 1500
// ms would give 1 s and 500000 us.
void SetTimeout(Tcp::socket& socket, int option) {
    timeval tv{};
    tv.tv_sec = kTimeoutMs / 1000;
    tv.tv_usec = static_cast<suseconds_t>(kTimeoutMs % 1000) * 1000;
    ::setsockopt(socket.native_handle(), SOL_SOCKET, option, &tv, sizeof tv);
}

/// An event or a background thread's log line, held for the start of the next frame.
struct Held {
    NetworkEvent event;
    std::optional<engine::LogLevel> level;  // set for a log line
    std::string text;
};

enum HeldKind : std::uint8_t { kHeldEvent = 0, kHeldLog = 1 };

std::string Encode(const Held& held) {
    engine::TapeOut out;
    if (held.level) {
        out.Uint(kHeldLog).Uint(*held.level == engine::LogLevel::Error ? 1 : 0).Bytes(held.text);
        return out.str();
    }
    const NetworkEvent& e = held.event;
    out.Uint(kHeldEvent).Int(e.id).Uint(e.received ? 1 : 0).Uint(e.payload ? 1 : 0);
    out.Bytes(e.received ? e.Body()
                         : (e.payload ? e.payload->Data() : std::span<const std::uint8_t>()));
    return out.str();
}

Held Decode(const std::string& bytes) {
    engine::TapeIn in(bytes);
    Held held;
    if (in.Uint() == kHeldLog) {
        held.level = in.Uint() == 1 ? engine::LogLevel::Error : engine::LogLevel::Info;
        held.text = in.Bytes();
        return held;
    }
    NetworkEvent& e = held.event;
    e.id = static_cast<std::int32_t>(in.Int());
    e.received = in.Uint() == 1;
    const bool payload = in.Uint() == 1;
    const std::string body = in.Bytes();
    const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(body.data()),
                                             body.size());
    if (e.received) {
        e.block = std::make_shared<const std::vector<std::uint8_t>>(view.begin(), view.end());
        e.size = body.size();
    } else if (payload) {
        e.payload = std::make_shared<ByteBuffer>();
        e.payload->WriteBytesWithoutLen(view);
    }
    return held;
}

}  // namespace

struct SocketClient::Impl {
    Impl(EventSink s, const BodyLimit& limit)
        : sink(std::move(s)),
          maxBody(limit),
          releaseHook(engine::Engine::Instance().AddHook(engine::FramePhase::FrameStart,
                                                         [this] { ReleaseHeld(); })),
          tapePrefix(TapePrefix()),
          work(asio::make_work_guard(io)),
          thread([this] { io.run(); }) {}

    ~Impl() {
        engine::Engine::Instance().RemoveHook(releaseHook);
        Close();
        work.reset();
        io.stop();
        thread.join();
    }

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // A client made while a run is recorded or replayed takes part in it under a number of its
    // own; one made before stays live.
    static std::string TapePrefix() {
        engine::RunTape* tape = engine::RunTape::active();
        return tape != nullptr ? engine::TapeOut().Uint(tape->NextNumber()).str() : std::string();
    }

    // The run's tape, if one is in use now and the client takes part in it.
    engine::RunTape* Tape() const {
        return tapePrefix.empty() ? nullptr : engine::RunTape::active();
    }

    bool replaying() const {
        const engine::RunTape* tape = Tape();
        return tape != nullptr && tape->mode() == engine::RunTape::Mode::Replay;
    }

    void Post(EProtocolType id, std::shared_ptr<ByteBuffer> buffer) {
        Emit({static_cast<std::int32_t>(id), std::move(buffer), nullptr, 0, 0, false});
    }

    // On a recorded run, what the connection reports waits for the start of the next frame and
    // goes on the tape there, so that a replay hands it over in the same frame; a replay takes
    // it from the tape only.
    void Emit(NetworkEvent event) {
        if (Tape() == nullptr) {
            sink(std::move(event));
            return;
        }
        Hold({std::move(event), std::nullopt, {}});
    }

    // A log line of a background thread, which a recorded run writes at a frame's start.
    void Report(engine::LogLevel level, const std::string& text) {
        if (Tape() == nullptr) {
            engine::Log::Write(level, text);
            return;
        }
        Hold({{}, level, text});
    }

    void Hold(Held held) {
        if (replaying()) {
            return;
        }
        const std::lock_guard lock(heldLock);
        this->held.push_back(std::move(held));
    }

    void ReleaseHeld() {
        engine::RunTape* tape = Tape();
        std::vector<Held> due;
        if (replaying()) {
            while (const auto entry = tape->Due(engine::TapeChannel::Socket, tapePrefix)) {
                due.push_back(Decode(*entry));
            }
        } else {
            const std::lock_guard lock(heldLock);
            due.swap(held);
            for (const Held& h : due) {
                if (tape != nullptr) {
                    tape->Put(engine::TapeChannel::Socket, tapePrefix + Encode(h));
                }
            }
        }
        for (Held& h : due) {
            if (h.level) {
                engine::Log::Write(*h.level, h.text);
            } else {
                sink(std::move(h.event));
            }
        }
    }

    // Whether a connection is up, as the main thread sees it; a replay answers as the recorded
    // run did.
    bool Connected() {
        engine::RunTape* tape = Tape();
        if (replaying()) {
            const auto recorded = tape->Next(engine::TapeChannel::SocketState, tapePrefix);
            return recorded && *recorded == "1";
        }
        const bool up = IsUp();
        if (tape != nullptr) {
            tape->Put(engine::TapeChannel::SocketState, tapePrefix + (up ? "1" : "0"));
        }
        return up;
    }

    // A loss report closes the connection when it is up; a client that is still connecting is
    // left in place, so that its completion (101 or 103) still follows.
    void OnDisconnected(DisType dis, const std::string& msg) {
        {
            const std::lock_guard lock(clientLock);
            // Only a connected client is closed here, so a failed attempt has to be closed by the
            // caller before it reports.
            if (client && client->connected) {
                Close();
            }
        }
        auto buffer = std::make_shared<ByteBuffer>();
        // The text goes in as a length-prefixed string; the manager skips that length field when
        // it reads the reason of a 102 event.
        buffer->WriteUTF(msg);
        Post(dis == DisType::Exception ? EProtocolType::Exception : EProtocolType::ConnectFailed,
             std::move(buffer));
    }

    // Dropping client is what makes outstanding completions stale. They still own the Connection
    // through their captured pointer, so the socket and the frames being written outlive this
    // call. Closing twice is harmless, as an empty client is skipped.
    void Close() {
        const std::lock_guard lock(clientLock);
        if (client) {
            asio::error_code ignored;
            client->socket.close(ignored);
            client->connected = false;
            client.reset();
        }
    }

    void Connect(const std::string& host, std::int32_t port, bool reconnect) {
        // A connection still open is dropped so that its reads cannot mix with the new one.
        Close();
        if (replaying()) {
            // The outcome is on the tape.
            const std::lock_guard lock(clientLock);
            lastConnectedHost = host;
            lastConnectedPort = port;
            return;
        }
        const DisType failure = reconnect ? DisType::Exception : DisType::Disconnect;
        std::vector<Tcp::endpoint> endpoints;
        try {
            if (port < 0 || port > 65535) {
                throw std::invalid_argument("invalid port:" + std::to_string(port));
            }
            Tcp::resolver resolver(io);
            for (const auto& entry :
                 resolver.resolve(host, std::to_string(port), Tcp::resolver::numeric_service)) {
                endpoints.push_back(entry.endpoint());
            }
        } catch (const std::system_error& e) {
            OnDisconnected(failure, e.code().message());
            return;
        } catch (const std::exception& e) {
            OnDisconnected(failure, e.what());
            return;
        }
        if (endpoints.empty()) {
            Report(engine::LogLevel::Error, "host invalid");
            return;
        }
        // The first address decides between IPv6 and IPv4.
        const Tcp family = endpoints.front().protocol();
        std::erase_if(endpoints, [&](const Tcp::endpoint& e) { return e.protocol() != family; });

        const std::lock_guard lock(clientLock);
        try {
            auto conn = std::make_shared<Connection>(io);
            conn->endpoints = std::move(endpoints);
            conn->reconnect = reconnect;
            lastConnectedHost = host;
            lastConnectedPort = port;
            client = conn;
            StartConnect(conn, 0);
        } catch (const std::system_error& e) {
            Close();
            OnDisconnected(failure, e.code().message());
        } catch (const std::exception& e) {
            Close();
            OnDisconnected(failure, e.what());
        }
    }

    // A socket that failed to connect cannot simply be used for the next address. Closing it first
    // lets async_connect open a new one with the protocol of that endpoint.
    void StartConnect(const std::shared_ptr<Connection>& conn, std::size_t index) {
        asio::error_code ignored;
        conn->socket.close(ignored);
        conn->socket.async_connect(
            conn->endpoints[index],
            [this, conn, index](const asio::error_code& ec) { OnConnect(conn, index, ec); });
    }

    void OnConnect(const std::shared_ptr<Connection>& conn, std::size_t index,
                   const asio::error_code& ec) {
        const std::lock_guard lock(clientLock);
        if (client != conn) {
            return;  // closed or replaced meanwhile
        }
        if (ec) {
            // With three addresses, failures at index 0 and 1 move on to the next one silently;
            // only a failure at index 2 is reported.
            if (index + 1 < conn->endpoints.size()) {
                StartConnect(conn, index + 1);
                return;
            }
            Close();
            OnDisconnected(conn->reconnect ? DisType::Exception : DisType::Disconnect,
                           SocketErrorText(ec));
            return;
        }
        asio::error_code ignored;
        conn->socket.set_option(Tcp::no_delay(true), ignored);
        SetTimeout(conn->socket, SO_SNDTIMEO);
        SetTimeout(conn->socket, SO_RCVTIMEO);
        conn->connected = true;
        // Bytes of a frame left over from an earlier connection belong to no frame of this one.
        memStream.Clear();
        // Posted before the first read is started, so the connect event is queued ahead of every
        // message of this connection.
        Post(conn->reconnect ? EProtocolType::Reconnect : EProtocolType::Connect,
             std::make_shared<ByteBuffer>());
        StartRead(conn);
    }

    // One read is outstanding at a time: the next starts only after OnRead has copied the bodies
    // out, because all reads fill the same byteBuffer.
    void StartRead(const std::shared_ptr<Connection>& conn) {
        conn->socket.async_read_some(
            asio::buffer(byteBuffer),
            [this, conn](const asio::error_code& ec, std::size_t n) { OnRead(conn, ec, n); });
    }

    void OnRead(const std::shared_ptr<Connection>& conn, const asio::error_code& ec,
                std::size_t n) {
        const std::lock_guard lock(clientLock);
        if (client != conn || !conn->connected) {
            return;
        }
        if (ec == asio::error::eof || (!ec && n < 1)) {
            OnDisconnected(DisType::Exception, "10101");
            return;
        }
        if (ec) {
            Fail(ec.message());
            return;
        }
        // The bodies of one read share one block; they are posted once it is complete, before
        // a bad frame behind them is reported.
        auto block = std::make_shared<std::vector<std::uint8_t>>();
        bodies.clear();
        std::optional<std::string> failure;
        try {
            memStream.OnReceive({byteBuffer.data(), n}, maxBody.load(std::memory_order_relaxed),
                                [&](std::span<const std::uint8_t> body) {
                                    bodies.emplace_back(block->size(), body.size());
                                    block->insert(block->end(), body.begin(), body.end());
                                });
        } catch (const std::exception& e) {
            failure = e.what();
        }
        std::shared_ptr<const std::vector<std::uint8_t>> shared = std::move(block);
        for (const auto& [offset, size] : bodies) {
            Emit({kReceivedMessage, nullptr, shared, offset, size, true});
        }
        if (failure) {
            Fail(*failure);
            return;
        }
        byteBuffer.fill(0);
        StartRead(conn);
    }

    void Fail(const std::string& message) {
        Report(engine::LogLevel::Info, message);
        OnDisconnected(DisType::Exception, message);
    }

    void Write(std::vector<std::uint8_t> message) {
        // On a recorded or replayed run the answer to "connected?" is the tape's: it is asked
        // once, and a connection lost since then has its loss report on the way.
        const bool taped = Tape() != nullptr;
        if (taped && !Connected()) {
            NotConnected();
            return;
        }
        if (replaying()) {
            return;  // nobody listens
        }
        const std::lock_guard lock(clientLock);
        if (client && client->connected) {
            client->writes.push_back(std::move(message));
            if (client->writes.size() == 1) {
                StartWrite(client);
            }
        } else if (!taped) {
            NotConnected();
        }
    }

    void NotConnected() {
        engine::Log::Error("client.connected----->>false");
        OnDisconnected(DisType::Exception, "client.Connected is false");
    }

    bool IsUp() const {
        const std::lock_guard lock(clientLock);
        return client && client->connected;
    }

    // The frame's bytes must stay put until the completion runs; appending to a deque does not
    // move its existing elements, so further sends may queue behind it.
    void StartWrite(const std::shared_ptr<Connection>& conn) {
        const auto& frame = conn->writes.front();
        conn->socket.async_write_some(
            asio::buffer(frame.data() + conn->written, frame.size() - conn->written),
            [this, conn](const asio::error_code& ec, std::size_t n) { OnWrite(conn, ec, n); });
    }

    void OnWrite(const std::shared_ptr<Connection>& conn, const asio::error_code& ec,
                 std::size_t n) {
        const std::lock_guard lock(clientLock);
        if (client != conn) {
            return;
        }
        if (ec) {
            // The rest of a half-written frame cannot be framed again: drop what is pending.
            Report(engine::LogLevel::Error, "OnWrite--->>>" + ec.message());
            conn->writes.clear();
            conn->written = 0;
            return;
        }
        conn->written += n;
        if (conn->written == conn->writes.front().size()) {
            conn->writes.pop_front();
            conn->written = 0;
        }
        if (!conn->writes.empty()) {
            StartWrite(conn);
        }
    }

    EventSink sink;
    const BodyLimit& maxBody;
    int releaseHook;         // hands over what was held for the start of a frame
    std::string tapePrefix;  // the client's number on the run's tape; empty: live
    std::mutex heldLock;
    std::vector<Held> held;  // guarded by heldLock
    asio::io_context io;
    // Keeps io.run() from returning while no operation is pending, for example before the first
    // connect.
    asio::executor_work_guard<asio::io_context::executor_type> work;
    // Recursive because methods that hold it call others that take it again, as OnRead does
    // through OnDisconnected and Close.
    mutable std::recursive_mutex clientLock;
    std::shared_ptr<Connection> client;                       // guarded by clientLock
    FrameCutter memStream;                                    // read processing only
    std::vector<std::pair<std::size_t, std::size_t>> bodies;  // of one read: offset, size
    std::array<std::uint8_t, MAX_READ> byteBuffer{};
    std::string lastConnectedHost;
    std::int32_t lastConnectedPort = 0;
    std::thread thread;  // last: starts once everything it uses exists
};

SocketClient::SocketClient(EventSink sink, const BodyLimit& maxBody)
    : impl_(std::make_unique<Impl>(std::move(sink), maxBody)) {}

// Defined here, where Impl is a complete type, as the unique_ptr needs for deleting it.
SocketClient::~SocketClient() = default;

void SocketClient::OnRegister() {
    const std::lock_guard lock(impl_->clientLock);
    impl_->memStream.Clear();
}

void SocketClient::OnRemove() {
    const std::lock_guard lock(impl_->clientLock);
    impl_->Close();
    impl_->memStream.Clear();
}

bool SocketClient::IsConnected() const {
    return impl_->Connected();
}

void SocketClient::ConnectServer(const std::string& host, std::int32_t port) {
    impl_->Connect(host, port, false);
}

void SocketClient::SendConnect(const std::string& domainName, std::int32_t port) {
    ConnectServer(domainName, port);
}

// The address is copied out under the lock, because Connect works on its arguments unlocked and
// later assigns them to these same fields.
void SocketClient::ReConnectServer() {
    impl_->Close();
    std::string host;
    std::int32_t port = 0;
    {
        const std::lock_guard lock(impl_->clientLock);
        host = impl_->lastConnectedHost;
        port = impl_->lastConnectedPort;
    }
    impl_->Connect(host, port, true);
}

void SocketClient::SendMessage(ByteBuffer& buffer) {
    WriteMessage(buffer.Release());
}

void SocketClient::WriteMessage(std::vector<std::uint8_t> message) {
    impl_->Write(std::move(message));
}

void SocketClient::SessionSend(std::vector<std::uint8_t> bytes) {
    WriteMessage(std::move(bytes));
}

void SocketClient::Close() {
    impl_->Close();
}

void SocketClient::PrintBytes() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(MAX_READ * 2);
    const std::lock_guard lock(impl_->clientLock);
    // Prints the whole array, not just the bytes last received; each byte becomes two digits, high
    // half first, so 0x2F gives 2F.
    for (const std::uint8_t b : impl_->byteBuffer) {
        text.push_back(kHex[b >> 4]);
        text.push_back(kHex[b & 0xF]);
    }
    engine::Log::Error(text);
}

}  // namespace vantrel::net
