// Web requests: HTTP(S) through libcurl's multi interface, file and zip-archive reads.
#include "platform/engine/WebRequest.h"

#include <curl/curl.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <system_error>
#include <unordered_map>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/RunTape.h"
#include "platform/engine/WholeFile.h"

namespace vantrel::engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr std::string_view kJarScheme = "jar:file://";

// The containers share ownership, so a sent request lives on until it finishes or is disposed of,
// even if its caller drops it. Send puts a request in one of them at most.
struct WebState {
    CURLM* multi = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<WebRequest>> running;
    std::vector<std::shared_ptr<WebRequest>> local;
    // HTTP requests of a replayed run, by their number on the tape; the tape finishes them.
    std::map<std::uint64_t, std::shared_ptr<WebRequest>> replayed;
};

WebLimits& DefaultLimits() {
    static WebLimits limits;
    return limits;
}

// libcurl is set up on first use, and the one multi handle then serves every transfer.
WebState& State() {
    static WebState state;
    if (state.multi == nullptr) {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        state.multi = curl_multi_init();
    }
    return state;
}

// Case is ignored because URL schemes and HTTP names are case-insensitive. The casts matter:
// std::tolower is undefined for negative char values.
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())) != 0) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())) != 0) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// A file outside the data folder and the package is the world outside the run, which a
// replay may no longer have: its read goes on the tape like an HTTP reply.
bool ReadsOutsideTheRun(const std::string& url) {
    // Archive URLs end here as well, so their reads stay off the tape.
    if (!StartsWith(url, kFileScheme)) {
        return false;
    }
    // Normalising resolves ".." without touching the disk, so "/data/../x" is not taken to lie
    // inside "/data". The slash added to the root below likewise keeps "/data2/x" out of "/data".
    const std::string path =
        std::filesystem::path(url.substr(kFileScheme.size())).lexically_normal().string();
    const auto within = [&path](const std::string& root) {
        return !root.empty() && (path == root || path.starts_with(root + "/"));
    };
    const DeviceFacts& facts = Application::facts();
    return !within(facts.persistentDataPath) && !within(facts.dataPath);
}

std::string SizeLimitError(const std::string& what, std::uint64_t maxBytes) {
    return what + " exceeds the size limit of " + std::to_string(maxBytes) + " bytes";
}

// What a file or archive read gave: the bytes, or an error text.
struct LocalRead {
    std::vector<std::uint8_t> bytes;
    std::string error;
    bool tooLarge = false;

    static LocalRead Failed(std::string error) { return {{}, std::move(error), false}; }
    static LocalRead TooLarge(const std::string& what, std::uint64_t maxBytes) {
        return {{}, SizeLimitError(what, maxBytes), true};
    }
};

// Reads a whole file of at most `maxBytes`.
LocalRead ReadFile(const std::string& path, std::uint64_t maxBytes) {
    std::error_code ec;
    // With the error code overload, a path that cannot be examined gives false instead of an
    // exception, and directories are turned away too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return LocalRead::Failed("file not found: " + path);
    }
    try {
        const std::string bytes = ReadWholeFile(path, maxBytes);
        return {{bytes.begin(), bytes.end()}, {}, false};
    } catch (const std::filesystem::filesystem_error& e) {
        // Only the too-large case sets tooLarge, which ReadLocal passes on as overLimit_. Other
        // read failures carry just their text.
        return e.code() == std::errc::file_too_large
                   ? LocalRead::TooLarge("file " + path, maxBytes)
                   : LocalRead::Failed("cannot read file: " + path);
    }
}

