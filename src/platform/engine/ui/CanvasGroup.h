// Canvas group: alpha, interaction and hits for a whole subtree. The alpha multiplies into
// every graphic drawn below the group's object (its own included); a group that is not
// interactable makes the controls below it ignore the pointer; one that does not block
// raycasts lets the pointer pass through the graphics below it. Groups nest by multiplying
// (alpha) and by "and" (the two flags) unless a group ignores the groups above it.
#pragma once

#include "platform/engine/Component.h"

namespace vantrel::engine {
class SceneObject;
}

namespace vantrel::engine::ui {

/// @brief The combined effect of the canvas groups over one object.
struct GroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// @brief A canvas group.
class CanvasGroup : public engine::CloneableComponent<CanvasGroup> {
  public:
    float alpha() const { return alpha_; }
    /// @brief Sets the alpha, clamped to 0..1.
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    /// @brief True: the groups above this one have no effect here and below.
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    unsigned uiRoles() const override { return engine::kUiCanvasGroup; }

    /// @brief Adds the live groups of `o` to `state`, the state of its parent.
    static GroupState Apply(const engine::SceneObject& o, GroupState state);
    /// @brief The state of the groups over `o` and its ancestors.
    static GroupState StateOf(const engine::SceneObject& o);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace vantrel::engine::ui
