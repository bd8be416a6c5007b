// Render targets and the active target.
#include "platform/engine/RenderTexture.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vantrel::engine {
namespace {

// The static is built on first use, and the returned reference lets SetActive and Reset write the
// same pointer that active() reads. As a shared pointer it keeps the active target alive after its
// other holders let go.
std::shared_ptr<RenderTexture>& Active() {
    static std::shared_ptr<RenderTexture> active;
    return active;
}

int CheckedSide(int side, const char* what) {
    if (side < 1 || side > RenderTexture::kMaxSize) {
        throw std::invalid_argument(std::string("render target ") + what + " " +
                                    std::to_string(side) + " is not within 1.." +
                                    std::to_string(RenderTexture::kMaxSize));
    }
    return side;
}

}  // namespace

// Members are initialised in declaration order, so both sides have passed CheckedSide before
// pixels_ is sized from them. Without that a negative side would turn into a huge count in the
// cast to size_t. The largest target, 8192 by 8192, holds 67,108,864 pixels.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : width_(CheckedSide(width, "width")),
      height_(CheckedSide(height, "height")),
      depth_(depth),
      format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              Color32{0, 0, 0, 0}) {}

void RenderTexture::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

const std::shared_ptr<RenderTexture>& RenderTexture::active() {
    return Active();
}

void RenderTexture::SetActive(std::shared_ptr<RenderTexture> target) {
    Active() = std::move(target);
}

void RenderTexture::Reset() {
    Active().reset();
}

}  // namespace vantrel::engine