// Reads one entry of at most `maxBytes` of a zip archive.
LocalRead ReadArchiveEntry(const std::string& archive, const std::string& entry,
                           std::uint64_t maxBytes) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    if (zip == nullptr) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, code);
        // The message text belongs to ze, so it is copied into the result before zip_error_fini
        // releases it.
        LocalRead failed =
            LocalRead::Failed("cannot open archive " + archive + ": " + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return failed;
    }
    LocalRead read;
    zip_stat_t st;
    const zip_int64_t index = zip_name_locate(zip, entry.c_str(), 0);
    zip_file_t* f = nullptr;
    if (index < 0 || zip_stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
        read = LocalRead::Failed("entry not found in archive " + archive + ": " + entry);
    } else if (st.size > maxBytes) {
        read = LocalRead::TooLarge("archive entry " + entry, maxBytes);
    } else if ((f = zip_fopen_index(zip, static_cast<zip_uint64_t>(index), 0)) != nullptr) {
        // The entry's size was checked against the limit above, so no more than maxBytes is
        // allocated here.
        read.bytes.resize(static_cast<std::size_t>(st.size));
        const zip_int64_t n = zip_fread(f, read.bytes.data(), read.bytes.size());
        zip_fclose(f);
        // zip_fread gives -1 on an error and a smaller count when the data ends early, so one
        // comparison catches both. Assigning the failure also drops the partly filled buffer.
        if (n != static_cast<zip_int64_t>(read.bytes.size())) {
            read = LocalRead::Failed("cannot read archive entry " + entry + " of " + archive);
        }
    } else {
        read = LocalRead::Failed("cannot read archive entry " + entry + " of " + archive);
    }
    // Every path after a successful open comes through here, with the entry already closed.
    // Discarding closes the archive without writing anything back.
    zip_discard(zip);
    return read;
}

// The status code of a status line ("HTTP/1.1 302 Found" gives 302), 0 when there is none.
long StatusCode(std::string_view statusLine) {
    const auto space = statusLine.find(' ');
    long code = 0;
    if (space != std::string_view::npos) {
        // Parsing stops at the first character that is not a digit, so a line without a reason
        // text works too. A failed parse leaves code at 0.
        std::from_chars(statusLine.data() + space + 1, statusLine.data() + statusLine.size(), code);
    }
    return code;
}

}  // namespace

/// Glue between libcurl callbacks and a request.
struct WebTransfer {
    // Returning less than the bytes given makes libcurl abort the transfer.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        const std::size_t n = size * count;
        // Comparing with the room left avoids a sum that could overflow. With a limit of 100 and
        // 90 bytes held, 10 more are accepted and 11 abort the transfer.
        if (n > r->limits_.maxBytes - r->data_.size()) {
            r->overLimit_ = true;
            return 0;
        }
        r->data_.insert(r->data_.end(), data, data + n);
        return n;
    }

    // At the end of a response's headers: a body announced larger than the cap is refused
    // before it arrives. A redirect's own body is never received, so its length does not count.
    static bool AnnouncesTooMuch(const WebRequest& r) {
        const long status = StatusCode(r.statusLine_);
        // Both conditions are needed: a 3xx reply without a Location header is not followed, so
        // its body does arrive and has to count.
        if (status >= 300 && status < 400 && r.responseHeaders_.contains("location")) {
            return false;
        }
        const auto it = r.responseHeaders_.find("content-length");
        if (it == r.responseHeaders_.end()) {
            return false;
        }
        std::uint64_t length = 0;
        const auto [end, ec] =
            std::from_chars(it->second.data(), it->second.data() + it->second.size(), length);
        // A length too big for 64 bits is certainly over the limit. One that does not parse at all
        // is let through here, and OnBody still counts the bytes as they come.
        return ec == std::errc::result_out_of_range ||
               (ec == std::errc() && length > r.limits_.maxBytes);
    }

    // libcurl hands over one header line per call and a blank line at the end. Returning a count
    // other than the one given aborts the transfer.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
        auto* r = static_cast<WebRequest*>(user);
        const std::string_view line(data, size * count);
        // By the blank line the status and all headers of this response are stored, which is what
        // AnnouncesTooMuch reads.
        if (Trim(line).empty() && AnnouncesTooMuch(*r)) {
            r->overLimit_ = true;
            return 0;
        }
        if (StartsWith(line, "HTTP/")) {
            // A new response (after a redirect or a 100 Continue) replaces the previous one.
            r->statusLine_ = Trim(line);
            r->responseHeaders_.clear();
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            r->responseHeaders_[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
        }
        return size * count;
    }

    static void Complete(WebRequest& r, CURLcode code, const char* errorBuffer) {
        auto* curl = static_cast<CURL*>(r.curl_);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &r.responseCode_);
        std::string error;
        // The limit is tested first because an abort by a callback also reaches here as a libcurl
        // error, whose text would hide the real reason.
        if (r.overLimit_) {
            error = SizeLimitError("response body", r.limits_.maxBytes);
        } else if (code != CURLE_OK) {
            // The buffer holds the more detailed message when libcurl wrote one; Send empties it
            // beforehand, so an empty first character means there is none.
            error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        } else if (r.responseCode_ >= 400) {
            // An HTTP error status sets the error text but leaves the body in data_.
            error =
                r.statusLine_.empty() ? "HTTP " + std::to_string(r.responseCode_) : r.statusLine_;
        }
        // Finish frees the error buffer and the easy handle, so the text has to be copied out
        // before this call.
        r.Finish(std::move(error));
    }
};

