// The loopback HTTP test server: accept loop, request parsing and the configured replies.
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vantrel::test {
namespace {

// Serves prepared HTTP replies on the loopback interface and records the requests it could read,
// so that clients can be tested against delays, cut bodies and stalls. One acceptor thread gives
// each connection its own worker, which runs Serve: read the request, pick the reply, send it,
// close. The mutex guards the routes, mounts, request list, worker list, stop flag and release
// generation. Waiting workers sleep on one condition variable, which ReleaseStalls and the
// destructor notify.
constexpr std::size_t kMaxHeader = 64 * 1024;

std::string Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

bool SendAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has gone away into an error return; otherwise SIGPIPE could end the test program.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string Lower(std::string s) {
    // tolower is undefined for negative values, so the characters are passed as unsigned char.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    const auto e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Reads one request; false when the peer closed or sent something unreadable.
bool ReadRequest(int fd, HttpRequest& req) {
    std::string data;
    char buf[4096];
    std::size_t headerEnd = std::string::npos;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // The size is checked before appending, so the data can pass the limit by up to one
        // buffer. A receive timeout set by Serve also ends here.
        if (n <= 0 || data.size() > kMaxHeader) {
            return false;
        }
        data.append(buf, static_cast<std::size_t>(n));
    }
    std::istringstream head(data.substr(0, headerEnd));
    std::string line;
    std::getline(head, line);
    std::istringstream first(line);
    first >> req.method >> req.path;
    while (std::getline(head, line)) {
        const auto colon = line.find(':');
        if (colon != std::string::npos) {
            // Trim removes the carriage return that getline leaves. Names are stored in lower case
            // so that lookups do not depend on the client's spelling, and a repeated header keeps
            // its last value. Only the first colon splits, so a value like localhost:80 stays
            // whole.
            req.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
    }
    // The last read may already have brought part of the body, so that part is kept and only the
    // rest is awaited below. Without a content-length nothing more is read.
    req.body = data.substr(headerEnd + 4);
    std::size_t length = 0;
    if (auto it = req.headers.find("content-length"); it != req.headers.end()) {
        length = static_cast<std::size_t>(std::stoull(it->second));
    }
    while (req.body.size() < length) {
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) {
            return false;
        }
        req.body.append(buf, static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

HttpTestServer::HttpTestServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then writes the chosen one into addr,
    // so port_ can only be read after that call.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("HttpTestServer: cannot listen on loopback");
    }
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket is listening; a throw above leaves no thread behind.
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

HttpTestServer::~HttpTestServer() {
    {
        // Setting the flag under the lock keeps a worker from missing the wake-up between testing
        // its condition and falling asleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    released_.notify_all();
    ::shutdown(listenFd_, SHUT_RDWR);
    // The shutdown above makes a blocked accept return. The socket is closed only after the join,
    // while nobody can still be using its number.
    acceptor_.join();
    ::close(listenFd_);
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are taken out under the lock but joined without it, because workers need the
        // mutex to leave their waits. With the acceptor gone, no new ones can appear.
        workers.swap(workers_);
    }
    for (auto& t : workers) {
        t.join();
    }
}

std::string HttpTestServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void HttpTestServer::Route(const std::string& path, HttpResponse response) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier reply for the same path and serves any number of requests.
    routes_[path] = std::move(response);
}

void HttpTestServer::RouteOnce(const std::string& path, HttpResponse response) {
    std::lock_guard lock(mutex_);
    // Queued replies are used up in order, one per request, before the lasting route for that path
    // applies.
    once_[path].push_back(std::move(response));
}

void HttpTestServer::Mount(const std::string& prefix, const std::string& directory) {
    std::lock_guard lock(mutex_);
    mounts_.emplace_back(prefix, directory);
}

void HttpTestServer::ReleaseStalls() {
    {
        std::lock_guard lock(mutex_);
        // A counter rather than a flag: it frees the replies picked so far, while requests that
        // arrive later stall again.
        ++releaseGeneration_;
    }
    released_.notify_all();
}

std::vector<HttpRequest> HttpTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::vector<std::string> HttpTestServer::paths() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(requests_.size());
    for (const HttpRequest& r : requests_) {
        out.push_back(r.path);
    }
    return out;
}

std::size_t HttpTestServer::CountRequests(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // Compares the recorded path with its query, so "/a?v=2" does not count for "/a", although
    // Lookup serves both alike.
    return static_cast<std::size_t>(std::count_if(
        requests_.begin(), requests_.end(), [&](const HttpRequest& r) { return r.path == path; }));
}

int HttpTestServer::UnusedPort() {
    // Bind a port, then free it: nothing listens there for the rest of the test.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

void HttpTestServer::AcceptLoop() {
    for (;;) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            return;  // shut down
        }
        std::lock_guard lock(mutex_);
        // A connection accepted while the server is stopping is closed at once, so no worker
        // starts after the flag is set.
        if (stopping_) {
            ::close(fd);
            return;
        }
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

// Serve calls this with the mutex held, so it must not lock again. Queued replies come first, then
// routes, then mounts in the order they were added, and last a 404.
HttpResponse HttpTestServer::Lookup(const std::string& path) {
    // Drops the query: "/a?v=2" becomes "/a". Without a question mark find returns npos and the
    // whole path is kept.
    const std::string plain = path.substr(0, path.find('?'));
    if (auto it = once_.find(plain); it != once_.end() && !it->second.empty()) {
        HttpResponse r = std::move(it->second.front());
        it->second.pop_front();
        return r;
    }
    if (auto it = routes_.find(plain); it != routes_.end()) {
        return it->second;
    }
    for (const auto& [prefix, dir] : mounts_) {
        // The first test means "starts with prefix". A path containing ".." is not looked up in
        // the mounts and ends as a 404. With "/files/" mounted on d, "/files/a.txt" opens d/a.txt;
        // if that cannot be opened, the next mount is tried.
        if (plain.rfind(prefix, 0) == 0 && plain.find("..") == std::string::npos) {
            std::ifstream in(dir + "/" + plain.substr(prefix.size()), std::ios::binary);
            if (in) {
                std::ostringstream body;
                body << in.rdbuf();
                HttpResponse r;
                r.body = body.str();
                return r;
            }
        }
    }
    HttpResponse missing;
    missing.status = 404;
    missing.body = "not found";
    return missing;
}

void HttpTestServer::SendEndless(int fd, const HttpResponse& r) {
    // A client that stops reading without closing must not keep the server from ending.
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    const std::size_t chunk = r.chunkSize > 0 ? r.chunkSize : r.body.size();
    std::size_t at = 0;
    for (bool ok = !r.body.empty(); ok;) {
        {
            std::unique_lock lock(mutex_);
            if (released_.wait_for(lock, r.chunkDelay, [&] { return stopping_; })) {
                return;
            }
        }
        const std::size_t n = std::min(chunk, r.body.size() - at);
        ok = SendAll(fd, r.body.data() + at, n);
        at = (at + n) % r.body.size();
    }
}

void HttpTestServer::Serve(int fd) {
    timeval timeout{5, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    HttpRequest req;
    if (!ReadRequest(fd, req)) {
        ::close(fd);
        return;
    }
    HttpResponse r;
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(req);
        r = Lookup(req.path);
        generation = releaseGeneration_;
    }
    if (r.replyDelay.count() > 0) {
        std::unique_lock lock(mutex_);
        if (released_.wait_for(lock, r.replyDelay, [&] { return stopping_; })) {
            ::close(fd);
            return;
        }
    }
    if (r.silent) {
        std::unique_lock lock(mutex_);
        released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
        ::close(fd);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(r.status) + " " + Reason(r.status) + "\r\n";
    if (!r.omitLength && !r.endless) {
        head += "Content-Length: " + std::to_string(r.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : r.headers) {
        head += name + ": " + value + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    bool ok = SendAll(fd, head.data(), head.size());
    if (r.endless) {
        SendEndless(fd, r);
        ::close(fd);
        return;
    }
    std::size_t limit = r.body.size();
    if (r.truncateAfter >= 0) {
        limit = std::min(limit, static_cast<std::size_t>(r.truncateAfter));
    }
    const std::size_t stallAt =
        r.stallAfter >= 0 ? static_cast<std::size_t>(r.stallAfter) : std::string::npos;
    const std::size_t chunk = r.chunkSize > 0 ? r.chunkSize : std::max<std::size_t>(limit, 1);
    std::size_t sent = 0;
    while (ok && sent < limit) {
        if (sent >= stallAt) {
            std::unique_lock lock(mutex_);
            released_.wait(lock, [&] { return stopping_ || releaseGeneration_ != generation; });
            break;
        }
        if (sent > 0 && r.chunkDelay.count() > 0) {
            std::unique_lock lock(mutex_);
            if (released_.wait_for(lock, r.chunkDelay, [&] { return stopping_; })) {
                break;
            }
        }
        std::size_t n = std::min(chunk, limit - sent);
        if (stallAt != std::string::npos && sent < stallAt) {
            n = std::min(n, stallAt - sent);
        }
        ok = SendAll(fd, r.body.data() + sent, n);
        sent += n;
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

}  // namespace vantrel::test
