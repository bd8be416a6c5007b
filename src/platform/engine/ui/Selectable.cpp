// Selectables: whether the pointer may operate the control.
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"

namespace vantrel::engine::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() &&
           CanvasGroup::StateOf(sceneObject()).interactable;
}

}  // namespace vantrel::engine::ui