/// What a recorded run keeps of its HTTP requests, and how a replay gives it back: the bytes
/// that arrived in each frame, then the reply's status, headers and error in the frame it
/// finished.
struct WebTape {
    // These numbers are written to the tape, so changing them would make existing recordings
    // unreadable.
    enum Kind : std::uint8_t { Progress = 0, Reply = 1 };

    // After a frame's transfers: what arrived since the last entry.
    static void RecordProgress(WebRequest& r, RunTape& tape) {
        if (r.data_.size() == r.tapedBytes_ && r.expected_ == r.tapedExpected_) {
            return;
        }
        TapeOut out;
        // Play reads the fields in exactly this order, and RecordReply begins with the same four:
        // number, kind, expected size, new bytes. A change to one needs the same change in the
        // others.
        out.Uint(r.tapeId_).Uint(Progress).Uint(r.expected_);
        AppendNewBytes(r, out);
        tape.Put(TapeChannel::Web, out.str());
    }

    static void RecordReply(WebRequest& r, RunTape& tape) {
        TapeOut out;
        out.Uint(r.tapeId_).Uint(Reply).Uint(r.expected_);
        AppendNewBytes(r, out);
        out.Int(r.responseCode_).Bytes(r.statusLine_).Bytes(r.error_).Uint(r.overLimit_ ? 1 : 0);
        out.Uint(r.responseHeaders_.size());
        for (const auto& [name, value] : r.responseHeaders_) {
            out.Bytes(name).Bytes(value);
        }
        tape.Put(TapeChannel::Web, out.str());
    }

    // Plays back one entry; an entry of a request this run never made is skipped.
    static void Play(WebState& s, const std::string& entry) {
        TapeIn in(entry);
        const std::uint64_t id = in.Uint();
        const auto kind = in.Uint();
        const auto it = s.replayed.find(id);
        if (it == s.replayed.end()) {
            // Leaving the rest of the entry unread does no harm, since each entry is a string of
            // its own.
            return;
        }
        // This copy keeps the request alive after its map entry is erased below, when the map may
        // have held the last reference.
        const std::shared_ptr<WebRequest> r = it->second;
        r->expected_ = in.Uint();
        const std::string bytes = in.Bytes();
        r->data_.insert(r->data_.end(), bytes.begin(), bytes.end());
        if (kind != Reply) {
            return;
        }
        r->responseCode_ = static_cast<long>(in.Int());
        r->statusLine_ = in.Bytes();
        std::string error = in.Bytes();
        r->overLimit_ = in.Uint() != 0;
        for (std::uint64_t n = in.Uint(); n > 0; --n) {
            // The name is read in a statement of its own because an assignment evaluates its right
            // side first; reading both in one line would swap name and value.
            std::string name = in.Bytes();
            r->responseHeaders_[std::move(name)] = in.Bytes();
        }
        s.replayed.erase(it);
        r->Finish(std::move(error));
    }

