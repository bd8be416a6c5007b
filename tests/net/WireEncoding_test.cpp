// Byte layouts of ByteBuffer, ByteKit and Converter against known vectors, and their failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "net/ByteBuffer.h"
#include "net/ByteKit.h"
#include "net/Converter.h"
#include "net/Utf8.h"

namespace vantrel::net {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Each call gets a fresh ByteBuffer, so a case's bytes never depend on the position or content an
// earlier case left. A ByteBuffer made without bytes is a writer; one made from bytes is a reader,
// and ToBytes fails on it.
Bytes Written(const std::function<void(ByteBuffer&)>& write) {
    ByteBuffer b;
    write(b);
    return b.ToBytes();
}

// Turns the outcome of a call into text so that throwing and not throwing can both be compared.
// The marker "(no error)" stands for a normal return, and ReportsEachError tests against that
// exact wording. Only exceptions derived from std::exception are caught.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// One row of the layout table: `write` runs on an empty buffer and must leave exactly `expected`.
// The name is printed on a mismatch, since every row shares one assertion.
struct WriteCase {
    const char* name;
    std::function<void(ByteBuffer&)> write;
    Bytes expected;
};

TEST(ByteBufferLayout, WritesKnownVectors) {
    // WriteUTF's length field holds the byte count plus one, because 0 means null. These two sizes
    // therefore sit on either side of the step from a one-byte to a two-byte field.
    const std::string s126(126, 'a');
    const std::string s127(127, 'b');
    // The length rows pin both ends of each form. Up to 127 the field is one byte, 0x80 plus the
    // value; up to 16383 two bytes, 0x4000 plus the value; above that four bytes, 0x20000000 plus
    // the value. So 128 (0x0080) becomes 40 80, and 16384 (0x4000) becomes 20 00 40 00.
    const std::vector<WriteCase> cases = {
        {"length 0", [](ByteBuffer& b) { b.WriteLength(0); }, {0x80}},
        {"length 127", [](ByteBuffer& b) { b.WriteLength(127); }, {0xFF}},
        {"length 128", [](ByteBuffer& b) { b.WriteLength(128); }, {0x40, 0x80}},
        {"length 16383", [](ByteBuffer& b) { b.WriteLength(16383); }, {0x7F, 0xFF}},
        {"length 16384", [](ByteBuffer& b) { b.WriteLength(16384); }, {0x20, 0x00, 0x40, 0x00}},
        {"length max", [](ByteBuffer& b) { b.WriteLength(536870911); }, {0x3F, 0xFF, 0xFF, 0xFF}},
        {"utf null", [](ByteBuffer& b) { b.WriteUTF(std::nullopt); }, {0x80}},
        {"utf empty", [](ByteBuffer& b) { b.WriteUTF(""); }, {0x81}},
        {"utf abc", [](ByteBuffer& b) { b.WriteUTF("abc"); }, {0x84, 0x61, 0x62, 0x63}},
        {"string abc", [](ByteBuffer& b) { b.WriteString("abc"); }, {0x00, 0x03, 0x61, 0x62, 0x63}},
        {"bytes",
         [](ByteBuffer& b) {
             // The count here is a plain four-byte big-endian integer, not the variable-size field
             // of WriteLength.
             b.WriteBytes(Bytes{1, 2});
         },
         {0, 0, 0, 2, 1, 2}},
        {"buffer", [](ByteBuffer& b) { b.WriteBuffer("\x01\x02"); }, {0, 0, 0, 2, 1, 2}},
        {"raw",
         [](ByteBuffer& b) {
             // No count goes out, so a reader has to learn the size some other way, such as from a
             // WriteLength before it.
             b.WriteBytesWithoutLen(Bytes{9, 8});
         },
         {9, 8}},
        {"int 1", [](ByteBuffer& b) { b.WriteInt(1); }, {0, 0, 0, 1}},
        {"short -2", [](ByteBuffer& b) { b.WriteShort(-2); }, {0xFF, 0xFE}},
        {"long -1", [](ByteBuffer& b) { b.WriteLong(-1); }, Bytes(8, 0xFF)},
        {"float 1", [](ByteBuffer& b) { b.WriteFloat(1.0F); }, {0x3F, 0x80, 0, 0}},
        {"double 1", [](ByteBuffer& b) { b.WriteDouble(1.0); }, {0x3F, 0xF0, 0, 0, 0, 0, 0, 0}},
        {"bool",
         [](ByteBuffer& b) {
             b.WriteBoolean(true);
             b.WriteBoolean(false);
         },
         {1, 0}},
        {"byte", [](ByteBuffer& b) { b.WriteByte(0xAB); }, {0xAB}},
        // A paired surrogate written in its 3+3-byte form leaves as one 4-byte sequence.
        {"pair",
         [](ByteBuffer& b) { b.WriteUTF("\xED\xA0\xBD\xED\xB8\x80"); },
         {0x85, 0xF0, 0x9F, 0x98, 0x80}},
        {"lone surrogate in short string",
         [](ByteBuffer& b) { b.WriteString("a\xED\xA0\x80"); },
         {0, 4, 'a', 0xEF, 0xBF, 0xBD}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.write), c.expected) << c.name;
    }

