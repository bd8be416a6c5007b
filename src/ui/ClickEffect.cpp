// Press feedback and the drag hand-over of flashing entries.
#include "ui/ClickEffect.h"

#include <stdexcept>
#include <string>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/tween/Shortcuts.h"

namespace vantrel::ui {

// Either lookup may find nothing. FlashImage and CanvasGroup repeat it on demand, so a missing
// component is no error here.
void ClickEffect::Awake() {
    image = sceneObject().GetComponent<engine::ui::Image>();
    canvasGroup = sceneObject().GetComponent<engine::ui::CanvasGroup>();
}

// A flash loops without end, so it has to be stopped here rather than left to finish.
void ClickEffect::OnDestroy() {
    StopTween();
}

// Checks the number before the cast, because the switches over type have no default case. For
// example 2 selects Flash, while 3 or -1 throws and leaves type as it was.
void ClickEffect::SetType(int newType) {
    if (newType < 0 || newType > 2) {
        throw std::invalid_argument("ClickEffect type: 0 None, 1 Scale or 2 Flash, not " +
                                    std::to_string(newType));
    }
    type = static_cast<Type>(newType);
}

// Called before each new tween is stored in tweener, so the scale or colour is not driven by two
// of them at once.
void ClickEffect::StopTween() const {
    // The tween is stopped for good (never completed): nothing can resume it once it is no
    // longer ours, so it leaves the pool rather than wait there paused.
    tweener.Kill(false);
}

std::shared_ptr<engine::ui::Image> ClickEffect::FlashImage() {
    auto i = image.lock();
    // The weak pointer is empty when Awake found no image or when the image has since been freed.
    if (!i) {
        // Added after this component (a template lists components in any order).
        i = sceneObject().GetComponent<engine::ui::Image>();
        image = i;
    }
    // A component can be marked destroyed while a shared pointer still keeps it in memory, so a
    // successful lock alone is not enough.
    if (!i || i->destroyed()) {
        engine::Log::Error("ClickEffect: no image to flash on \"" + sceneObject().name() + "\"");
        return nullptr;
    }
    return i;
}

// Does not chain to EventSender, so a press is not sent to luaTab.
void ClickEffect::OnPointerDown(const engine::PointerEvent& /*e*/) {
    switch (type) {
        case Type::Scale:
            StopTween();
            tweener = tween::TweenRef(
                &tween::ScaleTo(transform(), {scaleTo, scaleTo, scaleTo}, scaleDownTime)
                     .SetUnscaled(true));
            break;
        case Type::Flash:
            // The image is fetched first: without one, the press logs an error and leaves the last
            // tween alone.
            if (const auto i = FlashImage()) {
                StopTween();
                // Set at once so that a press during an earlier flash starts from the rest colour,
                // not from a blend.
                i->SetColor(flashStartColor);
                // Each loop is one leg, hence half of flashTime: with 1.0 the colour takes 0.5 s
                // to flashEndColor and 0.5 s back, repeating until StopTween.
                tweener = tween::TweenRef(&tween::ColorTo(*i, flashEndColor, flashTime * 0.5f)
                                               .SetLoops(-1, tween::LoopType::Yoyo)
                                               .SetUnscaled(true));
            }
            break;
        case Type::None:
            break;
    }
}

void ClickEffect::OnPointerUp(const engine::PointerEvent& /*e*/) {
    switch (type) {
        case Type::Scale:
            StopTween();
            tweener = tween::TweenRef(
                &tween::ScaleTo(transform(), {1.0f, 1.0f, 1.0f}, scaleUpTime).SetUnscaled(true));
            break;
        case Type::Flash:
            // Stopped before the image is looked up, so the flash ends even when there is no
            // image. The kill leaves the colour wherever it was, which is why it is reset next.
            StopTween();
            if (const auto i = FlashImage()) {
                i->SetColor(flashStartColor);
            }
            // Undoes the raycast change made by OnBeginDrag.
            if (const auto group = CanvasGroup()) {
                group->SetBlocksRaycasts(true);
            }
            break;
        case Type::None:
            break;
    }
}

// Unlike a missing image, a missing group is not logged, since callers treat it as optional.
std::shared_ptr<engine::ui::CanvasGroup> ClickEffect::CanvasGroup() {
    auto group = canvasGroup.lock();
    if (!group) {
        group = sceneObject().GetComponent<engine::ui::CanvasGroup>();
        canvasGroup = group;
    }
    return group;
}

// Looks at the direct parent only; an object without a parent hands its drags on.
bool ClickEffect::HandsOnDrags() const {
    const engine::SceneObject* parent = sceneObject().parent();
    return type == Type::Flash && (parent == nullptr || parent->name() != "buttons");
}

void ClickEffect::OnBeginDrag(const engine::PointerEvent& e) {
    if (!HandsOnDrags()) {
        return;
    }
    // Ends the flash as a release would. It must come before the group is changed, because it
    // turns raycasts back on.
    OnPointerUp(e);
    if (const auto group = CanvasGroup()) {
        group->SetBlocksRaycasts(false);
    }
    if (const auto view = flashBackgroundView.lock(); view && !view->destroyed()) {
        view->OnBeginDrag(e);
    }
}

void ClickEffect::OnDrag(const engine::PointerEvent& e) {
    if (!HandsOnDrags()) {
        return;
    }
    if (const auto view = flashBackgroundView.lock(); view && !view->destroyed()) {
        view->OnDrag(e);
    }
}

// Leaves the canvas group alone; OnPointerUp is what makes it block raycasts again.
void ClickEffect::OnEndDrag(const engine::PointerEvent& e) {
    if (!HandsOnDrags()) {
        return;
    }
    if (const auto view = flashBackgroundView.lock(); view && !view->destroyed()) {
        view->OnEndDrag(e);
    }
}

// Points a clone's references at its own counterparts in the map. The tween handle is emptied,
// since a copied one would let the clone stop the tween of the component it was copied from.
void ClickEffect::RemapReferences(const engine::CloneMap& map) {
    flashBackgroundView = engine::Remapped(map, flashBackgroundView);
    image = engine::Remapped(map, image);
    canvasGroup = engine::Remapped(map, canvasGroup);
    tweener = {};
}

}  // namespace vantrel::ui