  private:
    static void AppendNewBytes(WebRequest& r, TapeOut& out) {
        // Only the bytes since the last entry are written. With 150 bytes held and 100 already on
        // the tape, the last 50 go out and the mark moves to 150.
        out.Bytes(std::span<const std::uint8_t>(r.data_).subspan(r.tapedBytes_));
        r.tapedBytes_ = r.data_.size();
        r.tapedExpected_ = r.expected_;
    }
};

namespace {

// Per-transfer error buffers, owned here so the request header stays free of libcurl types.
std::unordered_map<CURL*, std::array<char, CURL_ERROR_SIZE>>& ErrorBuffers() {
    static std::unordered_map<CURL*, std::array<char, CURL_ERROR_SIZE>> buffers;
    return buffers;
}

}  // namespace

WebRequest::WebRequest(Private, std::string url, std::string method)
    : url_(std::move(url)), method_(std::move(method)), limits_(DefaultLimits()) {}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    // Requests have to be owned by a shared_ptr, because Send and Dispose call shared_from_this.
    return std::make_shared<WebRequest>(Private{}, std::move(url), "GET");
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    auto r = std::make_shared<WebRequest>(Private{}, std::move(url), "POST");
    r->body_ = std::move(body);
    r->headers_["Content-Type"] = std::move(contentType);
    return r;
}

// For a finished request this only releases what libcurl still holds, as Finish leaves an existing
// result alone.
WebRequest::~WebRequest() {
    Finish(done_ ? error_ : "Request aborted");
}

void WebRequest::SetRequestHeader(std::string name, std::string value) {
    // Setting a name again replaces its value, so the Content-Type stored by Post can be
    // overridden.
    headers_[std::move(name)] = std::move(value);
}

void WebRequest::SetTimeout(int seconds) {
    // 0 means no limit on the total time, which is how libcurl reads it.
    timeout_ = std::max(seconds, 0);
}

void WebRequest::SetConnectTimeout(int seconds) {
    // The minimum is 1 because libcurl takes 0 as a request for its own, much longer default.
    limits_.connectTimeoutSeconds = std::max(seconds, 1);
}

void WebRequest::SetLowSpeedLimit(long bytesPerSecond, int seconds) {
    // A 0 in either value would switch libcurl's low-speed check off, so both are kept at 1 or
    // more.
    limits_.lowSpeedBytesPerSecond = std::max(bytesPerSecond, 1L);
    limits_.lowSpeedSeconds = std::max(seconds, 1);
}

void WebRequest::SetMaxBytes(std::uint64_t bytes) {
    limits_.maxBytes = bytes;
}

float WebRequest::progress() const {
    if (done_) {
        return 1.0f;
    }
    // An expected size of 0 stands for unknown, so progress stays at 0 until the request is done.
    // With 50 of 200 bytes it gives 0.25.
    if (expected_ == 0) {
        return 0.0f;
    }
    return std::min(
        static_cast<float>(static_cast<double>(data_.size()) / static_cast<double>(expected_)),
        1.0f);
}

// A header that is absent and one with an empty value both give an empty string.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
    const auto it = responseHeaders_.find(Lower(name));
    return it == responseHeaders_.end() ? std::string() : it->second;
}

