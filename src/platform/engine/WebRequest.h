// Web requests: GET and POST of a URL, finished in a later frame. Supported schemes:
//
//   http://, https://          through libcurl's multi interface, driven once per frame without
//                              blocking; certificates and host names are verified
//   file:///abs/path           a file on disk
//   jar:file:///a.zip!/entry   an entry of a zip archive (the installed phone package)
//
// A request is made with Get/Post, configured, then sent; the engine advances it at the start
// of every frame. Routines wait for one with `co_await WaitFor(request)`. On failure error()
// holds a text and the received data is whatever arrived; an HTTP status of 400 or more is a
// failure ("HTTP/1.1 404 Not Found"), with the body kept.
//
// No request can hang or fill memory: each has a connect timeout, a low-speed limit (a transfer
// slower than a given rate for a given time fails) and a cap on the bytes it receives, all
// taken from WebRequest::defaultLimits() when it is made and adjustable before Send.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace vantrel::engine {

/// @brief The limits every request starts with.
struct WebLimits {
    /// @brief Seconds allowed to connect (HTTP only).
    int connectTimeoutSeconds = 10;
    /// @brief A transfer slower than this many bytes per second ...
    long lowSpeedBytesPerSecond = 1024;
    /// @brief ... for this many seconds in a row fails (HTTP only).
    int lowSpeedSeconds = 15;
    /// @brief The most bytes a response body, a file or an archive entry may have.
    std::uint64_t maxBytes = std::uint64_t{256} * 1024 * 1024;
};

/// @brief One web request.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
  public:
    /// @brief A GET request of `url`.
    static std::shared_ptr<WebRequest> Get(std::string url);
    /// @brief A POST of `body` to `url` with the given content type.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType = "application/json");

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// @brief Adds a request header (HTTP only); before Send.
    void SetRequestHeader(std::string name, std::string value);
    /// @brief Gives up after `seconds` (0: never, the default); before Send.
    void SetTimeout(int seconds);
    /// @brief Gives up when connecting takes longer than `seconds` (at least 1); before Send.
    void SetConnectTimeout(int seconds);
    /// @brief Fails when fewer than `bytesPerSecond` arrive for `seconds` (at least 1) in a
    /// row; before Send.
    void SetLowSpeedLimit(long bytesPerSecond, int seconds);
    /// @brief Fails once more than `bytes` are to be received (also when the response
    /// announces a larger length); before Send.
    void SetMaxBytes(std::uint64_t bytes);
    /// @brief Starts the request; it advances at the start of every frame. Once only.
    void Send();
    /// @brief Cancels a running request (error "Request aborted") and frees its data.
    void Dispose();

    const std::string& url() const { return url_; }
    const std::string& method() const { return method_; }
    bool isDone() const override { return done_; }
    /// @brief Download progress 0..1: received / expected length when the length is known,
    /// else 0 until done; 1 once done.
    float progress() const override;
    /// @brief The error text, empty on success.
    const std::string& error() const { return error_; }
    bool hasError() const { return !error_.empty(); }
    /// @brief True when the request failed because it would have received more than its
    /// byte cap.
    bool exceededMaxBytes() const { return overLimit_; }
    /// @brief HTTP status code (0 when none was received; 200 for file and archive reads).
    long responseCode() const { return responseCode_; }
    /// @brief A response header by case-insensitive name, or "".
    std::string GetResponseHeader(std::string_view name) const;
    /// @brief The bytes received so far.
    const std::vector<std::uint8_t>& bytes() const { return data_; }
    /// @brief The received bytes as text.
    std::string text() const { return {data_.begin(), data_.end()}; }
    std::uint64_t downloadedBytes() const { return data_.size(); }

    /// @brief Advances every running request (the engine calls it once per frame).
    static void DriveAll();
    /// @brief Aborts every running request.
    static void AbortAll();
    /// @brief The number of requests sent and not yet finished.
    static std::size_t activeCount();
    /// @brief The limits that new requests start with.
    static const WebLimits& defaultLimits();
    /// @brief Replaces the limits of requests made from now on (Engine::Reset restores the
    /// built-in ones).
    static void SetDefaultLimits(const WebLimits& limits);

  private:
    struct Private {};

  public:
    /// @brief Use Get or Post.
    WebRequest(Private, std::string url, std::string method);

  private:
    friend struct WebTransfer;
    friend struct WebTape;
    void ReadLocal();
    void Finish(std::string error);

    std::string url_;
    std::string method_;
    std::string body_;
    std::map<std::string, std::string> headers_;
    std::map<std::string, std::string> responseHeaders_;
    std::vector<std::uint8_t> data_;
    std::string error_;
    std::string statusLine_;
    long responseCode_ = 0;
    std::uint64_t expected_ = 0;
    int timeout_ = 0;
    WebLimits limits_;
    bool overLimit_ = false;
    /// The request's number on a run's tape (HTTP, and files outside the data folder and the
    /// package), and what the tape has of it so far.
    std::uint64_t tapeId_ = 0;
    bool onTape_ = false;
    std::size_t tapedBytes_ = 0;
    std::uint64_t tapedExpected_ = 0;
    bool sent_ = false;
    bool done_ = false;
    void* curl_ = nullptr;
    void* headerList_ = nullptr;
};

}  // namespace vantrel::engine
