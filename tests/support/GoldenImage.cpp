// Golden image comparison, difference images and the frames handed to the reference script.
#include "support/GoldenImage.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace vantrel::test {
namespace {

namespace fs = std::filesystem;

// Compares a drawn frame with a stored PNG and leaves images on disk when they disagree.
// MatchesGolden exports the frame if asked, loads the reference, checks the sizes and only then
// walks the pixels. Its failure paths all go through KeepFailure, which saves the frame, adds a
// difference image when the sizes match, and returns the paths for the message. The callers ignore
// the result of WriteFile, so a failed write does not change the verdict.
bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code ec;
    // The error code overload does not throw when the folder cannot be made; the stream below then
    // fails to open and the function returns false.
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

int ChannelDifference(engine::Color32 a, engine::Color32 b) {
    // The channels are widened to int before the subtraction, so 10 against 250 gives -240 and
    // then 240. Alpha counts like the colours.
    return std::max(
        {std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

/// Writes the frame and a difference image (red where a pixel is out of tolerance, the
/// reference dimmed elsewhere) to the temporary folder; returns where.
std::string KeepFailure(const engine::Texture2D& frame, const engine::Texture2D* reference,
                        const std::string& name, int tolerance) {
    const fs::path dir = fs::temp_directory_path() / "vantrel-golden";
    WriteFile(dir / (name + ".actual.png"), frame.EncodeToPNG());
    std::string where = (dir / (name + ".actual.png")).string();
    // The loop uses one index for both images, so it needs equal sizes. The reference is null when
    // none could be read.
    if (reference != nullptr && reference->width() == frame.width() &&
        reference->height() == frame.height()) {
        std::vector<engine::Color32> diff(frame.pixels().size());
        for (std::size_t i = 0; i < diff.size(); ++i) {
            const auto want = reference->pixels()[i];
            // A difference equal to the tolerance still passes, as in MatchesGolden. Elsewhere the
            // reference is shown at a quarter of its brightness, 200 becoming 50, so that the red
            // stands out.
            diff[i] = ChannelDifference(frame.pixels()[i], want) > tolerance
                          ? engine::Color32{255, 0, 0, 255}
                          : engine::Color32{static_cast<std::uint8_t>(want.r / 4),
                                            static_cast<std::uint8_t>(want.g / 4),
                                            static_cast<std::uint8_t>(want.b / 4), 255};
        }
        engine::Texture2D image(frame.width(), frame.height());
        image.SetPixels(std::move(diff));
        WriteFile(dir / (name + ".diff.png"), image.EncodeToPNG());
        where += " and " + (dir / (name + ".diff.png")).string();
    }
    return where;
}

}  // namespace

::testing::AssertionResult MatchesGolden(const engine::Texture2D& frame, const std::string& folder,
                                         const std::string& name, int tolerance) {
    // Done before the reference is read, so that a frame is exported even when it has no reference
    // yet.
    if (const char* out = std::getenv("VANTREL_GOLDEN_OUT"); out != nullptr && *out != '\0') {
        WriteFile(fs::path(out) / (name + ".png"), frame.EncodeToPNG());
    }
    const fs::path path = fs::path(folder) / (name + ".png");
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    engine::Texture2D reference(0, 0);
    // The iterators above read the stream's buffer directly and do not set its end-of-file state,
    // so a failed stream here means the file could not be opened.
    if (!in || !reference.LoadImage(bytes)) {
        return ::testing::AssertionFailure()
               << "no readable reference " << path << " (make it with "
               << "scripts/update-golden-images.sh); frame kept in "
               << KeepFailure(frame, nullptr, name, tolerance);
    }
    if (reference.width() != frame.width() || reference.height() != frame.height()) {
        return ::testing::AssertionFailure()
               << "frame is " << frame.width() << "x" << frame.height() << ", reference " << path
               << " is " << reference.width() << "x" << reference.height() << "; frame kept in "
               << KeepFailure(frame, &reference, name, tolerance);
    }
    int bad = 0;
    int worst = 0;
    std::ostringstream first;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const auto i = static_cast<std::size_t>(y * frame.width() + x);
            const int d = ChannelDifference(frame.pixels()[i], reference.pixels()[i]);
            // Tracked for every pixel, within tolerance or not, so the message can give the
            // largest difference found.
            worst = std::max(worst, d);
            // The counter only moves for pixels out of tolerance, and the position is noted while
            // it is still 0. Row 0 is the bottom row: in a frame 100 high it is reported as 99.
            if (d > tolerance && bad++ == 0) {
                // Reported as in an image viewer: from the top left.
                first << " first at " << x << "," << frame.height() - 1 - y;
            }
        }
    }
    if (bad == 0) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << bad << " pixels of " << name << " differ from " << path << " by more than "
           << tolerance << " (at most " << worst << ")" << first.str()
           << "; frame and difference kept in " << KeepFailure(frame, &reference, name, tolerance);
}

}  // namespace vantrel::test
