// Frame cutting over exact read boundaries: partial length fields, partial bodies, bad bytes and
// length fields above the limit.
#include "net/FrameCutter.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace vantrel::net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The limit of the cases that do not test it: the largest body a length field can name.
constexpr std::size_t kNoLimit = 0x1FFFFFFF;

struct CutCase {
    const char* name;
    std::vector<Bytes> reads;
    std::vector<std::size_t> bodiesAfterEachRead;  // running total of bodies delivered
    std::vector<Bytes> bodies;
    std::size_t leftOver;
    std::size_t limit = kNoLimit;
};

TEST(FrameCutter, CutsAcrossReadBoundaries) {
    const Bytes big(20000, 0x5A);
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
        {"body at the limit", {{0x8A}, Bytes(10, 1)}, {0, 1}, {Bytes(10, 1)}, 0, 10},
    };
    for (const auto& c : cases) {
        FrameCutter cutter;
        std::vector<Bytes> got;
        for (std::size_t i = 0; i < c.reads.size(); ++i) {
            cutter.OnReceive(c.reads[i], c.limit, [&](std::span<const std::uint8_t> body) {
                got.emplace_back(body.begin(), body.end());
            });
            EXPECT_EQ(got.size(), c.bodiesAfterEachRead[i]) << c.name << " read " << i;
        }
        EXPECT_EQ(got, c.bodies) << c.name;
        EXPECT_EQ(cutter.RemainingBytes(), c.leftOver) << c.name;
    }
}

// A bad first byte, and a length field above the limit as soon as it is complete: the frames
// before it still arrive, and nothing of the frame is waited for.
TEST(FrameCutter, BadOrOversizeLengthFails) {
    struct FailCase {
        const char* name;
        std::vector<Bytes> reads;
        std::size_t limit;
        std::size_t failingRead;
        const char* text;
    };
    const std::vector<FailCase> cases = {
        {"bad first byte",
         {{0x81, 1, 0x05, 1, 2, 3, 4}},
         kNoLimit,
         0,
         "Zor.Mgr.SocketClient readLength, invalid number:5"},
        {"over the limit",
         {{0x81, 1, 0x8B}},
         10,
         0,
         "Zor.Mgr.SocketClient readLength, body too large:11"},
        {"largest field, split",
         {{0x81, 1, 0x3F, 0xFF}, {0xFF}, {0xFF}},
         std::size_t{16} * 1024 * 1024,
         2,
         "Zor.Mgr.SocketClient readLength, body too large:536870911"},
        {"zero limit",
         {{0x80, 0x81, 1}},
         0,
         0,
         "Zor.Mgr.SocketClient readLength, body too large:1"},
    };
    for (const auto& c : cases) {
        FrameCutter cutter;
        std::vector<Bytes> got;
        const auto sink = [&](std::span<const std::uint8_t> body) {
            got.emplace_back(body.begin(), body.end());
        };
        for (std::size_t i = 0; i < c.failingRead; ++i) {
            cutter.OnReceive(c.reads[i], c.limit, sink);
        }
        try {
            cutter.OnReceive(c.reads[c.failingRead], c.limit, sink);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), c.text) << c.name;
        }
        const Bytes first = c.limit == 0 ? Bytes{} : Bytes{1};
        EXPECT_EQ(got, std::vector<Bytes>{first}) << c.name;
    }
}

}  // namespace
}  // namespace vantrel::net
