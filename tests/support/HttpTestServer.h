// A small HTTP/1.1 server on loopback for tests: routes with fixed responses (any status, any
// bytes), one-time responses ahead of a route, late replies, slow bodies sent in timed chunks,
// bodies that stall part-way until released, requests left without an answer, bodies cut
// short of their announced length, bodies that never end, and files served from a directory. It
// records every request it receives. Each connection is served on its own thread and closed after
// one reply.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vantrel::test {

/// @brief What the server answers on one route.
struct HttpResponse {
    int status = 200;
    std::string body;
    /// @brief Extra headers; Content-Length is added unless `omitLength`.
    std::map<std::string, std::string> headers;
    /// @brief Send the body in pieces of this many bytes (0: all at once) ...
    std::size_t chunkSize = 0;
    /// @brief ... with this pause before each piece after the first.
    std::chrono::milliseconds chunkDelay{0};
    /// @brief Stop after this many body bytes and wait for ReleaseStalls() or the server's end
    /// (then close without sending the rest); -1: never.
    long long stallAfter = -1;
    /// @brief Close the connection after this many body bytes, short of Content-Length; -1:
    /// never.
    long long truncateAfter = -1;
    /// @brief Send no Content-Length (the end of the body is the end of the connection).
    bool omitLength = false;
    /// @brief Send the body over and over without end and without Content-Length, until the
    /// client goes away or the server ends.
    bool endless = false;
    /// @brief Send nothing at all and wait for ReleaseStalls() or the server's end (then
    /// close).
    bool silent = false;
    /// @brief Real time to wait after the request before the reply starts.
    std::chrono::milliseconds replyDelay{0};
};

/// @brief One request as received.
struct HttpRequest {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  ///< names in lower case
    std::string body;
};

/// @brief An HTTP server on 127.0.0.1 at a free port, running while the object lives.
class HttpTestServer {
  public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    /// @brief "http://127.0.0.1:PORT" followed by `path` (which should start with '/').
    std::string url(const std::string& path = "/") const;

    /// @brief Answers requests of `path` (exact, query ignored) with `response`.
    void Route(const std::string& path, HttpResponse response);
    /// @brief Answers the next request of `path` with `response` (several calls queue up),
    /// ahead of its route.
    void RouteOnce(const std::string& path, HttpResponse response);
    /// @brief Answers requests under `prefix` with the files below `directory` (404 when
    /// missing); routes take precedence.
    void Mount(const std::string& prefix, const std::string& directory);
    /// @brief Lets every stalled body go on (the rest is not sent; the connection closes).
    void ReleaseStalls();
    /// @brief The requests received so far, in order.
    std::vector<HttpRequest> requests() const;
    /// @brief The paths of the requests received so far, in order.
    std::vector<std::string> paths() const;
    /// @brief Number of requests received for `path`.
    std::size_t CountRequests(const std::string& path) const;

    /// @brief A port on loopback where nothing listens (for refused-connection tests).
    static int UnusedPort();

  private:
    void AcceptLoop();
    void Serve(int fd);
    /// @brief Sends `r.body` again and again until sending fails or the server stops.
    void SendEndless(int fd, const HttpResponse& r);
    HttpResponse Lookup(const std::string& path);

    int listenFd_ = -1;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
    std::uint64_t releaseGeneration_ = 0;
    std::map<std::string, HttpResponse> routes_;
    std::map<std::string, std::deque<HttpResponse>> once_;
    std::vector<std::pair<std::string, std::string>> mounts_;
    std::vector<HttpRequest> requests_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

}  // namespace vantrel::test