    // 126 bytes of text give a field of 127, which still fits one byte as 0xFF: 1 + 126 = 127
    // bytes in all.
    Bytes u126 = Written([&](ByteBuffer& b) { b.WriteUTF(s126); });
    ASSERT_EQ(u126.size(), 127U);
    EXPECT_EQ(u126[0], 0xFF);
    // One byte more gives a field of 128, which needs the two-byte form 40 80: 2 + 127 = 129 bytes
    // in all.
    Bytes u127 = Written([&](ByteBuffer& b) { b.WriteUTF(s127); });
    ASSERT_EQ(u127.size(), 129U);
    EXPECT_EQ(Bytes(u127.begin(), u127.begin() + 2), (Bytes{0x40, 0x80}));
}

// The stream carries no type tags, so the reads must follow the writes in the same order and with
// matching types. The values lean towards the edges: 200 would turn negative if read as a signed
// byte, and -32768 and INT64_MIN are the lowest of their types.
TEST(ByteBufferLayout, RoundTripsEveryValue) {
    ByteBuffer w;
    w.WriteByte(200);
    w.WriteBoolean(true);
    w.WriteShort(-32768);
    w.WriteInt(-123456789);
    w.WriteLong(INT64_MIN);
    w.WriteFloat(-2.5F);
    w.WriteDouble(1e300);
    w.WriteString("h\xC3\xA9llo");
    w.WriteUTF("\xE4\xB8\xAD\xE6\x96\x87");
    w.WriteUTF(std::nullopt);
    w.WriteUTF("");
    w.WriteLength(20000);
    w.WriteBytes(Bytes{0, 255});
    // The explicit size keeps the leading NUL; built from the literal alone, the string would be
    // empty.
    w.WriteBuffer(std::string("\0z", 2));

    ByteBuffer r(w.ToBytes());
    EXPECT_EQ(r.ReadByte(), 200);
    EXPECT_TRUE(r.ReadBoolean());
    EXPECT_EQ(r.ReadShort(), -32768);
    EXPECT_EQ(r.ReadInt(), -123456789);
    EXPECT_EQ(r.ReadLong(), INT64_MIN);
    EXPECT_EQ(r.ReadFloat(), -2.5F);
    EXPECT_EQ(r.ReadDouble(), 1e300);
    EXPECT_EQ(r.ReadString(), "h\xC3\xA9llo");
    EXPECT_EQ(r.ReadUTF(), std::optional<std::string>("\xE4\xB8\xAD\xE6\x96\x87"));
    // Null and empty text must stay apart: null travels as 0x80 (length 0), empty as 0x81 (length
    // 1, no bytes after it).
    EXPECT_EQ(r.ReadUTF(), std::nullopt);
    EXPECT_EQ(r.ReadUTF(), std::optional<std::string>(""));
    EXPECT_EQ(r.ReadLength(), 20000);
    EXPECT_EQ(r.ReadBytes(), (Bytes{0, 255}));
    EXPECT_EQ(r.ReadBuffer(), std::string("\0z", 2));
    // Ending exactly at the stream's length shows that no read took fewer bytes than its write
    // produced.
    EXPECT_EQ(r.Position(), r.GetStreamLen());
}

// A reader accepts a length in a longer form than the writer would choose: 5 is written as the
// single byte 0x85, yet 40 05 and 20 00 00 05 also read as 5.
TEST(ByteBufferLayout, ReadsLongerLengthFormsAndNonZeroBooleans) {
    ByteBuffer medium(Bytes{0x40, 0x05});
    EXPECT_EQ(medium.ReadLength(), 5);
    ByteBuffer large(Bytes{0x20, 0, 0, 0x05});
    EXPECT_EQ(large.ReadLength(), 5);
    ByteBuffer boolean(Bytes{0x02});
    EXPECT_TRUE(boolean.ReadBoolean());
}

