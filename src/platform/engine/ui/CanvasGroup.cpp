// Canvas group: combining the groups along a branch.
#include "platform/engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"

namespace vantrel::engine::ui {

// Folds the canvas groups along a branch into one GroupState. StateOf collects the ancestors and
// threads a running state through Apply, object by object, while a caller already walking down can
// pass Apply the parent's state.
void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

GroupState CanvasGroup::Apply(const engine::SceneObject& o, GroupState state) {
    for (const auto& c : o.components()) {
        if ((c->uiRoles() & engine::kUiCanvasGroup) == 0 || !c->isActiveAndEnabled()) {
            continue;
        }
        const auto* g = static_cast<const CanvasGroup*>(c.get());
        if (g->ignoreParentGroups_) {
            // Also drops what earlier groups on this same object contributed.
            state = GroupState{};
        }
        state.alpha *= g->alpha_;
        state.interactable = state.interactable && g->interactable_;
        state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts_;
    }
    return state;
}

GroupState CanvasGroup::StateOf(const engine::SceneObject& o) {
    std::vector<const engine::SceneObject*> chain;
    for (const engine::SceneObject* p = &o; p != nullptr; p = p->parent()) {
        chain.push_back(p);
    }
    GroupState state;
    // Goes root first so that a reset discards only what lies above: alphas 0.5, 0.8 (ignoring
    // parents), 0.5 give 0.4.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        state = Apply(**it, state);
    }
    return state;
}

}  // namespace vantrel::engine::ui
