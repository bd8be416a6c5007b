// Selectables: whether the pointer may operate the control.
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/ui/CanvasGroup.h"

namespace vantrel::ui {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() &&
           CanvasGroup::StateOf(sceneObject()).interactable;
}

}  // namespace vantrel::ui
