// Mesh effects: finding the graphic and asking it for a rebuild.
#include "platform/engine/ui/MeshEffect.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Graphic.h"

namespace vantrel::engine::ui {

std::shared_ptr<Graphic> MeshEffect::graphic() const {
    auto owner = sceneObjectPtr();
    return owner ? owner->GetComponent<Graphic>() : nullptr;
}

void MeshEffect::SetGraphicDirty() const {
    if (auto g = graphic()) {
        g->SetVerticesDirty();
    }
}

}  // namespace vantrel::engine::ui
