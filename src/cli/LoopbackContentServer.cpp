// The test files' loopback content server.
#include "cli/LoopbackContentServer.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "cli/LoopbackListener.h"
#include "platform/engine/WholeFile.h"
#include "update/ManifestWriter.h"

namespace vantrel::cli {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 4096;
// Requests are one line and a few headers: a client that sends more is not ours.
constexpr std::size_t kMaxRequestBytes = std::size_t{64} * 1024;
constexpr std::uintmax_t kMaxServedBytes = std::uintmax_t{1} << 30;

// The length is separate from the body so that a cut-short reply can announce more than it
// carries: 10 bytes announced, 5 sent.
std::string Reply(int status, const char* reason, const std::string& body, std::size_t length) {
    return "HTTP/1.1 " + std::to_string(status) + " " + reason +
           "\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" + body;
}

/// The request's path without its leading '/', or nothing when it is no plain GET of a path
/// inside the served folder.
std::optional<std::string> RequestedPath(const std::string& request) {
    if (!request.starts_with("GET /")) {
        return std::nullopt;
    }
    // Position 5 is just past "GET /", so the leading slash is dropped: "GET /res/files.txt?v=2
    // HTTP/1.1" gives "res/files.txt" once the query is cut off below.
    const std::size_t end = request.find(' ', 5);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::string path = request.substr(5, end - 5);
    if (const std::size_t query = path.find('?'); query != std::string::npos) {
        path.erase(query);
    }
    for (const auto& segment : fs::path(path)) {
        if (segment == ".." || segment == ".") {
            return std::nullopt;
        }
    }
    return path;
}

}  // namespace

LoopbackContentServer::LoopbackContentServer(const std::vector<std::string>& dirs,
                                             const std::string& version) {
    std::string pattern = (fs::temp_directory_path() / "vantrel-content-XXXXXX").string();
    // `mkdtemp` writes the real name over the X's, so it needs a buffer it can change. `root_` is
    // set only after it succeeds, so `Close` never tries to delete a folder that was not made.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("content server: cannot make a temporary folder");
    }
    root_ = pattern;
    int port = 0;
    // Listening comes before publishing because the manifest contains the base URL, and that needs
    // the port.
    listener_ = ListenOnLoopback(port);
    if (listener_ < 0) {
        // A constructor that throws does not get its destructor run, so the folder and socket are
        // released by hand here and in the catch below.
        Close();
        throw std::runtime_error("content server: cannot listen on the loopback interface");
    }
    const std::string base = "http://127.0.0.1:" + std::to_string(port);
    url_ = base + "/update_control.txt";
    const fs::path res = fs::path(root_) / "res";
    try {
        fs::create_directories(res);
        for (const std::string& dir : dirs) {
            fs::copy(dir, res, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        update::WriteManifest({res, version.empty() ? std::nullopt : std::optional(version),
                               fs::path(root_) / "update_control.txt", base + "/res",
                               "https://example.invalid/new-version"});
    } catch (const std::exception& e) {
        Close();
        throw std::runtime_error(std::string("content server: ") + e.what());
    }
}

LoopbackContentServer::~LoopbackContentServer() {
    Close();
}

// `path` must be written as `RequestedPath` returns it, with no leading slash or query. Faults
// queue up per path across calls, and each request takes one from the front.
void LoopbackContentServer::Fail(const std::string& path, Fault fault, int times) {
    for (int i = 0; i < times; ++i) {
        faults_[path].push_back(fault);
    }
}

// Each part resets its own state, so a second call, such as the destructor's after an explicit
// `Close`, does nothing. The error code keeps a failed delete from throwing out of the destructor.
void LoopbackContentServer::Close() {
    for (const Client& client : clients_) {
        ::close(client.fd);
    }
    clients_.clear();
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
    }
    if (!root_.empty()) {
        std::error_code ec;
        fs::remove_all(root_, ec);
        root_.clear();
    }
}

// Takes every connection as far as its socket allows and returns without waiting. What is half
// read or half sent stays in its `Client` for the next call.
void LoopbackContentServer::Service() {
    if (listener_ < 0) {
        return;
    }
    // Runs until `accept4` fails, so the listener has to be non-blocking; otherwise the frame
    // would hang here once no connection is waiting.
    for (int fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); fd >= 0;
         fd = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) {
        clients_.push_back(Client{fd, {}, {}});
    }
    std::array<char, kReadChunk> chunk{};
    for (Client& client : clients_) {
        while (!client.answered) {
            const ssize_t n = ::recv(client.fd, chunk.data(), chunk.size(), 0);
            if (n <= 0) {
                // Zero means the client closed its side. EAGAIN only means that nothing more has
                // come yet, so the client is kept for the next call.
                client.done = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
                break;
            }
            client.request.append(chunk.data(), static_cast<std::size_t>(n));
            // The whole request is searched, not just the new chunk, because the blank line that
            // ends the headers may be split between two reads. An oversized request is answered
            // with what has come so far.
            if (client.request.find("\r\n\r\n") != std::string::npos ||
                client.request.size() > kMaxRequestBytes) {
                Answer(client);
            }
        }
        while (client.answered && !client.stalled && !client.reply.empty()) {
            // Without MSG_NOSIGNAL, sending to a client that has hung up would raise SIGPIPE and
            // by default end the process. `send` may take only part of the reply; the rest stays
            // for the next round.
            const ssize_t n =
                ::send(client.fd, client.reply.data(), client.reply.size(), MSG_NOSIGNAL);
            if (n < 0) {
                client.done = errno != EAGAIN && errno != EWOULDBLOCK;
                break;
            }
            client.reply.erase(0, static_cast<std::size_t>(n));
        }
        // A stalled client is never marked done once answered, so its connection stays open until
        // `Close`.
        if (client.answered && !client.stalled && client.reply.empty()) {
            client.done = true;
        }
    }
    // Removal waits for its own pass, since erasing inside the loop above would invalidate its
    // iterators. Each socket is closed just as its entry is dropped.
    std::erase_if(clients_, [](const Client& client) {
        if (client.done) {
            ::close(client.fd);
        }
        return client.done;
    });
}

void LoopbackContentServer::Answer(Client& client) {
    client.answered = true;
    const std::optional<std::string> path = RequestedPath(client.request);
    if (!path) {
        client.reply = Reply(400, "Bad Request", "", 0);
        return;
    }
    // Noted before the file is looked up, so `requests()` also lists paths that end in 404, but
    // not requests refused with 400.
    requests_.push_back(*path);
    std::optional<Fault> fault;
    if (auto it = faults_.find(*path); it != faults_.end() && !it->second.empty()) {
        // One request uses up one fault. With Stall and then NotFound queued, the first request
        // hangs, the second gets 404 and the third is served normally.
        fault = it->second.front();
        it->second.erase(it->second.begin());
    }
    std::string body;
    try {
        body = engine::ReadWholeFile(fs::path(root_) / *path, kMaxServedBytes);
    } catch (const fs::filesystem_error&) {
        // A file that cannot be read replaces whatever fault was queued, even a stall, and that
        // queued fault is still spent.
        fault = Fault::NotFound;
    }
    if (fault == Fault::NotFound) {
        client.reply = Reply(404, "Not Found", "", 0);
    } else if (fault == Fault::Stall) {
        client.stalled = true;
    } else if (fault == Fault::Truncated) {
        // The full length is announced, half the bytes come, then the connection closes.
        client.reply = Reply(200, "OK", body.substr(0, body.size() / 2), body.size());
    } else {
        client.reply = Reply(200, "OK", body, body.size());
    }
}

}  // namespace vantrel::cli