// Sending only queues the request or hands it to libcurl; DriveAll does the transfer and finishes
// it. An unsupported URL is the exception and finishes right here. A request can be sent once.
void WebRequest::Send() {
    if (sent_) {
        Log::Error("web request already sent: " + url_);
        return;
    }
    sent_ = true;
    WebState& s = State();
    const bool local = StartsWith(url_, kFileScheme) || StartsWith(url_, kJarScheme);
    if (!local && !StartsWith(url_, "http://") && !StartsWith(url_, "https://")) {
        Finish("unsupported URL: " + url_);
        return;
    }
    RunTape* tape = RunTape::active();
    if (tape != nullptr && (!local || ReadsOutsideTheRun(url_))) {
        // Play finds a request by this number, so a replay has to send its taped requests in the
        // same order as the recorded run.
        tapeId_ = tape->NextNumber();
        onTape_ = true;
        if (tape->mode() == RunTape::Mode::Replay) {
            s.replayed[tapeId_] = shared_from_this();
            return;
        }
    }
    // The read waits for the next DriveAll, so a local request completes from there just as an
    // HTTP one does.
    if (local) {
        s.local.push_back(shared_from_this());
        return;
    }
    CURL* curl = curl_easy_init();
    curl_ = curl;
    // libcurl is given a pointer into this array. It stays in place when other requests are added,
    // because unordered_map does not move its elements.
    auto& errorBuffer = ErrorBuffers()[curl];
    errorBuffer[0] = '\0';
    curl_easy_setopt(curl, CURLOPT_URL, url_.c_str());
    // The same two schemes are allowed for the first URL and for redirects, so a server cannot
    // redirect a request to a local file.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // This keeps libcurl from using signals for its timeouts, which matters in a program with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer.data());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WebTransfer::OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &WebTransfer::OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeout_));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT,
                     static_cast<long>(limits_.connectTimeoutSeconds));
    // The transfer ends when its speed stays below this limit for the whole period. A stalled
    // download is caught this way even with no total timeout, while a long but steady one goes on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, limits_.lowSpeedBytesPerSecond);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits_.lowSpeedSeconds));
    if (method_ == "POST") {
        // The size has to be set before COPYPOSTFIELDS, which copies the body during the call.
        // Without it libcurl would measure up to the first zero byte and cut a binary body short.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body_.size()));
        curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, body_.c_str());
    }
    curl_slist* list = nullptr;
    for (const auto& [name, value] : headers_) {
        std::string line = name;
        line.append(": ").append(value);
        list = curl_slist_append(list, line.c_str());
    }
    // libcurl does not copy the list, so it has to outlive the transfer; Finish frees it.
    headerList_ = list;
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
    // The callbacks hold a bare pointer to this request, and this entry keeps it alive while they
    // can run.
    s.running[curl] = shared_from_this();
    curl_multi_add_handle(s.multi, curl);
}

void WebRequest::ReadLocal() {
    LocalRead read;
    if (StartsWith(url_, kJarScheme)) {
        const std::string rest = url_.substr(kJarScheme.size());
        const auto bang = rest.find("!/");
        read =
            bang == std::string::npos
                ? LocalRead::Failed("malformed archive URL: " + url_)
                : ReadArchiveEntry(rest.substr(0, bang), rest.substr(bang + 2), limits_.maxBytes);
    } else {
        read = ReadFile(url_.substr(kFileScheme.size()), limits_.maxBytes);
    }
    data_ = std::move(read.bytes);
    overLimit_ = read.tooLarge;
    // Local reads borrow HTTP codes so that callers can test them the same way; every failure, the
    // size limit included, gives 404.
    responseCode_ = read.error.empty() ? 200 : 404;
    Finish(std::move(read.error));
}

// Can be called repeatedly: the handle is cleared after the first cleanup, and the first result
// stands.
void WebRequest::Finish(std::string error) {
    if (curl_ != nullptr) {
        auto* curl = static_cast<CURL*>(curl_);
        WebState& s = State();
        // An easy handle has to leave the multi handle before it is cleaned up, and the header
        // list is freed only after the handle that uses it.
        curl_multi_remove_handle(s.multi, curl);
        ErrorBuffers().erase(curl);
        curl_easy_cleanup(curl);
        curl_slist_free_all(static_cast<curl_slist*>(headerList_));
        curl_ = nullptr;
        headerList_ = nullptr;
    }
    if (!done_) {
        error_ = std::move(error);
        done_ = true;
    }
}

