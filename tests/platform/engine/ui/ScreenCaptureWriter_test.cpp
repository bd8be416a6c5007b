// The capture writer: frames encoded on several threads are stored in the order they were
// added, every one of them by the time the writer goes away, each decoding to the pixels it
// was given; the first file that cannot be written stops it, and is reported once.
#include "platform/engine/ui/ScreenCaptureWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace vantrel::engine::ui {
namespace {

namespace fs = std::filesystem;

/// A frame of `width` × `height` whose pixels depend on `seed`; with `noise`, every pixel
/// differs, which makes it slow to compress.
engine::Texture2D Frame(int width, int height, unsigned seed, bool noise) {
    std::vector<engine::Color32> pixels(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        seed = seed * 1103515245U + 12345U;
        const auto v = static_cast<std::uint8_t>(noise ? seed >> 16 : seed % 7);
        pixels[i] = {v, static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - v), 255};
    }
    engine::Texture2D frame(width, height);
    frame.SetPixels(std::move(pixels));
    return frame;
}

struct Stored {
    fs::path path;
    std::vector<std::uint8_t> bytes;
};

TEST(ScreenCaptureWriter, StoresEveryFrameInOrderAndDecodingToItsPixels) {
    std::mutex mutex;
    std::vector<Stored> stored;
    std::vector<engine::Texture2D> sent;
    {
        ScreenCaptureWriter writer(4, [&](const fs::path& path, std::span<const std::uint8_t> b) {
            const std::lock_guard lock(mutex);
            stored.push_back({path, {b.begin(), b.end()}});
        });
        // Big noisy frames take far longer to encode than the small flat ones after them,
        // so the workers finish out of order.
        for (unsigned i = 0; i < 24; ++i) {
            const bool big = i % 6 == 0;
            sent.push_back(Frame(big ? 400 : 8, big ? 300 : 6, i, big));
            writer.Add("frame-" + std::to_string(i), sent.back());
        }
        // No Flush: going away must write what is still queued.
    }
    ASSERT_EQ(stored.size(), sent.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].path, "frame-" + std::to_string(i));
        engine::Texture2D back(1, 1);
        ASSERT_TRUE(back.LoadImage(stored[i].bytes)) << i;
        EXPECT_EQ(back.pixels(), sent[i].pixels()) << i;
    }
}

TEST(ScreenCaptureWriter, TheFirstFileThatCannotBeWrittenStopsItAndIsReportedOnce) {
    const vantrel::test::TempDir dir("capture");
    fs::create_directories(dir / "frames");  // the runner makes the folder before the first frame
    ScreenCaptureWriter writer(2);
    writer.Add(dir / "frames" / "frame-0.png", Frame(4, 4, 0, false), 0.001);
    writer.Flush();
    EXPECT_FALSE(writer.failed());
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);
    ASSERT_EQ(writer.TakeEncodeTimes().size(), 1U);

    // The folder becomes a file: no frame can be written into it any more.
    fs::remove_all(dir / "frames");
    std::ofstream(dir / "frames") << "in the way";
    for (int i = 1; i <= 8; ++i) {
        writer.Add(dir / "frames" / ("frame-" + std::to_string(i) + ".png"), Frame(4, 4, i, false));
    }
    writer.Flush();
    EXPECT_TRUE(writer.failed());
    const auto failure = writer.TakeFailure();
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(
        failure->rfind("cannot write '" + (dir / "frames" / "frame-1.png").string() + "': ", 0), 0U)
        << *failure;
    EXPECT_EQ(writer.TakeFailure(), std::nullopt) << "reported once";
    EXPECT_TRUE(writer.TakeEncodeTimes().empty());
    writer.Add(dir / "late.png", Frame(4, 4, 9, false));  // dropped, without waiting
    writer.Flush();
    EXPECT_FALSE(fs::exists(dir / "late.png"));
}

}  // namespace
}  // namespace vantrel::engine::ui