TEST(ByteBufferLayout, DecodingRepairsMalformedText) {
    // Short string of 4 bytes: 'a', a stray continuation byte, a truncated 2-byte lead, 'b'.
    ByteBuffer r(Bytes{0, 4, 'a', 0x80, 0xC3, 'b', 0x83, 0xFF, 0xC3});
    // Each bad byte becomes its own U+FFFD (EF BF BD). The lead 0xC3 must not swallow the 'b'
    // after it, which is no continuation byte.
    EXPECT_EQ(r.ReadString(),
              "a\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
    // The field 0x82 holds 2, so one byte of text follows, and 0xFF can never occur in UTF-8.
    ByteBuffer utf(Bytes{0x82, 0xFF});
    EXPECT_EQ(utf.ReadUTF(), std::optional<std::string>("\xEF\xBF\xBD"));
}

// Text is taken as it is only when it is well-formed: a stray byte at any place of a text of any
// length (the test reads short texts word by word) is caught, and well-formed text of any length
// passes.
TEST(ByteBufferLayout, WellFormedTextIsFoundAtEveryLength) {
    for (std::size_t n = 0; n <= 20; ++n) {
        const Bytes ascii(n, 'a');
        EXPECT_TRUE(utf8::IsWellFormed(ascii)) << n;
        for (std::size_t at = 0; at < n; ++at) {
            Bytes stray = ascii;
            // A continuation byte with no lead before it is malformed wherever it stands.
            stray[at] = 0x80;
            EXPECT_FALSE(utf8::IsWellFormed(stray)) << n << " at " << at;
            // The two-byte character needs a place after `at`, so the last position is left out.
            // Moving it through the text also puts it across any boundary between words.
            if (at + 1 < n) {
                Bytes two = ascii;
                two[at] = 0xC3;
                two[at + 1] = 0xA9;
                EXPECT_TRUE(utf8::IsWellFormed(two)) << n << " at " << at;
            }
        }
    }
}

// Position only moves the cursor; ToBytes and GetStreamLen go by the whole content.
TEST(ByteBufferLayout, PositionDoesNotLimitToBytes) {
    ByteBuffer b;
    b.WriteInt(7);
    b.Position(0);
    EXPECT_EQ(b.ToBytes(), (Bytes{0, 0, 0, 7}));
    EXPECT_EQ(b.GetStreamLen(), 4);
    // Writing after moving back overwrites in place.
    b.Position(3);
    // The two bytes start at the last of four: 0x01 replaces the 7 and 0x02 extends the content to
    // five bytes.
    b.WriteShort(0x0102);
    EXPECT_EQ(b.ToBytes(), (Bytes{0, 0, 0, 1, 2}));
}

// The count is that of the text after repair, not of the input: the surrogate pair comes in as six
// bytes and counts as the four of its single character.
TEST(ByteBufferLayout, StringBytesLenCountsUtf8) {
    EXPECT_EQ(ByteBuffer::StringBytesLen("abc"), 3);
    EXPECT_EQ(ByteBuffer::StringBytesLen("\xE4\xB8\xAD"), 3);
    EXPECT_EQ(ByteBuffer::StringBytesLen("\xED\xA0\x80"), 3);  // lone surrogate as U+FFFD
    EXPECT_EQ(ByteBuffer::StringBytesLen("\xED\xA0\xBD\xED\xB8\x80"), 4);
}

// One row of the failure table. An empty message leaves the wording open, but the call must still
// throw.
struct FailCase {
    const char* name;
    std::function<void()> op;
    std::string message;  // empty: any message
};

TEST(ByteBufferFailures, ReportsEachError) {
    // Several rows sit one step past a limit: 536870912 is one above the largest length, 0x1F one
    // below the smallest valid first byte, and 32768 one above what a signed 16-bit count holds.
    // The byte 0x40 announces a two-byte length whose second byte is absent.
    const std::vector<FailCase> cases = {
        {"length too big", [] { ByteBuffer().WriteLength(536870912); },
         "ByteBuffer WriteLength, invalid len:536870912"},
        {"length negative", [] { ByteBuffer().WriteLength(-1); },
         "ByteBuffer WriteLength, invalid len:-1"},
        {"bad length byte", [] { ByteBuffer(Bytes{0x1F}).ReadLength(); },
         "ByteBuffer ReadLength, invalid number:31"},
        {"length cut short", [] { ByteBuffer(Bytes{0x40}).ReadLength(); }, ""},
        {"int past end",
         [] {
             ByteBuffer(Bytes{1, 2, 3}).ReadInt();
         },
         ""},
        {"utf past end",
         [] {
             // The field 0x85 holds 5, so four bytes of text are due and only one is there.
             // WriteUTF's counterpart refuses this, while ReadString and ReadBytes take what is
             // left.
             ByteBuffer(Bytes{0x85, 'a'}).ReadUTF();
         },
         ""},
        {"negative string count",
         [] {
             // The count is a signed short, so FF FF reads as -1.
             ByteBuffer(Bytes{0xFF, 0xFF}).ReadString();
         },
         ""},
        {"negative bytes count",
         [] {
             ByteBuffer(Bytes{0xFF, 0, 0, 0}).ReadBytes();
         },
         ""},
        {"unpaired surrogate", [] { ByteBuffer().WriteUTF("x\xED\xB0\x80"); }, ""},
        {"string too long", [] { ByteBuffer().WriteString(std::string(32768, 'x')); }, ""},
        {"write on reader", [] { ByteBuffer(Bytes{}).WriteInt(1); }, ""},
        {"read on writer", [] { ByteBuffer().ReadInt(); }, ""},
        {"to bytes on reader", [] { ByteBuffer(Bytes{1}).ToBytes(); }, ""},
        {"after close",
         [] {
             ByteBuffer b;
             b.Close();
             b.GetStreamLen();
         },
         ""},
        {"huge position write",
         [] {
             // The row passes whichever of the two calls throws.
             ByteBuffer b;
             b.Position(INT64_MAX / 2);
             b.WriteByte(1);
         },
         ""},
    };
    for (const auto& c : cases) {
        const std::string got = Message(c.op);
        // Checked before the wording, so that a row with an empty message still fails when nothing
        // is thrown.
        EXPECT_NE(got, "(no error)") << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(got, c.message) << c.name;
        }
    }
}

