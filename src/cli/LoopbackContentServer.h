// A content server for test files: serves one resource version over HTTP on a free loopback
// port, with the update control file that points at it, and answers a chosen request wrongly
// on request (not found, a file cut short, no answer at all). Like the game server it has no
// thread: the test host services it around every frame.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantrel::cli {

/// @brief One resource version on a loopback HTTP server (main thread only).
class LoopbackContentServer {
  public:
    /// @brief How a request is answered wrongly.
    enum class Fault { NotFound, Truncated, Stall };

    /// @brief Copies `dirs` in order into one resource folder (later ones win), publishes it as
    /// `version` (empty: the version.txt it holds) and listens; throws std::runtime_error
    /// when a folder cannot be read or published, or the port cannot be opened.
    LoopbackContentServer(const std::vector<std::string>& dirs, const std::string& version);
    ~LoopbackContentServer();
    LoopbackContentServer(const LoopbackContentServer&) = delete;
    LoopbackContentServer& operator=(const LoopbackContentServer&) = delete;

    /// @brief The update control file's URL.
    const std::string& url() const { return url_; }
    /// @brief The paths asked for so far ("update_control.txt", "res/files.txt", ...).
    const std::vector<std::string>& requests() const { return requests_; }
    /// @brief The next `times` requests of `path` are answered with `fault`.
    void Fail(const std::string& path, Fault fault, int times);
    /// @brief Closes every connection and stops listening.
    void Close();
    /// @brief Accepts connections, reads requests and writes answers.
    void Service();

  private:
    struct Client {
        int fd;
        std::string request;
        std::string reply;
        bool answered = false;
        bool stalled = false;
        bool done = false;
    };
    void Answer(Client& client);

    std::string root_;
    std::string url_;
    int listener_ = -1;
    std::vector<Client> clients_;
    std::vector<std::string> requests_;
    std::map<std::string, std::vector<Fault>> faults_;
};

}  // namespace vantrel::cli
