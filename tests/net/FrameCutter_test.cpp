// Frame cutting over exact read boundaries: partial length fields, partial bodies, bad bytes.
#include "net/FrameCutter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace vantrel::zor::mgr {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Feeds byte chunks to a FrameCutter and checks which bodies come out, after which read, and how
// many bytes stay buffered. The table test runs each case on a fresh cutter, since unfinished
// bytes carry over from one OnReceive call to the next. The second test covers a first byte that
// starts no valid length field.
struct CutCase {
    const char* name;
    std::vector<Bytes> reads;
    std::vector<std::size_t> bodiesAfterEachRead;  // running total of bodies delivered
    std::vector<Bytes> bodies;
    std::size_t leftOver;
};

TEST(FrameCutter, CutsAcrossReadBoundaries) {
    const Bytes big(20000, 0x5A);
    // Four-byte length field: 0x20 marks the form and 0x4E20 is 20000, so the frame has 20004
    // bytes, cut below into 8192 and 11812.
    Bytes bigFrame = {0x20, 0x00, 0x4E, 0x20};
    bigFrame.insert(bigFrame.end(), big.begin(), big.end());
    const Bytes firstHalf(bigFrame.begin(), bigFrame.begin() + 8192);
    const Bytes secondHalf(bigFrame.begin() + 8192, bigFrame.end());

    const std::vector<CutCase> cases = {
        {"length then body", {{0x83}, {1, 2, 3}}, {0, 1}, {{1, 2, 3}}, 0},
        {"medium field alone waits", {{0x40}, {0x02}, {7}, {8}}, {0, 0, 0, 1}, {{7, 8}}, 0},
        {"medium field in one read", {{0x40, 0x02, 7, 8}}, {1}, {{7, 8}}, 0},
        {"three and a partial fourth",
         {{0x81, 1, 0x82, 2, 3, 0x80, 0x84, 9}},
         {3},
         {{1}, {2, 3}, {}},
         2},
        {"empty body", {{0x80}}, {1}, {{}}, 0},
        {"long form split", {{0x20, 0x00}, {0x00, 0x01, 0x42}}, {0, 1}, {{0x42}}, 0},
        {"frame over two full reads", {firstHalf, secondHalf}, {0, 1}, {big}, 0},
        // The largest length field reserves nothing: only the six bytes that came are kept.
        {"huge length waits", {{0x3F, 0xFF, 0xFF, 0xFF, 1, 2}}, {0}, {}, 6},
    };
    for (const auto& c : cases) {
        FrameCutter cutter;
        std::vector<Bytes> got;
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            // The span does not own its bytes, so the callback copies each body before it returns.
            cutter.OnReceive(c.reads[i], [&](std::span<const std::uint8_t> body) {
                got.emplace_back(body.begin(), body.end());
            });
            EXPECT_EQ(got.size(), c.bodiesAfterEachRead[i]) << c.name << " read " << i;
        }
        EXPECT_EQ(got, c.bodies) << c.name;
        EXPECT_EQ(cutter.RemainingBytes(), c.leftOver) << c.name;
    }
}

TEST(FrameCutter, BadFirstByteNamesTheBufferedCount) {
    FrameCutter cutter;
    std::vector<Bytes> got;
    try {
        // The frame 0x81, 1 is cut off first. Five bytes then remain from 0x05 on, and that count
        // is the number in the message.
        cutter.OnReceive(Bytes{0x81, 1, 0x05, 1, 2, 3, 4}, [&](std::span<const std::uint8_t> body) {
            got.emplace_back(body.begin(), body.end());
        });
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Zor.Mgr.SocketClient readLength, invalid number:5");
    }
    EXPECT_EQ(got, (std::vector<Bytes>{{1}}));  // frames before the bad byte still arrive
}

}  // namespace
}  // namespace vantrel::zor::mgr