// A rejected length byte is not consumed: the first read moves to 1, and the failing one leaves
// the position there. A count larger than the remaining bytes is no error for ReadString and
// ReadBytes, which return the rest.
TEST(ByteBufferFailures, BadLengthLeavesPositionAndShortCountsTakeTheRest) {
    ByteBuffer bad(Bytes{0x81, 0x1F});
    bad.ReadLength();
    EXPECT_THROW(bad.ReadLength(), std::invalid_argument);
    EXPECT_EQ(bad.Position(), 1);

    ByteBuffer str(Bytes{0, 9, 'a', 'b'});
    EXPECT_EQ(str.ReadString(), "ab");
    ByteBuffer bytes(Bytes{0, 0, 0, 9, 7});
    EXPECT_EQ(bytes.ReadBytes(), Bytes{7});
}

// WriteUTF must reject the lone surrogate before it puts out the length field; otherwise a stray
// prefix would follow the 1. WriteString differs, replacing a lone surrogate with U+FFFD.
TEST(ByteBufferFailures, FailedUtfWriteLeavesContentUntouched) {
    ByteBuffer b;
    b.WriteByte(1);
    EXPECT_THROW(b.WriteUTF("\xED\xA0\x80"), std::invalid_argument);
    EXPECT_EQ(b.ToBytes(), Bytes{1});
}

