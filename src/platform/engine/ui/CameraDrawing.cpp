// The camera scene pass of the UI: draw list, renderer, and the copy into the target.
#include "platform/engine/ui/CameraDrawing.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/DrawList.h"
#include "platform/engine/ui/UiRenderer.h"

namespace vantrel::engine::ui {
namespace {

// One renderer of the screen's size, made again when the screen changes size.
struct Drawing {
    DrawList list;
    std::unique_ptr<UiRenderer> renderer;
};

// Draws the UI at screen size first and then resamples it, so the layout does not depend on the
// target's size.
void DrawInto(Drawing& drawing, engine::RenderTexture& target,
              std::optional<engine::Color> background) {
    const auto& facts = engine::Application::facts();
    const int w = std::max(facts.screenWidth, 1);
    const int h = std::max(facts.screenHeight, 1);
    // Rebuilds the renderer only when the size differs; the clamp to 1 above keeps both sides
    // positive.
    if (!drawing.renderer || drawing.renderer->width() != w || drawing.renderer->height() != h) {
        drawing.renderer = std::make_unique<UiRenderer>(w, h);
    }
    const engine::Camera* camera = engine::Camera::rendering();
    // With no camera rendering, all mask bits are set, so no layer is filtered out.
    drawing.list.Collect(camera != nullptr ? camera->cullingMask : ~0u);
    engine::Color32 clear = engine::Color32::From(background.value_or(engine::Color::Black()));
    // Forces an opaque clear even when the background colour carries a lower alpha.
    clear.a = 255;
    drawing.renderer->Draw(drawing.list.items(), clear);
    const engine::Texture2D frame = drawing.renderer->Capture();
    const auto& source = frame.pixels();
    auto& pixels = target.pixels();
    const auto tw = static_cast<std::size_t>(target.width());
    const auto th = static_cast<std::size_t>(target.height());
    const auto sw = static_cast<std::size_t>(w);
    const auto sh = static_cast<std::size_t>(h);
    for (std::size_t y = 0; y < th; ++y) {
        // Multiplying before dividing keeps the integer ratio: with sh 1280 and th 640, row 3
        // reads source row 6. As y < th, sy stays below sh.
        const std::size_t sy = y * sh / th;
        for (std::size_t x = 0; x < tw; ++x) {
            pixels[y * tw + x] = source[sy * sw + x * sw / tw];
        }
    }
}

}  // namespace

void DrawCanvasesInCameraRenders() {
    // The lambda shares ownership, so the list and renderer outlive this call and are reused
    // between renders.
    auto drawing = std::make_shared<Drawing>();
    engine::Camera::SetScenePass(
        [drawing](engine::RenderTexture& target, std::optional<engine::Color> background) {
            DrawInto(*drawing, target, background);
        });
}

}  // namespace vantrel::engine::ui
