// Gradient effect: recolours every vertex of the graphic on its object along a colour gradient,
// from the bottom edge of the mesh (place 0) to its top edge (place 1), or from left to right.
// `Offset` shifts the places: a vertex at place p takes the gradient's colour at p - Offset.
// The graphic's own vertex colours are replaced. A mesh that is flat along the gradient's
// direction (all vertices on one line across it) takes the colour at place -Offset throughout,
// as if every vertex sat on the starting edge.
#pragma once

#include "platform/engine/Gradient.h"
#include "platform/engine/ui/MeshEffect.h"

namespace vantrel::ui {

/// @brief A mesh effect colouring along a gradient.
class UIGradient : public engine::CloneableComponent<UIGradient, engine::ui::MeshEffect> {
  public:
    /// @brief The direction of the gradient.
    enum class Type { Vertical = 0, Horizontal = 1 };

    Type GradientType() const { return type_; }
    void SetGradientType(Type type) { Change(type_, type); }
    float Offset() const { return offset_; }
    void SetOffset(float offset) { Change(offset_, offset); }
    const engine::Gradient& gradient() const { return gradient_; }
    void SetGradient(const engine::Gradient& gradient) { Change(gradient_, gradient); }

    void ModifyMesh(engine::ui::VertexHelper& vh) override;

  private:
    Type type_ = Type::Vertical;
    float offset_ = 0.0f;
    engine::Gradient gradient_;
};

}  // namespace vantrel::ui
