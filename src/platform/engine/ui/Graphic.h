// Graphics: the UI components that draw something (texts, images). They carry a colour and
// whether they take pointer hits; changing what they show marks them for the UI rebuild pass,
// which fills their mesh once (mesh step, then the mesh effects on the same object) and keeps
// it until the next change.
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/UIVertex.h"
#include "platform/engine/ui/VertexHelper.h"

namespace vantrel::engine {
class Material;
class RectTransform;
}  // namespace vantrel::engine

namespace vantrel::engine::ui {

/// @brief Base of the UI components that draw.
class Graphic : public engine::Component {
  public:
    engine::Color color() const { return color_; }
    void SetColor(engine::Color color);
    /// @brief True when pointer events may hit this graphic (on by default).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }
    /// @brief Number of rebuilds run so far (the mesh is rebuilt once per change and frame).
    int rebuildCount() const { return rebuildCount_; }

    /// @brief The texture the mesh samples; null draws untextured (white).
    virtual std::shared_ptr<engine::Texture2D> mainTexture() const { return nullptr; }
    /// @brief The material drawn with, or null for the toolkit's default.
    const std::shared_ptr<engine::Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<engine::Material> material) {
        material_ = std::move(material);
    }
    /// @brief The mesh of the last rebuild, in the rectangle's local space.
    const UIMesh& mesh() const { return mesh_; }
    /// @brief The object's rect transform, or null when it has a plain transform.
    engine::RectTransform* rectTransform() const;

    /// @brief True when the rectangular masks above clip this graphic.
    virtual bool IsMaskable() const { return false; }
    /// @brief True when a pointer at `local` (a point of the rectangle, in its local space)
    /// hits the graphic; the default takes the whole rectangle.
    virtual bool HitsLocalPoint(engine::Vector2 local) const;

    unsigned uiRoles() const override { return engine::kUiGraphic; }

    /// @brief Asks for a rebuild in this frame's UI rebuild pass.
    void SetVerticesDirty();
    /// @brief Fills the mesh: OnPopulateMesh, then every enabled mesh effect of the object.
    void Rebuild() override;

  protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

    /// @brief The mesh step; the default is one quad over the rectangle in the colour.
    virtual void OnPopulateMesh(VertexHelper& vh);
    void OnEnable() override { SetVerticesDirty(); }
    void OnRectResized() override { SetVerticesDirty(); }

  private:
    engine::Color color_ = engine::Color::White();
    bool raycastTarget_ = true;
    int rebuildCount_ = 0;
    std::shared_ptr<engine::Material> material_;
    UIMesh mesh_;
};

}  // namespace vantrel::engine::ui
