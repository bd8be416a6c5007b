// Image with a shaped click area and holes: when its object carries a polygon collider, the
// pointer hits the image only inside the polygon (points in the rectangle's local space); and
// setHollws cuts rectangular holes into an alpha mask that the image's material receives as
// "_HollowTex" (opaque texels 1, holes 0), for a shader that reads it.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PolygonCollider.h"
#include "platform/engine/ui/Image.h"

namespace vantrel::engine {
class Camera;
class Material;
}  // namespace vantrel::engine

namespace vantrel::ui {

/// @brief An image with a polygon hit area and a hole mask.
class UIImage : public engine::CloneableComponent<UIImage, engine::ui::Image> {
  public:
    /// @brief The material property that receives the mask.
    static constexpr const char* kHollowProperty = "_HollowTex";
    /// @brief The shader of the material an image without one gets for its mask.
    static constexpr const char* kHollowShader = "UI/Hollow";

    UIImage() = default;
    /// @brief A copy looks up its own collider and makes its own mask material.
    UIImage(const UIImage& other);

    /// @brief The polygon collider on the same object, looked up when the image wakes.
    std::shared_ptr<engine::PolygonCollider> polygonCollider;

    /// @brief Makes a mask the size of the rectangle with the holes cut out: each hole's x and
    /// y place its centre relative to the mask's centre, its width and height its size. Sets it
    /// on the image's own material (the first call gives the image a copy of the material it
    /// shares, or a new one without any). A rectangle with a side below 1 or above
    /// Texture2D::kMaxImageSide texels is logged and makes no mask.
    void setHollws(std::span<const engine::Rect> hollows);
    /// @brief True when the screen point `target` falls inside `points` (in the rectangle's
    /// local space). The toolkit's canvases cover the screen, where screen and world points
    /// coincide, so `eventCamera` (the camera of a camera-drawn canvas) is not needed.
    bool intersect(engine::Vector2 target, std::span<const engine::Vector2> points,
                   const engine::Camera* eventCamera) const;
    /// @brief True when segment a-b properly crosses segment c-d (touching or collinear
    /// segments do not cross).
    static bool intersectLine(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c,
                              engine::Vector2 d);

    /// @brief Inside the collider's polygon when there is a live collider, else the image's
    /// own test.
    bool HitsLocalPoint(engine::Vector2 local) const override;

  protected:
    void Awake() override;

  private:
    /// @brief The material setHollws made for this image.
    std::shared_ptr<engine::Material> ownMaterial_;
};

}  // namespace vantrel::ui
