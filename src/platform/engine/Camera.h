// Cameras: the view of the scene from an object's position, looking along its forward axis
// (+z) with +y up, in perspective or orthographic projection, over a part of the screen or of
// a render target. A camera converts between screen pixels and the world, and its render
// clears its target to the background colour and draws the scene's UI over it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/RenderTexture.h"

namespace vantrel::engine {

/// @brief What a camera's render does before drawing.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// @brief A view of the scene.
class Camera : public CloneableComponent<Camera> {
  public:
    /// @brief Draws the scene into `target` over the background `background` (no background
    /// when absent: the target's pixels stay under the drawing).
    using ScenePass = std::function<void(RenderTexture& target, std::optional<Color> background)>;

    /// @brief Vertical field of view in degrees (perspective).
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// @brief Half the view's height in world units (orthographic).
    float orthographicSize = 5.0f;
    /// @brief The part of the screen or target drawn into, as fractions (0..1).
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
    /// @brief The render target drawn into instead of the screen, or null.
    std::shared_ptr<RenderTexture> targetTexture;
    /// @brief Place in the order of cameras drawing to the screen: lower draws first.
    float depth = -1.0f;
    /// @brief The layers whose objects the camera draws: bit n for layer n (all by default).
    std::uint32_t cullingMask = ~0u;

    /// @brief True when the camera draws objects on `layer` (0..31).
    bool Draws(int layer) const {
        return layer >= 0 && layer < 32 &&
               (cullingMask & (1u << static_cast<unsigned>(layer))) != 0;
    }

    /// @brief The first live camera, or null.
    static std::shared_ptr<Camera> main();
    /// @brief The camera whose Render is running, or null outside a render.
    static const Camera* rendering();
    /// @brief Every live camera, in the order they became live.
    static std::vector<std::shared_ptr<Camera>> allCameras();

    /// @brief The area drawn into, in pixels of the target (or the screen without one).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// @brief Width over height of the pixel rectangle.
    float aspect() const;

    /// @brief The ray from the near plane through the screen point (pixels; z ignored).
    Ray ScreenPointToRay(Vector3 position) const;
    /// @brief A world point in screen pixels; z is its distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 position) const;
    /// @brief The world point at screen pixel (x, y) and distance z in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 position) const;

    /// @brief Renders into the target now: clears it as the clear flags say (the sky box and
    /// a solid colour both clear to the background colour) and runs the scene pass. Without
    /// a target the frame goes to the screen, which the runner draws itself.
    void Render();

    /// @brief The pass that draws the scene in a render (by default: nothing over the
    /// background). The UI toolkit installs the drawing of the canvases here.
    static void SetScenePass(ScenePass pass);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    /// @brief Normalised device coordinates (-1..1) of a pixel position.
    Vector2 ToViewport(Vector3 position) const;
    /// @brief Camera-space half extents of the view at distance 1 (perspective) or in world
    /// units (orthographic).
    Vector2 HalfExtents() const;
};

}  // namespace vantrel::engine
