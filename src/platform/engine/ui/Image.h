// Image: a UI graphic that draws a sprite tinted by its colour (a plain rectangle without one).
// Simple images stretch the sprite over the rectangle; sliced images keep the sprite's borders
// unstretched and stretch the middle (a rectangle narrower than the borders shrinks them
// evenly); filled images draw a part of the sprite, cut horizontally, vertically or by angle
// around the centre, as a fraction from 0 to 1. Simple and filled images can keep the
// sprite's aspect ratio inside the rectangle.
#pragma once

#include <memory>

#include "platform/engine/Texture.h"
#include "platform/engine/ui/MaskableGraphic.h"

namespace vantrel::engine::ui {

/// @brief How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// @brief How a filled image cuts the sprite.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// @brief An image component.
class Image : public engine::CloneableComponent<Image, MaskableGraphic> {
  public:
    /// @brief The drawn sprite, or null for a plain coloured rectangle.
    const std::shared_ptr<engine::Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<engine::Sprite> sprite);
    ImageType type() const { return type_; }
    void SetType(ImageType type);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on);
    /// @brief Sliced images: false leaves the middle out.
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool on);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    /// @brief Where the fill starts: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
    /// radial 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    /// @brief The filled fraction, clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    /// @brief Radial fills: clockwise (true) or counter-clockwise.
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on);

    /// @brief Sizes the rectangle to the sprite's size in texels.
    void SetNativeSize();
    std::shared_ptr<engine::Texture2D> mainTexture() const override;

  protected:
    void OnPopulateMesh(VertexHelper& vh) override;

  private:
    template <class T>
    void Change(T& field, T value);
    /// @brief The rectangle to draw in, narrowed to the sprite's aspect when kept.
    engine::Rect DrawingRect() const;
    void AddSimple(VertexHelper& vh, const engine::Rect& r, const engine::Rect& uv) const;
    void AddSliced(VertexHelper& vh) const;
    void AddFilled(VertexHelper& vh) const;
    void AddRadial(VertexHelper& vh, const engine::Rect& r, const engine::Rect& uv) const;

    std::shared_ptr<engine::Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
};

}  // namespace vantrel::engine::ui
