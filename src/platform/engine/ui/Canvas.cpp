// Canvas: fitting to the screen and the drawing order of canvases.
#include "platform/engine/ui/Canvas.h"

#include <algorithm>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasScaler.h"

namespace vantrel::engine::ui {
namespace {

void CollectCanvases(const engine::SceneObject& o, std::vector<std::shared_ptr<Canvas>>& out) {
    if (!o.ActiveInHierarchy()) {
        return;
    }
    if (auto canvas = o.GetComponent<Canvas>(); canvas && canvas->isActiveAndEnabled()) {
        out.push_back(std::move(canvas));
        return;  // a canvas below a canvas is part of it
    }
    for (const auto& child : o.children()) {
        CollectCanvases(*child, out);
    }
}

}  // namespace

void Canvas::FitToScreen(int width, int height) {
    engine::RectTransform* r = sceneObject().rectTransform();
    if (r == nullptr || width <= 0 || height <= 0) {
        return;
    }
    const auto scaler = sceneObject().GetComponent<CanvasScaler>();
    const float scale =
        scaler && scaler->isActiveAndEnabled() ? scaler->ScaleFactorFor(width, height) : 1.0f;
    scaleFactor_ = scale > 0.0f ? scale : 1.0f;
    const engine::Vector2 screen{static_cast<float>(width), static_cast<float>(height)};
    r->SetSizeDelta(screen / scaleFactor_);
    r->SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    r->SetLocalRotation(engine::Quaternion::Identity());
    r->SetAnchorMin({0.5f, 0.5f});
    r->SetAnchorMax({0.5f, 0.5f});
    // With no rectangle above it the anchor reference is the origin: the pivot sits at its
    // own fraction of the screen, which puts the lower left corner at (0, 0).
    r->SetAnchoredPosition(engine::Vector2::Scale(screen, r->pivot()));
}

void Canvas::FitToScreen() {
    const auto& facts = engine::Application::facts();
    FitToScreen(facts.screenWidth, facts.screenHeight);
}

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvases() {
    std::vector<std::shared_ptr<Canvas>> out;
    for (const auto& root : engine::Engine::Instance().roots()) {
        CollectCanvases(*root, out);
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a->sortingOrder() < b->sortingOrder();
    });
    return out;
}

}  // namespace vantrel::engine::ui
