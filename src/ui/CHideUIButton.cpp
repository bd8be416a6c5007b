// Toggling a set of objects.
#include "ui/CHideUIButton.h"

#include "platform/engine/CloneRemap.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::ui {

void CHideUIButton::OnHideUIBtnClick() {
    // A copy: showing or hiding an object runs its components, which may change the list.
    const auto objects = objs;
    for (const auto& o : objects) {
        if (o && !o->destroyed()) {
            o->SetActive(!o->activeSelf());
        }
    }
}

void CHideUIButton::RemapReferences(const engine::CloneMap& map) {
    for (auto& o : objs) {
        o = engine::Remapped(map, o);
    }
}

}  // namespace vantrel::ui
