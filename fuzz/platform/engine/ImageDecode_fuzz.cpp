// Fuzzes PNG and JPEG decoding (sprites of templates and downloaded images reach it): any bytes
// are refused or give an image within the limits whose size the header probe agrees with, and
// a small decoded image survives a PNG round trip unchanged.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/engine/ImageCodec.h"
#include "support/FuzzCheck.h"

using vantrel::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vantrel::engine;
    const std::span<const std::uint8_t> bytes(data, size);
    // Smaller than the textures' limits, so that the fuzzer spends its time on the formats.
    const ImageLimits limits{1024, 512LL * 512};
    const auto probed = ProbeImageSize(bytes);
    const auto image = DecodeImage(bytes, limits);
    if (!image) {
        return 0;
    }
    Check(limits.Admit({image->width, image->height}));
    Check(image->rgba.size() ==
          static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4);
    Check(probed && probed->width == image->width && probed->height == image->height);
    if (static_cast<long long>(image->width) * image->height <= 64 * 64) {
        const auto again = DecodeImage(EncodePng(*image), limits);
        Check(again && again->rgba == image->rgba);
        Check(!EncodeJpeg(*image, 50).empty());
    }
    return 0;
}
