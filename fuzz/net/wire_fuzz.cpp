// Fuzz target for everything that parses bytes from the game server: the frame cutter fed in
// random read sizes, every ByteBuffer read, the ByteKit decoders, and the text conversions.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <exception>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/ByteKit.h"
#include "net/FrameCutter.h"
#include "support/FuzzCheck.h"

using vantrel::fuzz::Check;

namespace {

using vantrel::net::ByteBuffer;
using vantrel::net::ByteKit;
using vantrel::net::FrameCutter;

// Cutting must not depend on how the stream is split into reads: the bodies (and the bad frame)
// from random read sizes equal those from one read of the whole stream.
struct Cut {
    std::vector<std::vector<std::uint8_t>> bodies;
    bool failed = false;
    std::size_t left = 0;
};

Cut CutReads(const std::vector<std::vector<std::uint8_t>>& reads, std::size_t maxBody) {
    FrameCutter cutter;
    Cut cut;
    for (const auto& read : reads) {
        try {
            cutter.OnReceive(read, maxBody, [&](std::span<const std::uint8_t> body) {
                cut.bodies.emplace_back(body.begin(), body.end());
            });
        } catch (const std::exception&) {
            cut.failed = true;
            break;
        }
    }
    cut.left = cutter.RemainingBytes();
    return cut;
}

void CutFrames(FuzzedDataProvider& in) {
    // A small limit lets the input reach both the oversize failure and the bodies below it.
    const auto maxBody = in.ConsumeIntegralInRange<std::size_t>(0, 20000);
    std::vector<std::vector<std::uint8_t>> reads;
    std::vector<std::uint8_t> whole;
    while (in.remaining_bytes() > 0) {
        reads.push_back(in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(1, 9000)));
        whole.insert(whole.end(), reads.back().begin(), reads.back().end());
    }
    const Cut split = CutReads(reads, maxBody);
    const Cut once = CutReads({whole}, maxBody);
    Check(split.failed == once.failed);
    Check(split.bodies == once.bodies);
    Check(split.failed || split.left == once.left);
}

void ReadValues(FuzzedDataProvider& in) {
    const auto ops = in.ConsumeBytes<std::uint8_t>(in.ConsumeIntegralInRange(0, 32));
    const auto data = in.ConsumeRemainingBytes<std::uint8_t>();
    ByteBuffer b(data);
    for (const std::uint8_t op : ops) {
        try {
            switch (op % 15) {
                case 0:
                    b.ReadByte();
                    break;
                case 1:
                    b.ReadBoolean();
                    break;
                case 2:
                    b.ReadShort();
                    break;
                case 3:
                    b.ReadInt();
                    break;
                case 4:
                    b.ReadLong();
                    break;
                case 5:
                    b.ReadFloat();
                    break;
                case 6:
                    b.ReadDouble();
                    break;
                case 7:
                    b.ReadString();
                    break;
                case 8:
                    b.ReadUTF();
                    break;
                case 9:
                    b.ReadLength();
                    break;
                case 10:
                    b.ReadBytes();
                    break;
                case 11:
                    b.ReadBuffer();
                    break;
                case 12:
                    b.Position(op);
                    break;
                case 13:
                    ByteKit::readLength(data, op);
                    break;
                default:
                    ByteKit::readUTF(data, op % 7, static_cast<std::int32_t>(data.size()));
                    break;
            }
        } catch (const std::exception&) {
            // Every failure must be an exception, never a crash or an overread.
        }
        Check(b.Position() >= 0);
    }
}

// Host text in any byte form is normalised to UTF-8; the count matches what is written.
void ConvertText(FuzzedDataProvider& in) {
    const std::string text = in.ConsumeRemainingBytesAsString();
    ByteBuffer w;
    try {
        w.WriteString(text);
        Check(w.GetStreamLen() == 2 + ByteBuffer::StringBytesLen(text));
        w.WriteUTF(text);
    } catch (const std::exception&) {
    }
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    ByteBuffer r(bytes);
    try {
        r.ReadUTF();
    } catch (const std::exception&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    switch (in.ConsumeIntegralInRange(0, 2)) {
        case 0:
            CutFrames(in);
            break;
        case 1:
            ReadValues(in);
            break;
        default:
            ConvertText(in);
            break;
    }
    return 0;
}
