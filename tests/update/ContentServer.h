// A loopback HTTP/1.1 content server for the update tests: it serves files from memory and,
// on demand, fails a path with an error status, stalls it (reads the request, never answers),
// answers it late, or serves other bytes than the manifest announces. It binds port 0 and records
// every requested path.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::testing_support {

/// @brief How the server answers one path.
struct Route {
    enum class Kind { Serve, Fail, FailOnce, Stall };
    Kind kind = Kind::Serve;
    std::string body;
    int status = 200;
    /// Real time between the request and the answer.
    std::chrono::milliseconds delay{0};
};

/// @brief The server; starts in the constructor, stops in the destructor.
class ContentServer {
  public:
    ContentServer() {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int one = 1;
        ::setsockopt(listen_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listen_, 64);
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    ~ContentServer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            for (const int fd : connections_) {
                ::shutdown(fd, SHUT_RDWR);
            }
        }
        stalled_.notify_all();
        ::shutdown(listen_, SHUT_RDWR);
        ::close(listen_);
        acceptor_.join();
        for (std::thread& t : workers_) {
            t.join();
        }
    }
    ContentServer(const ContentServer&) = delete;
    ContentServer& operator=(const ContentServer&) = delete;

    int port() const { return port_; }
    /// @brief "http://127.0.0.1:PORT".
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void Serve(const std::string& path, std::string body) {
        Set(path, {Route::Kind::Serve, std::move(body), 200});
    }
    void Fail(const std::string& path, int status = 500) {
        Set(path, {Route::Kind::Fail, "failure", status});
    }
    /// @brief Fails the next request of `path` with status 500, then serves `body`.
    void FailOnce(const std::string& path, std::string body) {
        Set(path, {Route::Kind::FailOnce, std::move(body), 500});
    }
    void Stall(const std::string& path) { Set(path, {Route::Kind::Stall, {}, 0}); }
    /// @brief Serves `body` at `path`, each answer `delay` of real time after its request.
    void ServeLate(const std::string& path, std::string body, std::chrono::milliseconds delay) {
        Set(path, {Route::Kind::Serve, std::move(body), 200, delay});
    }

    /// @brief Every path requested so far, in order of arrival.
    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }
    /// @brief How often `path` was requested.
    int CountOf(const std::string& path) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(std::count(requests_.begin(), requests_.end(), path));
    }

  private:
    void Set(const std::string& path, Route route) {
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }

    void AcceptLoop() {
        for (;;) {
            const int fd = ::accept(listen_, nullptr, nullptr);
            std::lock_guard lock(mutex_);
            if (fd < 0 || stopping_) {
                if (fd >= 0) {
                    ::close(fd);
                }
                return;
            }
            connections_.push_back(fd);
            workers_.emplace_back([this, fd] { Handle(fd); });
        }
    }

    void Handle(int fd) {
        std::string buffer;
        char chunk[4096];
        for (;;) {
            const std::size_t end = buffer.find("\r\n\r\n");
            if (end == std::string::npos) {
                const ssize_t n = ::recv(fd, chunk, sizeof chunk, 0);
                if (n <= 0) {
                    break;
                }
                buffer.append(chunk, static_cast<std::size_t>(n));
                continue;
            }
            const std::size_t sp1 = buffer.find(' ');
            const std::size_t sp2 = buffer.find(' ', sp1 + 1);
            const std::string path = buffer.substr(sp1 + 1, sp2 - sp1 - 1);
            buffer.erase(0, end + 4);
            Route route;
            {
                std::unique_lock lock(mutex_);
                requests_.push_back(path);
                const auto it = routes_.find(path);
                route =
                    it == routes_.end() ? Route{Route::Kind::Fail, "not found", 404} : it->second;
                if (route.kind == Route::Kind::FailOnce) {
                    it->second = {Route::Kind::Serve, route.body, 200};
                    route.body = "failure";
                }
                if (route.kind == Route::Kind::Stall) {
                    stalled_.wait(lock, [this] { return stopping_; });
                    break;
                }
                if (stalled_.wait_for(lock, route.delay, [this] { return stopping_; })) {
                    break;
                }
            }
            const std::string reason = route.status == 200 ? "OK" : "Error";
            const std::string reply = "HTTP/1.1 " + std::to_string(route.status) + " " + reason +
                                      "\r\nContent-Length: " + std::to_string(route.body.size()) +
                                      "\r\n\r\n" + route.body;
            if (::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) {
                break;
            }
        }
        std::lock_guard lock(mutex_);
        std::erase(connections_, fd);
        ::close(fd);
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    mutable std::mutex mutex_;
    std::condition_variable stalled_;
    bool stopping_ = false;
    std::vector<int> connections_;
    std::map<std::string, Route> routes_;
    std::vector<std::string> requests_;
};

}  // namespace vantrel::testing_support
