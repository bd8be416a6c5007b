// Graphics: colour changes, rebuild requests and the mesh step.
#include "platform/engine/ui/Graphic.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine::ui {

// Asks for a rebuild when the look of an active graphic changes, and on Rebuild fills a scratch
// helper, lets the enabled mesh modifiers of the same object alter it and swaps the result into
// the kept mesh. Derived classes replace the mesh step; the one here draws a single tinted quad.
// Modifiers must run after that step because they work on the vertices it left.
void Graphic::SetColor(engine::Color color) {
    if (color_ == color) {
        return;
    }
    color_ = color;
    SetVerticesDirty();
}

engine::RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(&transform());
}

bool Graphic::HitsLocalPoint(engine::Vector2 local) const {
    const engine::RectTransform* r = rectTransform();
    return r != nullptr && r->rect().Contains(local);
}

// An inactive graphic is not marked. Changes made meanwhile still show later, because OnEnable
// calls this again.
void Graphic::SetVerticesDirty() {
    if (isActiveAndEnabled()) {
        MarkForRebuild();
    }
}

void Graphic::Rebuild() {
    ++rebuildCount_;
    // Scratch helpers are reused from rebuild to rebuild, so that a warm rebuild allocates
    // nothing; a rebuild started from inside another takes a helper of its own.
    static std::vector<std::unique_ptr<VertexHelper>> spare;
    std::unique_ptr<VertexHelper> vh;
    if (spare.empty()) {
        vh = std::make_unique<VertexHelper>();
    } else {
        // Taken out of the pool while in use, so a nested rebuild cannot get the same helper. It
        // may still hold data from its last use, hence the Clear below.
        vh = std::move(spare.back());
        spare.pop_back();
    }
    vh->Clear();
    OnPopulateMesh(*vh);
    for (const auto& component : sceneObject().components()) {
        auto* effect = dynamic_cast<IMeshModifier*>(component.get());
        if (effect != nullptr && component->isActiveAndEnabled()) {
            effect->ModifyMesh(*vh);
        }
    }
    vh->SwapMesh(mesh_);
    spare.push_back(std::move(vh));
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const engine::Rect r = rectTransform() != nullptr ? rectTransform()->rect() : engine::Rect{};
    const engine::Color32 c = engine::Color32::From(color_);
    std::array<UIVertex, 4> quad;
    const std::array<engine::Vector2, 4> corners = {engine::Vector2{r.xMin(), r.yMin()},
                                                    {r.xMin(), r.yMax()},
                                                    {r.xMax(), r.yMax()},
                                                    {r.xMax(), r.yMin()}};
    // Listed in the same corner order as the positions, so the quad shows the whole texture
    // upright.
    const std::array<engine::Vector2, 4> uvs = {engine::Vector2{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position = engine::Vector3(corners[i]);
        quad[i].color = c;
        quad[i].uv0 = uvs[i];
    }
    vh.AddUIVertexQuad(quad);
}

}  // namespace vantrel::engine::ui