TEST(ByteKitCodec, LengthScheme) {
    // First and last lead byte of each form, with the size of the whole length field, lead byte
    // included.
    const std::vector<std::pair<std::uint8_t, std::int32_t>> sizes = {
        {0x20, 4}, {0x3F, 4}, {0x40, 2}, {0x7F, 2}, {0x80, 1}, {0xFF, 1}};
    for (auto [b, n] : sizes) {
        EXPECT_EQ(ByteKit::getReadLength(b), n) << int(b);
    }
    EXPECT_EQ(Message([] { ByteKit::getReadLength(0x1F); }),
              "ByteKit getReadLength, invalid number:31 b31");
    EXPECT_EQ(Message([] { ByteKit::readLength(Bytes{0x05}, 0); }),
              "ByteKit readLength, invalid number:5");
    EXPECT_EQ(Message([] { ByteKit::getWriteLength(-7); }),
              "ByteKit getWriteLength, invalid len:-7");
    EXPECT_EQ(Message([] {
                  // Four bytes would hold the longest form, so the failure comes from the value
                  // and not from the array's size.
                  Bytes b(4);
                  ByteKit::writeLength(536870912, b, 0);
              }),
              "ByteKit writeLength, invalid len:536870912");

    // Both sides of each change of form. Writing at offset 1 shows that the offset is honoured,
    // and six bytes leave room for the four-byte form there. The last check ties ByteKit to
    // ByteBuffer: both must produce the same bytes.
    for (std::int32_t v : {0, 127, 128, 16383, 16384, 536870911}) {
        Bytes b(6);
        const std::int32_t n = ByteKit::writeLength(v, b, 1);
        EXPECT_EQ(n, ByteKit::getWriteLength(v));
        EXPECT_EQ(ByteKit::readLength(b, 1), v);
        EXPECT_EQ(Written([v](ByteBuffer& w) { w.WriteLength(v); }),
                  Bytes(b.begin() + 1, b.begin() + 1 + n));
    }
}

TEST(ByteKitCodec, NumbersAreBigEndianAndBoundsChecked) {
    // The four writes fill the array without gaps: int at 0, short at 4, char at 6, float at 8.
    Bytes b(12);
    ByteKit::writeInt(0x01020304, b, 0);
    ByteKit::writeShort(-2, b, 4);
    ByteKit::writeChar(u'\u00E9', b, 6);
    ByteKit::writeFloat(1.0F, b, 8);
    EXPECT_EQ(b, (Bytes{1, 2, 3, 4, 0xFF, 0xFE, 0x00, 0xE9, 0x3F, 0x80, 0, 0}));
    EXPECT_EQ(ByteKit::readInt(b, 0), 0x01020304);
    EXPECT_EQ(ByteKit::readShort(b, 4), -2);
    EXPECT_EQ(ByteKit::readUnsignedShort(b, 4), 0xFFFE);
    EXPECT_EQ(ByteKit::readChar(b, 6), u'\u00E9');
    EXPECT_EQ(ByteKit::readFloat(b, 8), 1.0F);
    // The same byte 0xFF read as signed and as unsigned.
    EXPECT_EQ(ByteKit::readByte(b, 4), -1);
    EXPECT_EQ(ByteKit::readUnsignedByte(b, 4), 255);
    EXPECT_TRUE(ByteKit::readBoolean(b, 0));

    Bytes l(16);
    ByteKit::writeLong(-5, l, 0);
    ByteKit::writeDouble(-0.5, l, 8);
    EXPECT_EQ(ByteKit::readLong(l, 0), -5);
    EXPECT_EQ(ByteKit::readDouble(l, 8), -0.5);

    // With 12 bytes, an int at 9, a long at 5 and three characters at 10 would each end at 13, one
    // past the end. The lone 0x40 announces a second byte that is not there.
    EXPECT_THROW(ByteKit::readInt(b, 9), std::out_of_range);
    EXPECT_THROW(ByteKit::readByte(b, -1), std::out_of_range);
    EXPECT_THROW(ByteKit::writeLong(1, b, 5), std::out_of_range);
    EXPECT_THROW(ByteKit::readLength(Bytes{0x40}, 0), std::out_of_range);
    EXPECT_THROW(ByteKit::readISO8859_1(b, 10, 3), std::out_of_range);
}

