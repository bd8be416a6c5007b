// Byte conversions and files: UTF-16 with odd lengths and broken surrogates, byte arrays,
// saving and reading files with their failure rules, and decoding images from bytes.
#include <gtest/gtest.h>

#include <fstream>

#include "UtilFixture.h"
#include "platform/engine/Texture.h"
#include "util/CGameUtils.h"

namespace vantrel::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Fixture for the tests that run Lua through Run and ErrorOf, or need the scratch directory and
// the log. The conversions called straight from C++ use plain TEST instead.
class BytesTest : public UtilFixture {};

TEST(GameUtilsBytes, Utf16LittleEndianBothWays) {
    struct Case {
        const char* text;
        Bytes bytes;
    };
    const Case cases[] = {
        {"", {}},
        {"Ab", {0x41, 0x00, 0x62, 0x00}},
        {"\xE4\xB8\xAD", {0x2D, 0x4E}},                  // U+4E2D
        {"\xF0\x9F\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},  // U+1F600, a surrogate pair
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util::CGameUtils::StringTotBytes(c.text), c.bytes) << c.text;
        EXPECT_EQ(util::CGameUtils::BytesToString(c.bytes), c.text) << c.text;
    }
}

TEST(GameUtilsBytes, BrokenUtf16BecomesReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        Bytes bytes;
        std::string text;
    };
    const Case cases[] = {
        {{0x41}, fffd},                          // a lone byte
        {{0x41, 0x00, 0x42}, "A" + fffd},        // odd length
        {{0x3D, 0xD8}, fffd},                    // high surrogate at the end
        {{0x00, 0xDE, 0x41, 0x00}, fffd + "A"},  // low surrogate first
        {{0x3D, 0xD8, 0x41, 0x00}, fffd + "A"},  // high surrogate, then no low one
        {{0x3D, 0xD8, 0x3D}, fffd + fffd},       // high surrogate, then a lone byte
    };
    for (const Case& c : cases) {
        EXPECT_EQ(util::CGameUtils::BytesToString(c.bytes), c.text);
    }
}

TEST_F(BytesTest, ByteArraysFromTheScripts) {
    // Scripts hold byte arrays as Lua strings, so a zero byte inside must survive.
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992; the check
    // fails if ToLong goes through floating point.
    Run(R"(
        assert(CGameUtils.CreateByteArray(3, 7) == "\7\7\7")
        assert(CGameUtils.CreateByteArray(0, 1) == "")
        assert(CGameUtils.StringToByteArray("h\0i") == "h\0i")
        assert(CGameUtils.BytesToString(CGameUtils.StringTotBytes("x\0y")) == "x\0y")
        assert(CGameUtils.ToLong(9007199254740993) == 9007199254740993)
    )");
    // A negative length, a fill value one above the byte range and a nil array must each raise a
    // script error.
    for (const char* code :
         {"CGameUtils.CreateByteArray(-1, 0)", "CGameUtils.CreateByteArray(2, 256)",
          "CGameUtils.BytesToString(nil)"}) {
        EXPECT_NE(ErrorOf(code), "") << code;
    }
}

TEST_F(BytesTest, SaveFileMakesTheFolderAndReplacesTheFile) {
    // Neither "a" nor "b" exists yet, so SaveFile has to create both levels. The second text has 7
    // bytes against 13, so a file that was not truncated would show the old tail, and its zero
    // byte shows that nothing stops at a C string end.
    Run(R"(
        local folder = DIR .. "/a/b"
        CGameUtils.SaveFile("first, longer", folder, "f.bin")
        CGameUtils.SaveFile("se\0cond", folder, "f.bin")
        assert(CGameUtils.ReadBinaryFile(folder .. "/f.bin") == "se\0cond")
        assert(CGameUtils.GetFileText(folder .. "/f.bin") == "se\0cond")
        CGameUtils.SaveFile("", folder, "empty")
        assert(CGameUtils.ReadBinaryFile(folder .. "/empty") == "")
    )");
}

TEST_F(BytesTest, FileFailuresFollowEachMembersRule) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // scripts use it as an obstacle.
    std::ofstream(dir_ / "plain") << "x";
    // Unreadable files are empty for ReadBinaryFile and errors for the others.
    Run(R"(
        assert(CGameUtils.ReadBinaryFile(DIR .. "/absent") == "")
        assert(CGameUtils.ReadBinaryFile(DIR) == "", "a directory reads as nothing")
    )");
    for (const char* code : {
             "CGameUtils.GetFileText(DIR .. '/absent')",
             "CGameUtils.GetFileText(DIR)",
             "CGameUtils.SaveFile('x', DIR .. '/plain', 'f')",  // the folder is a file
             "CGameUtils.SaveFile('x', DIR, '')",               // the path is the folder
             "CGameUtils.SaveFile('x', DIR .. '/plain/sub', 'f')",
         }) {
        EXPECT_NE(ErrorOf(code), "") << code;
    }
}

// A PNG whose header claims a size; the rest is not image data.
Bytes PngHeader(std::uint32_t width, std::uint32_t height) {
    // The PNG signature, then the IHDR chunk's length (13) and type.
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const std::uint32_t v : {width, height}) {
        // PNG stores integers with the high byte first: 100000 is written as 00 01 86 A0.
        for (int shift = 24; shift >= 0; shift -= 8) {
            b.push_back(static_cast<std::uint8_t>(v >> shift));
        }
    }
    // Bit depth 8, colour type 6 (RGBA), three zero method bytes, and four zeros in the place of
    // the chunk's CRC.
    b.insert(b.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    b.resize(4096, 0x55);
    return b;
}

TEST_F(BytesTest, ImagesDecodeAtTheirOwnSizeAndBadDataFailsCleanly) {
    engine::Texture2D source(3, 2);
    source.SetPixel(2, 1, engine::Color(1, 0, 0, 1));
    const Bytes png = source.EncodeToPNG();

    const auto decoded = util::CGameUtils::BytesToTextre2D(png, 8, 8);
    ASSERT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->GetPixel(2, 1), engine::Color(1, 0, 0, 1));

    const Bytes truncated(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    for (const Bytes& bad : {Bytes{}, Bytes{1, 2, 3}, truncated, PngHeader(100000, 100000),
                             PngHeader(8192, 8192), PngHeader(0xFFFFFFFFu, 1)}) {
        log_.Clear();
        const auto blank = util::CGameUtils::BytesToTextre2D(bad, 4, 5);
        EXPECT_EQ(blank->width(), 4);
        EXPECT_EQ(blank->height(), 5);
        EXPECT_TRUE(log_.Contains("BytesToTextre2D: not a readable image"));
    }
    for (const char* code : {"CGameUtils.BytesToTextre2D('', -1, 4)",
                             "CGameUtils.BytesToTextre2D('', 100000, 100000)"}) {
        EXPECT_NE(ErrorOf(code), "") << code;
    }
}

}  // namespace
}  // namespace vantrel::test
