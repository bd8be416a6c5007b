// Draw list: the canvas walk. Each canvas is walked in hierarchy order; every live graphic
// with a mesh becomes one item, its vertices mapped to the screen, its alpha multiplied by the
// canvas groups above it, and clipped by the masks above it. Items entirely outside their clip
// rectangle, or fully transparent through a group, are left out.
#include "platform/engine/ui/DrawList.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/UiSpace.h"

namespace vantrel::engine::ui {

// Flattens the selected canvases into one shared vertex buffer and one shared index buffer, with
// an item for each graphic that survives culling. Collect empties the buffers and starts a walk at
// each selected root canvas; the recursion hands matrix, group state and clip downwards as copies,
// so siblings cannot affect each other. Add appends the geometry and records its offsets in spans,
// one entry per item in the same order. Collect turns those offsets into views only after the last
// walk, because growing vectors may move their storage. The views then hold until the next
// Collect.
struct DrawList::Walk {
    DrawList& list;
    struct Span {
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
    };
    std::vector<Span> spans;

    void Object(const engine::SceneObject& o, const Affine& parent, GroupState group,
                std::optional<engine::Rect> clip) {
        // An inactive object ends the recursion here, so its children are left out even when they
        // are active themselves.
        if (!o.activeSelf()) {
            return;
        }
        const Affine m = parent.Then(Affine::Local(o.transform()));
        group = CanvasGroup::Apply(o, group);
        for (const auto& c : o.components()) {
            if ((c->uiRoles() & engine::kUiGraphic) != 0 && c->isActiveAndEnabled()) {
                // The cast is unchecked: a component that reports the graphic role must derive
                // from Graphic.
                const auto& g = static_cast<const Graphic&>(*c);
                Add(g, m, group.alpha, g.IsMaskable() ? clip : std::nullopt);
            }
        }
        // Applied after this object's own graphics were added, so a mask cuts its children but not
        // the graphic beside it. The group above is applied earlier and does fade that graphic.
        clip = RectMask::Apply(o, clip);
        for (const auto& child : o.children()) {
            Object(*child, m, group, clip);
        }
    }

    void Add(const Graphic& g, const Affine& m, float alpha, std::optional<engine::Rect> clip) {
        const UIMesh& mesh = g.mesh();
        // No clip at all means unmasked, while a clip without width or height means nothing can
        // show.
        if (mesh.vertices.empty() || mesh.indices.empty() || alpha <= 0.0f ||
            (clip && (clip->width <= 0.0f || clip->height <= 0.0f))) {
            return;
        }
        const std::size_t first = list.vertices_.size();
        float x0 = 0.0f;
        float x1 = 0.0f;
        float y0 = 0.0f;
        float y1 = 0.0f;
        for (const UIVertex& v : mesh.vertices) {
            UIVertex out = v;
            out.position = m.Apply(v.position);
            if (alpha < 1.0f) {
                // The product is cut, not rounded: 255 at alpha 0.5 gives 127.
                out.color.a = static_cast<std::uint8_t>(static_cast<float>(v.color.a) * alpha);
            }
            // The first vertex seeds the bounds; starting from the zeros would stretch them to the
            // screen origin.
            const bool firstVertex = list.vertices_.size() == first;
            x0 = firstVertex ? out.position.x : std::min(x0, out.position.x);
            x1 = firstVertex ? out.position.x : std::max(x1, out.position.x);
            y0 = firstVertex ? out.position.y : std::min(y0, out.position.y);
            y1 = firstVertex ? out.position.y : std::max(y1, out.position.y);
            list.vertices_.push_back(out);
        }
        // The bounds are known only once the vertices are appended, so a rejected graphic is
        // undone by cutting the buffer back. Indices, items and spans are still untouched here.
        if (clip && !clip->Overlaps({x0, y0, x1 - x0, y1 - y0})) {
            list.vertices_.resize(first);
            return;
        }
        const std::size_t firstIndex = list.indices_.size();
        list.indices_.insert(list.indices_.end(), mesh.indices.begin(), mesh.indices.end());
        auto texture = g.mainTexture();
        list.items_.push_back(DrawItem{{}, {}, texture.get(), clip});
        list.textures_.push_back(std::move(texture));
        spans.push_back({first, mesh.vertices.size(), firstIndex, mesh.indices.size()});
    }
};

void DrawList::Collect(std::uint32_t layers) {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    textures_.clear();
    Walk walk{*this, {}};
    for (const auto& canvas : Canvas::RootCanvases()) {
        const engine::SceneObject& o = canvas->sceneObject();
        // The mask keeps the shift below 32, so layer 33 tests bit 1.
        if ((layers & (1u << (static_cast<unsigned>(o.layer()) & 31u))) == 0) {
            continue;
        }
        canvas->FitToScreen();
        const engine::Transform* above = o.transform().parent();
        // Object applies the canvas's own local transform, so the walk starts from its parent's
        // world matrix, or from a default one at the scene root.
        walk.Object(o, above != nullptr ? Affine::World(*above) : Affine{}, CanvasGroup::StateOf(o),
                    RectMask::ClipOf(o));
    }
    // The buffers are complete now, so the items can point into them.
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const auto& s = walk.spans[i];
        items_[i].vertices =
            std::span<const UIVertex>(vertices_).subspan(s.firstVertex, s.vertexCount);
        items_[i].indices =
            std::span<const std::uint32_t>(indices_).subspan(s.firstIndex, s.indexCount);
    }
}

}  // namespace vantrel::engine::ui