TEST(ByteKitCodec, Utf8VariantAndLatin1) {
    // This variant writes NUL as two bytes, so its output never holds a zero byte. The string is
    // built by count because a literal would end at the NUL.
    EXPECT_EQ(ByteKit::writeUTF(std::u16string(1, u'\0')), (Bytes{0xC0, 0x80}));
    // Five UTF-16 units, since the last character is a surrogate pair. Each half is encoded on its
    // own in three bytes, giving 1 + 2 + 3 + 3 + 3 = 12.
    const std::u16string mixed = u"a\u00E9\u4E2D\U0001F600";
    const Bytes enc = ByteKit::writeUTF(mixed);
    EXPECT_EQ(enc, (Bytes{'a', 0xC3, 0xA9, 0xE4, 0xB8, 0xAD, 0xED, 0xA0, 0xBD, 0xED, 0xB8, 0x80}));
    EXPECT_EQ(ByteKit::getUTFLength(mixed, 0, static_cast<std::int32_t>(mixed.size())), 12);
    // The last argument is an end index, not a count: units 1 and 2 take 2 + 3 = 5 bytes. The
    // ranged writeUTF below works the same way.
    EXPECT_EQ(ByteKit::getUTFLength(mixed, 1, 3), 5);
    EXPECT_EQ(ByteKit::readUTF(enc), mixed);
    EXPECT_EQ(ByteKit::writeUTF(mixed, 1, 2), (Bytes{0xC3, 0xA9}));

    Bytes into(8, 0);
    // Two bytes at offset 6 just fill the array of eight; the three of "abc" would not fit.
    ByteKit::writeUTF(u"ab", 0, 2, into, 6);
    EXPECT_EQ(into[6], 'a');
    EXPECT_THROW(ByteKit::writeUTF(u"abc", 0, 3, into, 6), std::out_of_range);

    // Four-byte sequences count as malformed here, even though standard UTF-8 has them, because
    // this variant spells such characters as surrogate pairs. The other rows are a stray
    // continuation byte, sequences cut short and a wrong second byte.
    const std::vector<Bytes> malformed = {
        {0xF0, 0x90, 0x80, 0x80}, {0x80}, {0xC3}, {0xC3, 0x41}, {0xE4, 0xB8}, {0xE4, 0x41, 0x80}};
    for (const auto& m : malformed) {
        EXPECT_EQ(ByteKit::readUTF(m), std::nullopt) << m.size();
    }
    char16_t units[4];
    // This overload returns the number of units stored, or -1 for malformed input, so 0 means
    // empty input and not failure. Unlike in writeUTF, its third argument is a count: start 1,
    // count 1 yields the 'y'.
    EXPECT_EQ(ByteKit::readUTF(Bytes{0xF0}, 0, 1, units), -1);
    EXPECT_EQ(ByteKit::readUTF(Bytes{'x'}, 0, 0, units), 0);
    EXPECT_EQ(ByteKit::readUTF(Bytes{'x', 'y'}, 1, 1, units), 1);
    EXPECT_EQ(units[0], u'y');

    // Each byte maps to the unit of the same value, so no input byte is malformed.
    EXPECT_EQ(ByteKit::readISO8859_1(Bytes{'A', 0xE9, 0xFF}), u"A\u00E9\u00FF");
    EXPECT_EQ(ByteKit::readISO8859_1(Bytes{'A', 0xE9, 0xFF}, 1, 1), u"\u00E9");
}

// swapByteOrder reverses on every machine, while GetBigEndian and GetLittleEndian reverse only
// when the machine's order differs from the one asked for.
TEST(ConverterOrder, SwapsOnlyWhereTheMachineDiffers) {
    EXPECT_EQ(Converter::swapByteOrder(std::int32_t{0x01020304}), 0x04030201);
    EXPECT_EQ(Converter::swapByteOrder(std::uint16_t{0x0102}), 0x0201);
    EXPECT_EQ(Converter::swapByteOrder(std::uint32_t{0xAABBCCDD}), 0xDDCCBBAAU);
    EXPECT_EQ(Converter::swapByteOrder(std::int64_t{0x0102030405060708}), 0x0807060504030201);
    EXPECT_EQ(Converter::swapByteOrder(Converter::swapByteOrder(1.5)), 1.5);
    // 1.0 is 3FF0000000000000; reversed, the low byte becomes 0x3F.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(Converter::swapByteOrder(1.0)), 0xF03FULL);

    // The expected values follow the machine's own order, so the test holds on either kind.
    const bool little = std::endian::native == std::endian::little;
    const std::int32_t v = 0x11223344;
    EXPECT_EQ(Converter::GetBigEndian(v), little ? 0x44332211 : v);
    EXPECT_EQ(Converter::GetLittleEndian(v), little ? v : 0x44332211);
    EXPECT_EQ(Converter::GetBigEndian(std::uint16_t{0x0102}), little ? 0x0201 : 0x0102);
    const float f = 1.0F;
    // The bits are compared because a reversed float is a different number: 3F800000 turns into
    // 0000803F.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Converter::GetBigEndian(f)),
              little ? 0x803FU : 0x3F800000U);
}

}  // namespace
}  // namespace vantrel::net
