// UI space: the affine map from an object's local space to world space (which, below a
// canvas, is screen pixels), built once per object while walking a tree.
#pragma once

#include "platform/engine/Math.h"

namespace vantrel::engine {
class Transform;
}

namespace vantrel::engine::ui {

/// @brief x ↦ A·x + b.
struct Affine {
    /// @brief The columns of A.
    engine::Vector3 cx{1.0f, 0.0f, 0.0f};
    engine::Vector3 cy{0.0f, 1.0f, 0.0f};
    engine::Vector3 cz{0.0f, 0.0f, 1.0f};
    engine::Vector3 b;

    engine::Vector3 Apply(engine::Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z + b; }
    /// @brief This map after `inner` (first inner, then this).
    Affine Then(const Affine& inner) const;
    /// @brief The map of one transform's local values (into its parent's space).
    static Affine Local(const engine::Transform& t);
    /// @brief The map of a transform's whole parent chain (into world space).
    static Affine World(const engine::Transform& t);
};

}  // namespace vantrel::engine::ui
