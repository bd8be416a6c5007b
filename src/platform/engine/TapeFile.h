// The file of a recorded run: a first line "vantrel-replay VERSION", then one zlib stream of
// entries. Each entry is a channel, the frame it belongs to and its bytes (all lengths as
// variable-length integers); the last entry is an end mark with the number of entries before
// it, so a file cut short anywhere is told from a whole one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::engine {

/// @brief The version of the format this host writes and reads.
inline constexpr int kTapeVersion = 1;

/// @brief A recording that cannot be used; the message says why.
class TapeError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// @brief One recorded fact.
struct TapeEntry {
    std::uint8_t channel = 0;
    std::uint64_t frame = 0;
    std::string bytes;
};

/// @brief Appends entries to a recording, compressing as it goes.
class TapeWriter {
  public:
    /// @brief Creates (or empties) the file; throws TapeError when it cannot.
    explicit TapeWriter(const std::filesystem::path& path);
    ~TapeWriter();
    TapeWriter(const TapeWriter&) = delete;
    TapeWriter& operator=(const TapeWriter&) = delete;

    void Append(std::uint8_t channel, std::uint64_t frame, std::string_view bytes);
    /// @brief Writes the end mark and flushes; throws TapeError when the file cannot be written.
    void Close();

  private:
    void Deflate(bool finish);

    std::filesystem::path path_;
    std::ofstream file_;
    std::string pending_;
    std::uint64_t count_ = 0;
    void* stream_ = nullptr;
    bool closed_ = false;
};

/// @brief Every entry of the recording at `path` but the end mark; throws TapeError for an
/// empty, foreign, newer or truncated file.
std::vector<TapeEntry> ReadTape(const std::filesystem::path& path);

/// @brief Builds the bytes of an entry field by field.
class TapeOut {
  public:
    TapeOut& Uint(std::uint64_t value);
    TapeOut& Int(std::int64_t value);
    TapeOut& Double(double value);
    TapeOut& Bytes(std::string_view bytes);
    TapeOut& Bytes(std::span<const std::uint8_t> bytes);
    const std::string& str() const { return bytes_; }

  private:
    std::string bytes_;
};

/// @brief Reads the fields of an entry back; throws TapeError when they run out.
class TapeIn {
  public:
    explicit TapeIn(std::string_view bytes) : bytes_(bytes) {}
    std::uint64_t Uint();
    std::int64_t Int();
    double Double();
    std::string Bytes();
    bool empty() const { return bytes_.empty(); }

  private:
    std::string_view bytes_;
};

}  // namespace vantrel::engine
