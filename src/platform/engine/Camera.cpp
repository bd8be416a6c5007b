// Cameras: projection between screen pixels and the world, the list of live cameras and the
// render into a target.
#include "platform/engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {
namespace {

// Raw pointers in the order the cameras became live. OnEnable appends and OnDisable removes, so a
// camera that is switched off and on again moves to the back, and main() may then return another
// one.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Camera::ScenePass& Pass() {
    static Camera::ScenePass pass;
    return pass;
}

const Camera*& Rendering() {
    static const Camera* camera = nullptr;
    return camera;
}

}  // namespace

void Camera::OnEnable() {
    LiveCameras().push_back(this);
}

void Camera::OnDisable() {
    auto& cameras = LiveCameras();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::shared_ptr<Camera> Camera::main() {
    const auto& cameras = LiveCameras();
    // shared_from_this comes from Component and yields a pointer to that base; the static cast
    // back is enough because only cameras enter the list.
    return cameras.empty() ? nullptr
                           : std::static_pointer_cast<Camera>(cameras.front()->shared_from_this());
}

std::vector<std::shared_ptr<Camera>> Camera::allCameras() {
    std::vector<std::shared_ptr<Camera>> out;
    for (Camera* camera : LiveCameras()) {
        out.push_back(std::static_pointer_cast<Camera>(camera->shared_from_this()));
    }
    return out;
}

Rect Camera::pixelRect() const {
    const auto& facts = Application::facts();
    const float w = targetTexture ? static_cast<float>(targetTexture->width())
                                  : static_cast<float>(facts.screenWidth);
    const float h = targetTexture ? static_cast<float>(targetTexture->height())
                                  : static_cast<float>(facts.screenHeight);
    // The edges are clamped, not the size, so a rectangle that hangs over a border is cut there:
    // edges -0.5 and 0.5 on a target 200 pixels wide give x 0 and width 100.
    const float x0 = std::clamp(rect.xMin(), 0.0f, 1.0f);
    const float y0 = std::clamp(rect.yMin(), 0.0f, 1.0f);
    const float x1 = std::clamp(rect.xMax(), 0.0f, 1.0f);
    const float y1 = std::clamp(rect.yMax(), 0.0f, 1.0f);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}

int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A view without height counts as square, which avoids a division by zero.
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

// Maps the pixel rectangle to -1..1: with x 0 and width 200, pixel 150 becomes 150 / 200 * 2 - 1 =
// 0.5. An empty side is divided by 1 instead of 0.
Vector2 Camera::ToViewport(Vector3 position) const {
    const Rect r = pixelRect();
    const float w = r.width > 0.0f ? r.width : 1.0f;
    const float h = r.height > 0.0f ? r.height : 1.0f;
    return {(position.x - r.x) / w * 2.0f - 1.0f, (position.y - r.y) / h * 2.0f - 1.0f};
}

// Only the height comes from the camera's settings; the width follows from the aspect. A field of
// view of 90 degrees at aspect 2 gives (2, 1), since tan(45°) is 1.
Vector2 Camera::HalfExtents() const {
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfHeight * aspect(), halfHeight};
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    const Vector2 ndc = ToViewport(position);
    const Vector2 half = HalfExtents();
    const Vector3 eye = transform().position();
    const Quaternion rotation = transform().rotation();
    if (orthographic) {
        // Orthographic rays are parallel: the pixel shifts the starting point across the near
        // plane and leaves the direction alone.
        const Vector3 local{ndc.x * half.x, ndc.y * half.y, nearClipPlane};
        return {eye + rotation * local, rotation * Vector3{0.0f, 0.0f, 1.0f}};
    }
    const Vector3 direction = Vector3{ndc.x * half.x, ndc.y * half.y, 1.0f}.Normalized();
    const Vector3 world = rotation * direction;
    // The near distance is measured along the forward axis, so it is divided by the unit
    // direction's z. With near 0.3 and direction (0.6, 0, 0.8) the ray starts 0.375 along, at
    // depth 0.3.
    return {eye + world * (nearClipPlane / direction.z), world};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    const Vector3 local = transform().rotation().Inverse() * (position - transform().position());
    const Vector2 half = HalfExtents();
    // Perspective shrinks with distance, so the extents are multiplied by z; a point level with
    // the camera uses 1 to avoid dividing by zero. Behind the camera z is negative and x and y
    // still come out as pixels, so callers must check z.
    const float depth = orthographic || local.z == 0.0f ? 1.0f : local.z;
    const Vector2 ndc{local.x / (half.x * depth), local.y / (half.y * depth)};
    const Rect r = pixelRect();
    return {r.x + (ndc.x + 1.0f) * 0.5f * r.width, r.y + (ndc.y + 1.0f) * 0.5f * r.height, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    const Vector2 ndc = ToViewport(position);
    const Vector2 half = HalfExtents();
    // The perspective extents hold at distance 1 and grow linearly with z, which undoes the
    // division in WorldToScreenPoint.
    const float scale = orthographic ? 1.0f : position.z;
    const Vector3 local{ndc.x * half.x * scale, ndc.y * half.y * scale, position.z};
    return transform().position() + transform().rotation() * local;
}

void Camera::Render() {
    if (!targetTexture) {
        return;
    }
    // Stays empty for Depth and Nothing, so the pass is told to keep the pixels already in the
    // target.
    std::optional<Color> background;
    if (clearFlags == CameraClearFlags::Skybox || clearFlags == CameraClearFlags::SolidColor) {
        background = backgroundColor;
        targetTexture->Fill(Color32::From(backgroundColor));
    }
    if (Pass()) {
        // Restored on the way out, also when the pass throws.
        struct Current {
            const Camera* outer;
            // The exchange stores the camera that was rendering before, so a Render called from
            // inside a pass hands rendering() back to the outer camera when it ends.
            explicit Current(const Camera* c) : outer(std::exchange(Rendering(), c)) {}
            Current(const Current&) = delete;
            Current& operator=(const Current&) = delete;
            ~Current() { Rendering() = outer; }
        } const current(this);
        Pass()(*targetTexture, background);
    }
}

const Camera* Camera::rendering() {
    return Rendering();
}

void Camera::SetScenePass(ScenePass pass) {
    // Replaces the earlier pass for all cameras; with an empty function Render only clears.
    Pass() = std::move(pass);
}

}  // namespace vantrel::engine
