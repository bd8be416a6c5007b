// PNG and JPEG decoding: pixel values for each colour type and coding, damaged and cut files,
// the size limits, the header probe, and encoding back.
#include "platform/engine/ImageCodec.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "ImageFixtures.h"
#include "platform/engine/Texture.h"

namespace vantrel::engine::testing {
namespace {

// Builds small PNG and JPEG files in memory and checks what the codec makes of them, in both
// directions. The fixtures take samples top row first, and decoded images are read back the same
// way, while textures are expected to hold the bottom row first. File bytes go through DecodeImage
// or Texture2D::LoadImage, and the results are compared through PixelAt and Near, with a tolerance
// where JPEG loses detail. Refusals show as an empty optional, a false return or an empty byte
// vector. The limits below are wide enough for the fixtures, so a refusal under them comes from
// the file itself.
constexpr ImageLimits kRoomy{4096, 4096LL * 4096};

/// RGBA of the pixel at (x, y), y counted from the top.
Bytes PixelAt(const RgbaImage& image, int x, int y) {
    // Widened before multiplying, so that large images do not overflow int. In a 2×2 image (1, 1)
    // gives (1 * 2 + 1) * 4 = 12, the last four of 16 bytes. Nothing checks x and y: they must lie
    // inside the image.
    const auto at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba.begin() + static_cast<std::ptrdiff_t>(at),
            image.rgba.begin() + static_cast<std::ptrdiff_t>(at + 4)};
}

::testing::AssertionResult Near(const Bytes& got, const Bytes& want, int tolerance) {
    // Runs over the expected channels, so extra channels in `got` go unnoticed, while a shorter
    // `got` makes at() throw.
    for (std::size_t i = 0; i < want.size(); ++i) {
        // Both bytes are promoted to int before the subtraction, so the difference can go negative
        // and abs gives the true distance.
        if (std::abs(got.at(i) - want[i]) > tolerance) {
            std::string text;
            for (const auto v : got) {
                text += std::to_string(v) + " ";
            }
            return ::testing::AssertionFailure() << "pixel is " << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// The four pixels all differ, so swapped rows or columns change the corner pixels the tests read.
// The 128 shows whether alpha survives.
Bytes TwoByTwoRgba() {
    // Top row: red, green; bottom row: blue, half-transparent white.
    return {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
}

Bytes ProgressiveJpeg() {
    // Relies on the fixture's default size of 16×16; the sample count must match it.
    return MakeJpeg({.progressive = true, .samples = Fill(16 * 16, {30, 160, 220})});
}

// One input file with what decoding must give. The size is checked against both the decoder and
// the header probe.
struct Decoded {
    const char* name;
    Bytes file;
    int width;
    int height;
    Bytes topLeft;      // RGBA of the first pixel of the top row
    Bytes bottomRight;  // and of the last of the bottom row
    int tolerance;      // JPEG is lossy
};

TEST(ImageCodec, DecodesEachColourTypeAndCodingToRgba) {
    // Some samples need working out. The 1-bit grey byte 0x40 is 01000000: its first bit gives
    // black, its second white. The palette case stores indices 1 then 0, so the second entry comes
    // first, with alpha 64 from the separate alpha list. The 16-bit samples repeat one byte
    // (0xabab), so they reduce to 0xab whichever byte is kept. For CMYK each inverted ink is
    // scaled by the inverted black: 255 * 200 / 255 = 200, 128 * 200 / 255 ≈ 100, and 0.
    const Decoded cases[] = {
        {"png rgba",
         MakePng({.width = 2, .height = 2, .samples = TwoByTwoRgba()}),
         2,
         2,
         {255, 0, 0, 255},
         {255, 255, 255, 128},
         0},
        {"png grey",
         MakePng({.width = 2,
                  .height = 1,
                  .colorType = SPNG_COLOR_TYPE_GRAYSCALE,
                  .samples = {0x40, 0xc0}}),
         2,
         1,
         {0x40, 0x40, 0x40, 255},
         {0xc0, 0xc0, 0xc0, 255},
         0},
        {"png grey 1-bit",
         MakePng({.width = 2,
                  .height = 1,
                  .colorType = SPNG_COLOR_TYPE_GRAYSCALE,
                  .bitDepth = 1,
                  .samples = {0x40}}),
         2,
         1,
         {0, 0, 0, 255},
         {255, 255, 255, 255},
         0},
        {"png grey alpha",
         MakePng({.colorType = SPNG_COLOR_TYPE_GRAYSCALE_ALPHA, .samples = {0x80, 0x20}}),
         1,
         1,
         {0x80, 0x80, 0x80, 0x20},
         {0x80, 0x80, 0x80, 0x20},
         0},
        {"png palette with transparency",
         MakePng({.width = 2,
                  .height = 1,
                  .colorType = SPNG_COLOR_TYPE_INDEXED,
                  .samples = {1, 0},
                  .palette = {{10, 20, 30, 0}, {200, 100, 50, 0}},
                  .paletteAlpha = {255, 64}}),
         2,
         1,
         {200, 100, 50, 64},
         {10, 20, 30, 255},
         0},
        {"png 16-bit",
         MakePng({.bitDepth = 16, .samples = {0xab, 0xab, 0x12, 0x12, 0x34, 0x34, 0xff, 0xff}}),
         1,
         1,
         {0xab, 0x12, 0x34, 0xff},
         {0xab, 0x12, 0x34, 0xff},
         0},
        {"png interlaced",
         MakePng({.width = 2, .height = 2, .interlaced = true, .samples = TwoByTwoRgba()}),
         2,
         2,
         {255, 0, 0, 255},
         {255, 255, 255, 128},
         0},
        {"jpeg colour",
         MakeJpeg({.samples = Fill(16 * 16, {200, 100, 50})}),
         16,
         16,
         {200, 100, 50, 255},
         {200, 100, 50, 255},
         3},
        {"jpeg grey",
         MakeJpeg({.width = 8,
                   .height = 4,
                   .space = JCS_GRAYSCALE,
                   .components = 1,
                   .samples = Fill(8 * 4, {90})}),
         8,
         4,
         {90, 90, 90, 255},
         {90, 90, 90, 255},
         1},
        {"jpeg progressive",
         ProgressiveJpeg(),
         16,
         16,
         {30, 160, 220, 255},
         {30, 160, 220, 255},
         3},
        // Adobe CMYK stores the inks inverted: 255 is no ink.
        {"jpeg cmyk",
         MakeJpeg({.width = 8,
                   .height = 8,
                   .space = JCS_CMYK,
                   .components = 4,
                   .samples = Fill(8 * 8, {255, 128, 0, 200})}),
         8,
         8,
         {200, 100, 0, 255},
         {200, 100, 0, 255},
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = DecodeImage(c.file, kRoomy);
        // Ends the whole test on a failed decode, since the lines below dereference the optional.
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_TRUE(Near(PixelAt(*image, 0, 0), c.topLeft, c.tolerance));
        EXPECT_TRUE(Near(PixelAt(*image, c.width - 1, c.height - 1), c.bottomRight, c.tolerance));
        // The probe must agree with the full decode on the size of the same file.
        const auto probed = ProbeImageSize(c.file);
        ASSERT_TRUE(probed.has_value());
        EXPECT_EQ(probed->width, c.width);
        EXPECT_EQ(probed->height, c.height);
    }
}

TEST(ImageCodec, TexturesKeepTheBottomRowFirst) {
    // Eight rows of red and then eight of blue fill the fixture's default 16×16 JPEG. The edge
    // between them falls on an 8-pixel block border, so the colours do not mix within a block.
    Bytes halves = Fill(16 * 8, {255, 0, 0});  // red above
    const Bytes blue = Fill(16 * 8, {0, 0, 255});
    halves.insert(halves.end(), blue.begin(), blue.end());
    for (const auto& file : {MakePng({.width = 2, .height = 2, .samples = TwoByTwoRgba()}),
                             MakeJpeg({.samples = halves})}) {
        // Starts at another size than either file, so the height read below is the one the load
        // has set.
        Texture2D t(1, 1);
        ASSERT_TRUE(t.LoadImage(file));
        // Both files are red at the top left and blue at the bottom left, so y = 0 must read blue.
        // The 0.02 allows about 5 steps of 255 for JPEG loss.
        EXPECT_NEAR(t.GetPixel(0, 0).b, 1.0f, 0.02f);
        EXPECT_NEAR(t.GetPixel(0, t.height() - 1).r, 1.0f, 0.02f);
    }
}

// Takes a copy, so the caller's file stays whole for the next case. `keep` must not exceed the
// size, or resize would pad with zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t keep) {
    bytes.resize(keep);
    return bytes;
}

Bytes Flipped(Bytes bytes, std::size_t at) {
    // XOR with a non-zero value changes the byte whatever it was; at() throws if the offset is
    // outside the file.
    bytes.at(at) ^= 0x55;
    return bytes;
}

TEST(ImageCodec, RefusesDamagedAndCutFiles) {
    const Bytes png = MakePng({.width = 2, .height = 2, .samples = TwoByTwoRgba()});
    const Bytes jpeg = MakeJpeg({.samples = Fill(16 * 16, {200, 100, 50})});
    // Counted from the end: 12 bytes are the closing IEND chunk (length, type, checksum), 4 more
    // are the IDAT checksum, and the last 2 step back into the IDAT data.
    const std::size_t pngIdatData = png.size() - 12 - 6;  // inside the compressed pixels
    // PNG offsets: 8 signature bytes, 4 of length and 4 of type put the width at 16 to 19. A cut
    // at 20 thus loses the height, and a flip at 17 alters the width so that the header checksum
    // no longer matches.
    const struct {
        const char* name;
        Bytes file;
    } cases[] = {
        {"empty", {}},
        {"not an image", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"png signature only", Cut(png, 8)},
        {"png cut in the header", Cut(png, 20)},
        {"png cut in the pixels", Cut(png, pngIdatData)},
        {"png header damaged (checksum)", Flipped(png, 17)},
        {"png pixels damaged", Flipped(png, pngIdatData)},
        {"jpeg start marker only", {0xff, 0xd8}},
        {"jpeg cut in the tables", Cut(jpeg, 100)},
        {"jpeg marker garbage", {0xff, 0xd8, 0xff, 0x01, 0x00, 0x00, 0xff, 0xd9}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DecodeImage(c.file, kRoomy).has_value());
        // A failed load must leave the texture at its old size, hence a width unlike that of the
        // fixtures.
        Texture2D t(3, 1);
        EXPECT_FALSE(t.LoadImage(c.file));
        EXPECT_EQ(t.width(), 3);
    }
    // The probe needs less than the decoder, but still a header that reaches the size.
    EXPECT_FALSE(ProbeImageSize(Cut(png, 20)).has_value());
    EXPECT_FALSE(ProbeImageSize(Cut(jpeg, 100)).has_value());
}

TEST(ImageCodec, JpegCutInItsScanStillShowsTheImage) {
    // As a partly downloaded picture: what arrived, grey below.
    const Bytes jpeg = MakeJpeg({.width = 64, .height = 64, .samples = Fill(64 * 64, {0, 0, 0})});
    // Drops the end marker and the tail of the compressed scan; the headers and the first blocks
    // remain, so the top left pixel must still be black.
    const auto image = DecodeImage(Cut(jpeg, jpeg.size() - 40), kRoomy);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 64);
    EXPECT_TRUE(Near(PixelAt(*image, 0, 0), {0, 0, 0, 255}, 3));
}

TEST(ImageCodec, ProgressiveJpegWithEndlessScansIsRefused) {
    // The last scan repeated: each repeat is a full pass over the image for the decoder.
    const Bytes jpeg = ProgressiveJpeg();
    std::size_t lastScan = 0;
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
        // 0xff 0xda opens a scan. Within compressed data a 0xff byte is followed by a stuffed zero
        // or a restart marker, so this pair does not turn up there by chance. Later matches
        // overwrite earlier ones, which leaves the last scan.
        if (jpeg[i] == 0xff && jpeg[i + 1] == 0xda) {
            lastScan = i;
        }
    }
    // Zero means no scan was found, as a JPEG begins with its start marker.
    ASSERT_GT(lastScan, 0u);
    // The last two bytes are the end marker. They are left out, or the decoder would stop before
    // the repeats.
    const Bytes scan(jpeg.begin() + static_cast<std::ptrdiff_t>(lastScan), jpeg.end() - 2);
    const auto repeated = [&](int times) {
        Bytes out(jpeg.begin(), jpeg.end() - 2);
        for (int i = 0; i < times; ++i) {
            out.insert(out.end(), scan.begin(), scan.end());
        }
        // Puts the end marker back, so the file is complete and only the number of scans is
        // unusual.
        out.insert(out.end(), {0xff, 0xd9});
        return out;
    };
    // A few repeats still decode, which shows that the refusal below depends on how many there
    // are.
    EXPECT_TRUE(DecodeImage(repeated(3), kRoomy).has_value());
    EXPECT_FALSE(DecodeImage(repeated(600), kRoomy).has_value());
}

TEST(ImageCodec, LimitsAreCheckedOnTheHeader) {
    const Bytes png = MakePng({.width = 3, .height = 2, .samples = Fill(6, {1, 2, 3, 4})});
    const Bytes jpeg = MakeJpeg({.width = 24, .height = 16, .samples = Fill(24 * 16, {9, 9, 9})});
    // Width is the longer side in both files, so `w` alone sets the side limit. For the 3×2 PNG,
    // {3, 6} passes, {2, 6} fails on the side and {3, 5} on the pixel count.
    for (const auto& [file, w, h] : {std::tuple{png, 3, 2}, std::tuple{jpeg, 24, 16}}) {
        const long long pixels = static_cast<long long>(w) * h;
        EXPECT_TRUE(DecodeImage(file, {w, pixels}).has_value());
        EXPECT_FALSE(DecodeImage(file, {w - 1, pixels}).has_value()) << "a side too long";
        EXPECT_FALSE(DecodeImage(file, {w, pixels - 1}).has_value()) << "too many pixels";
    }
    // A header alone that declares a huge image: the probe reports it, decoding refuses it.
    const Bytes huge = PngHeaderOnly(Texture2D::kMaxImageSide + 1, 1);
    const auto probed = ProbeImageSize(huge);
    ASSERT_TRUE(probed.has_value());
    EXPECT_EQ(probed->width, Texture2D::kMaxImageSide + 1);
    Texture2D t(2, 2);
    EXPECT_FALSE(t.LoadImage(huge));
    // Neither side is above the maximum here, yet the load must fail too and leave the texture as
    // it was.
    EXPECT_FALSE(t.LoadImage(PngHeaderOnly(Texture2D::kMaxImageSide, Texture2D::kMaxImageSide)));
    EXPECT_EQ(t.width(), 2);
}

TEST(ImageCodec, EncodesWhatDecodesBack) {
    RgbaImage image{2, 2, TwoByTwoRgba()};
    const auto png = DecodeImage(EncodePng(image), kRoomy);
    ASSERT_TRUE(png.has_value());
    // PNG is lossless, so the bytes must match exactly, alpha included.
    EXPECT_EQ(png->rgba, image.rgba);
    // One flat opaque colour keeps the JPEG loss small, and JPEG carries no alpha, so the decoded
    // value is 255.
    image.rgba = Fill(4, {200, 100, 50, 255});
    const auto jpeg = DecodeImage(EncodeJpeg(image, 95), kRoomy);
    ASSERT_TRUE(jpeg.has_value());
    EXPECT_TRUE(Near(PixelAt(*jpeg, 1, 1), {200, 100, 50, 255}, 4));
    // An image that cannot be encoded gives an empty vector. The 2×2 images below would need 16
    // bytes and have 3.
    EXPECT_TRUE(EncodePng({0, 0, {}}).empty());
    EXPECT_TRUE(EncodePng({2, 2, {1, 2, 3}}).empty()) << "fewer bytes than pixels";
    EXPECT_TRUE(EncodeJpeg({2, 2, {1, 2, 3}}, 50).empty());
}

// Captured frames are encoded straight from memory laid out either way up; every byte of
// every pixel, alpha included, must come back, whatever the size (one pixel, odd widths, long
// runs that compress well, noise that does not).
TEST(ImageCodec, PngKeepsEveryPixelOfRowsLaidOutEitherWayUp) {
    struct Case {
        int width;
        int height;
        bool noise;
    };
    for (const Case c : {Case{1, 1, true}, Case{37, 23, true}, Case{720, 16, false},
                         Case{3, 300, true}, Case{257, 129, false}}) {
        RgbaImage image{c.width, c.height, {}};
        // A fixed seed makes the noise the same on each run; unsigned arithmetic wraps without
        // undefined behaviour.
        unsigned seed = 12345;
        for (int i = 0; i < c.width * c.height; ++i) {
            seed = seed * 1103515245U + 12345U;
            const int x = i % c.width;
            // Steps of 16 equal columns give long runs: 0 for columns 0 to 15, 40 for 16 to 31.
            // The cast wraps, so column 112 gives 280 - 256 = 24.
            const auto flat = static_cast<std::uint8_t>(x / 16 * 40);
            for (int k = 0; k < 4; ++k) {
                // Noise takes a different byte of the seed for each channel, so alpha varies as
                // well.
                image.rgba.push_back(c.noise ? static_cast<std::uint8_t>(seed >> (8 * k)) : flat);
            }
        }
        const auto rowBytes = static_cast<std::ptrdiff_t>(c.width) * 4;
        // The same image kept bottom row first, as textures and frames keep it.
        Bytes bottomUp;
        // `y` must be signed for the loop to end after row 0.
        for (int y = c.height - 1; y >= 0; --y) {
            bottomUp.insert(bottomUp.end(), image.rgba.begin() + rowBytes * y,
                            image.rgba.begin() + rowBytes * (y + 1));
        }
        // Starts at the last stored row, which is the top of the picture, and walks back with a
        // negative stride. At 37×23 a row is 148 bytes and the start is 148 * 22 = 3256. The view
        // only points into `bottomUp`, which must outlive it.
        const RgbaRows flipped{bottomUp.data() + rowBytes * (c.height - 1), -rowBytes, c.width,
                               c.height};
        // Both layouts describe one picture, so both files must decode to the same top-first
        // bytes.
        for (const auto& png : {EncodePng(image), EncodePngRows(flipped)}) {
            const auto back = DecodeImage(png, kRoomy);
            ASSERT_TRUE(back.has_value()) << c.width << "x" << c.height;
            EXPECT_EQ(back->width, c.width);
            EXPECT_EQ(back->height, c.height);
            EXPECT_EQ(back->rgba, image.rgba) << c.width << "x" << c.height;
        }
    }
    // Default rows describe no picture and give no bytes.
    EXPECT_TRUE(EncodePngRows(RgbaRows{}).empty());
}

}  // namespace
}  // namespace vantrel::engine::testing