void WebRequest::Dispose() {
    // Erasing the request from the containers below may drop the last other reference, so this one
    // keeps it alive to the end of the method.
    auto self = shared_from_this();
    WebState& s = State();
    if (curl_ != nullptr) {
        // This has to come before Finish, which clears curl_, the key of the entry.
        s.running.erase(static_cast<CURL*>(curl_));
    }
    std::erase(s.local, self);
    std::erase_if(s.replayed, [&](const auto& entry) { return entry.second == self; });
    Finish("Request aborted");
    data_.clear();
    // clear alone would keep the capacity; this asks for the memory back.
    data_.shrink_to_fit();
}

// Advances all requests by one step without waiting for the network. Queued local reads complete
// first, then either the tape or libcurl supplies the HTTP results.
void WebRequest::DriveAll() {
    WebState& s = State();
    auto local = std::move(s.local);
    // A vector that was moved from has no guaranteed content, so it is emptied explicitly.
    s.local.clear();
    RunTape* tape = RunTape::active();
    for (const auto& r : local) {
        r->ReadLocal();
        if (tape != nullptr && r->onTape_) {
            WebTape::RecordReply(*r, *tape);
        }
    }
    if (tape != nullptr && tape->mode() == RunTape::Mode::Replay) {
        while (const auto entry = tape->Due(TapeChannel::Web)) {
            WebTape::Play(s, *entry);
        }
        return;
    }
    if (s.running.empty()) {
        return;
    }
    int active = 0;
    // OnHeader and OnBody run inside this call, on this thread. It does what can be done now and
    // returns.
    curl_multi_perform(s.multi, &active);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(s.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) {
            continue;
        }
        const auto it = s.running.find(msg->easy_handle);
        if (it == s.running.end()) {
            continue;
        }
        // The request is held here and taken off the map before Complete, which frees the handle
        // that serves as its key.
        auto request = it->second;
        s.running.erase(it);
        // This is the last use of msg: Complete removes the handle from the multi handle, and
        // libcurl then no longer guarantees the message.
        WebTransfer::Complete(*request, msg->data.result, ErrorBuffers()[msg->easy_handle].data());
        if (tape != nullptr) {
            WebTape::RecordReply(*request, *tape);
        }
    }
    // Finished requests have left the map by now, so their last bytes went into the reply entry
    // and only unfinished ones record progress.
    for (const auto& [curl, request] : s.running) {
        curl_off_t length = -1;
        curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl reports -1 for an unknown length; it becomes 0, which progress() treats as
        // unknown.
        request->expected_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
        if (tape != nullptr) {
            WebTape::RecordProgress(*request, *tape);
        }
    }
}

void WebRequest::AbortAll() {
    WebState& s = State();
    // Each container is emptied before its requests finish, so activeCount no longer includes
    // them, and the local copy keeps them alive through the loop.
    auto running = std::move(s.running);
    s.running.clear();
    for (const auto& [curl, request] : running) {
        request->Finish("Request aborted");
    }
    auto local = std::move(s.local);
    s.local.clear();
    for (const auto& r : local) {
        r->Finish("Request aborted");
    }
    auto replayed = std::move(s.replayed);
    s.replayed.clear();
    for (const auto& [id, request] : replayed) {
        request->Finish("Request aborted");
    }
}

std::size_t WebRequest::activeCount() {
    const WebState& s = State();
    // A request is in one container at a time, so the sum counts none twice.
    return s.running.size() + s.local.size() + s.replayed.size();
}

const WebLimits& WebRequest::defaultLimits() {
    return DefaultLimits();
}

void WebRequest::SetDefaultLimits(const WebLimits& limits) {
    DefaultLimits() = limits;
}

}  // namespace vantrel::engine
