// The recording's file: header line, zlib stream, entries and the end mark.
#include "platform/engine/TapeFile.h"

#include <zlib.h>

#include <array>
#include <bit>

#include "platform/engine/WholeFile.h"

namespace vantrel::engine {
namespace {

// Writes a recording as a stream of compressed entries and reads it back whole. Append gathers
// entries in a buffer that Deflate compresses into the file batch by batch, and Close adds the end
// mark and finishes the stream. ReadTape goes the other way: header line, decompression, then
// entry after entry until the end mark. Close has to be called, since the destructor only frees
// the compressor and ReadTape rejects a file without its end mark. TapeOut and TapeIn code the
// fields inside an entry without names or types, so they must be read in the order they were
// written.
constexpr std::string_view kMagic = "vantrel-replay ";
// The channel of the end mark; no recorded fact uses it.
constexpr std::uint8_t kEndChannel = 0;
// Entries are compressed in batches of about this many bytes, at the fastest level: a frame
// must not wait for its recording, and frame times and clock readings shrink well at any level.
constexpr std::size_t kBatchBytes = std::size_t{64} * 1024;
// The largest recording read back, before and after decompression: far beyond a long session,
// small enough that a wrong file cannot exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;
constexpr std::size_t kMaxInflatedBytes = std::size_t{4} << 30;

// Seven bits per byte, lowest first, with the high bit set while more follow: 300 becomes 0xAC
// 0x02. Zero still takes one byte, and the largest value takes ten.
void PutUint(std::string& out, std::uint64_t value) {
    constexpr unsigned kLowBits = 0x7F;
    constexpr unsigned kMore = 0x80;
    while (value > kLowBits) {
        out.push_back(static_cast<char>((value & kLowBits) | kMore));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

std::uint64_t TakeUint(std::string_view& in) {
    std::uint64_t value = 0;
    // The shift runs 0, 7 and so on up to 63, so at most ten bytes are read and the shift stays
    // below the width of the value.
    for (int shift = 0; shift < 64; shift += 7) {
        if (in.empty()) {
            throw TapeError("truncated: an entry is cut short");
        }
        const auto byte = static_cast<std::uint8_t>(in.front());
        in.remove_prefix(1);
        value |= std::uint64_t{byte & 0x7Fu} << shift;
        if ((byte & 0x80u) == 0) {
            return value;
        }
    }
    throw TapeError("damaged: a number runs over 64 bits");
}

std::string_view TakeBytes(std::string_view& in) {
    const std::uint64_t size = TakeUint(in);
    // Checked before cutting, because substr would quietly return less and remove_prefix past the
    // end is undefined. The returned view shares the buffer of `in`.
    if (size > in.size()) {
        throw TapeError("truncated: an entry is cut short");
    }
    const std::string_view bytes = in.substr(0, size);
    in.remove_prefix(size);
    return bytes;
}

z_stream* Stream(void* p) {
    return static_cast<z_stream*>(p);
}

std::string Inflate(std::string_view compressed) {
    z_stream zs{};
    if (inflateInit(&zs) != Z_OK) {
        throw TapeError("cannot start decompressing");
    }
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    // The cast loses nothing: ReadTape caps the file at 1 << 30 bytes, which fits a 32-bit count.
    zs.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    std::array<char, 1 << 16> chunk{};
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs.avail_out = static_cast<uInt>(chunk.size());
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(chunk.data(), chunk.size() - zs.avail_out);
        // Tested after each chunk, so the output passes the limit by at most one chunk of 65536
        // bytes. The stream has no owner that would free it, hence inflateEnd before the throw.
        if (out.size() > kMaxInflatedBytes) {
            inflateEnd(&zs);
            throw TapeError("larger than " + std::to_string(kMaxInflatedBytes) +
                            " bytes once decompressed");
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0) {
            break;
        }
    }
    inflateEnd(&zs);
    // zlib reports this when it can make no progress: the input is used up and the end of the
    // stream was not reached.
    if (rc == Z_BUF_ERROR) {
        throw TapeError("truncated: the compressed data ends early");
    }
    if (rc != Z_STREAM_END) {
        throw TapeError("damaged: the compressed data is corrupt");
    }
    return out;
}

}  // namespace

TapeWriter::TapeWriter(const std::filesystem::path& path)
    : path_(path), file_(path, std::ios::binary | std::ios::trunc) {
    if (!file_) {
        throw TapeError("cannot create '" + path.string() + "'");
    }
    // The header stays outside the compressed stream, so a reader can check the version before
    // decompressing.
    file_ << kMagic << kTapeVersion << '\n';
    auto* zs = new z_stream{};
    if (deflateInit(zs, Z_BEST_SPEED) != Z_OK) {
        // The destructor does not run when a constructor throws, so the struct is freed here. The
        // member is set only after a successful start, which is what lets the destructor take
        // non-null as ready for deflateEnd.
        delete zs;
        throw TapeError("cannot start compressing");
    }
    stream_ = zs;
}

TapeWriter::~TapeWriter() {
    if (stream_ != nullptr) {
        deflateEnd(Stream(stream_));
        delete Stream(stream_);
    }
}

// Channel 1, frame 300 and bytes "ab" become 01 AC 02 02 61 62, the order ReadTape expects. Calls
// after Close are ignored.
void TapeWriter::Append(std::uint8_t channel, std::uint64_t frame, std::string_view bytes) {
    if (closed_) {
        return;
    }
    PutUint(pending_, channel);
    PutUint(pending_, frame);
    PutUint(pending_, bytes.size());
    pending_.append(bytes);
    ++count_;
    if (pending_.size() >= kBatchBytes) {
        Deflate(false);
    }
}

void TapeWriter::Close() {
    if (closed_) {
        return;
    }
    TapeOut end;
    // Taken before Append counts the mark itself, so the number covers only the entries ahead of
    // it.
    end.Uint(count_);
    Append(kEndChannel, 0, end.str());
    // Set after the mark is appended, since Append does nothing once closed, and before the last
    // write, so that a second Close returns early even if this one throws.
    closed_ = true;
    Deflate(true);
    file_.flush();
    // A stream's failure state stays set, so this one check also catches failed writes of earlier
    // batches.
    if (!file_) {
        throw TapeError("cannot write '" + path_.string() + "'");
    }
}

void TapeWriter::Deflate(bool finish) {
    z_stream* zs = Stream(stream_);
    zs->next_in = reinterpret_cast<Bytef*>(pending_.data());
    zs->avail_in = static_cast<uInt>(pending_.size());
    std::array<char, 1 << 16> chunk{};
    int rc = Z_OK;
    // A full chunk may mean that more output is waiting, so the loop goes on until zlib leaves
    // room, and when finishing until it reports the stream's end. By then all input is consumed
    // and the buffer can be cleared.
    do {
        zs->next_out = reinterpret_cast<Bytef*>(chunk.data());
        zs->avail_out = static_cast<uInt>(chunk.size());
        rc = deflate(zs, finish ? Z_FINISH : Z_NO_FLUSH);
        file_.write(chunk.data(), static_cast<std::streamsize>(chunk.size() - zs->avail_out));
    } while (zs->avail_out == 0 || (finish && rc != Z_STREAM_END));
    pending_.clear();
}

std::vector<TapeEntry> ReadTape(const std::filesystem::path& path) {
    std::string text;
    try {
        text = ReadWholeFile(path, kMaxFileBytes);
    } catch (const std::filesystem::filesystem_error& e) {
        throw TapeError(DescribeReadFailure(e, kMaxFileBytes));
    }
    if (text.empty()) {
        throw TapeError("empty");
    }
    const auto newline = text.find('\n');
    if (text.compare(0, kMagic.size(), kMagic) != 0 || newline == std::string::npos) {
        throw TapeError("not a vantrel recording");
    }
    const std::string version = text.substr(kMagic.size(), newline - kMagic.size());
    if (version != std::to_string(kTapeVersion)) {
        throw TapeError("format version " + version + ", this host reads version " +
                        std::to_string(kTapeVersion));
    }
    const std::string body = Inflate(std::string_view(text).substr(newline + 1));
    std::string_view in = body;
    std::vector<TapeEntry> entries;
    while (!in.empty()) {
        TapeEntry entry;
        // Kept at 64 bits until the range check below: narrowed at once, a channel of 256 would
        // turn into 0 and pass for the end mark.
        const std::uint64_t channel = TakeUint(in);
        entry.frame = TakeUint(in);
        entry.bytes = std::string(TakeBytes(in));
        if (channel == kEndChannel) {
            TapeIn end(entry.bytes);
            // After three entries the mark must hold 3 and be the last thing in the stream.
            if (end.Uint() != entries.size() || !in.empty()) {
                throw TapeError("damaged: the end mark does not match the entries");
            }
            return entries;
        }
        if (channel > 0xFF) {
            throw TapeError("damaged: unknown channel " + std::to_string(channel));
        }
        entry.channel = static_cast<std::uint8_t>(channel);
        entries.push_back(std::move(entry));
    }
    throw TapeError("truncated: the end mark is missing");
}

TapeOut& TapeOut::Uint(std::uint64_t value) {
    PutUint(bytes_, value);
    return *this;
}

// The sign moves to the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. For -3, doubling gives -6 and
// flipping all bits gives 5.
TapeOut& TapeOut::Int(std::int64_t value) {
    // Zigzag: small negative numbers stay short.
    PutUint(bytes_,
            (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
    return *this;
}

// Always eight bytes, lowest first, built by shifts so that the machine's byte order does not
// matter. The bit pattern is kept exactly.
TapeOut& TapeOut::Double(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) {
        bytes_.push_back(static_cast<char>((bits >> (8 * i)) & 0xFFu));
    }
    return *this;
}

TapeOut& TapeOut::Bytes(std::string_view bytes) {
    PutUint(bytes_, bytes.size());
    bytes_.append(bytes);
    return *this;
}

TapeOut& TapeOut::Bytes(std::span<const std::uint8_t> bytes) {
    return Bytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::uint64_t TapeIn::Uint() {
    return TakeUint(bytes_);
}

std::int64_t TapeIn::Int() {
    const std::uint64_t u = TakeUint(bytes_);
    // Undoes the zigzag: 5 halves to 2, and its set low bit gives a mask of -1 that flips 2 into
    // -3.
    return static_cast<std::int64_t>(u >> 1) ^ -static_cast<std::int64_t>(u & 1u);
}

double TapeIn::Double() {
    if (bytes_.size() < 8) {
        throw TapeError("truncated: an entry is cut short");
    }
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) {
        // Goes through an unsigned byte because char may be signed, and a byte from 0x80 up would
        // then fill the higher bits with ones.
        bits |= std::uint64_t{static_cast<std::uint8_t>(bytes_[i])} << (8 * i);
    }
    bytes_.remove_prefix(8);
    return std::bit_cast<double>(bits);
}

std::string TapeIn::Bytes() {
    return std::string(TakeBytes(bytes_));
}

}  // namespace vantrel::engine
