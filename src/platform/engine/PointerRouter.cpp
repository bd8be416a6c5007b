// Pointer routing: hits, bubbling to the nearest handler, drag threshold and clicks.
#include "platform/engine/PointerRouter.h"

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StepGuard.h"

namespace vantrel::engine {
namespace {

bool Handles(const SceneObject& o, PointerEventKind kind) {
    for (const auto& c : o.components()) {
        if (c->isActiveAndEnabled() && c->handledPointerKinds().Has(kind)) {
            return true;
        }
    }
    return false;
}

bool IsDescendantOrSelf(const std::shared_ptr<SceneObject>& o,
                        const std::shared_ptr<SceneObject>& ancestor) {
    return o && ancestor && o->IsChildOf(*ancestor);
}

}  // namespace

std::shared_ptr<SceneObject> FindPointerHandler(const std::shared_ptr<SceneObject>& from,
                                                PointerEventKind kind) {
    if (IsNull(from) || !from->ActiveInHierarchy()) {
        return nullptr;
    }
    // The walk starts at the object itself, so its own handler wins over those of its ancestors.
    for (SceneObject* o = from.get(); o != nullptr; o = o->parent()) {
        if (Handles(*o, kind)) {
            return o->shared_from_this();
        }
    }
    return nullptr;
}

std::shared_ptr<SceneObject> DispatchPointer(const std::shared_ptr<SceneObject>& from,
                                             PointerEventKind kind, const PointerEvent& e) {
    auto target = FindPointerHandler(from, kind);
    if (!target) {
        return nullptr;
    }
    const auto components = target->components();  // a handler may add or remove components
    for (const auto& c : components) {
        // Checked again for each component, because an earlier handler in this loop may have
        // disabled a later one.
        if (c->isActiveAndEnabled() && c->handledPointerKinds().Has(kind)) {
            detail::Guarded([&] { c->HandlePointer(kind, e); });
        }
    }
    return target;
}

std::shared_ptr<SceneObject> PointerRouter::HitFor(const Pointer& p, Vector2 position) const {
    // A forced target that has died gives null; the raycaster is not used as a substitute.
    if (p.isForced) {
        return p.forced.lock();
    }
    return raycaster_ ? raycaster_(position) : nullptr;
}

void PointerRouter::Down(int pointerId, Vector2 position,
                         const std::shared_ptr<SceneObject>* target) {
    if (pointers_.contains(pointerId)) {
        // Ends the earlier press at its last known position, so its handlers get their end drag
        // and pointer up before the new press starts.
        Up(pointerId, pointers_[pointerId].event.position);  // a lost release
    }
    Pointer p;
    p.isForced = target != nullptr;
    if (target != nullptr) {
        p.forced = *target;
    }
    const auto hit = HitFor(p, position);
    PointerEvent& e = p.event;
    e.pointerId = pointerId;
    e.position = position;
    e.pressPosition = position;
    e.clickCount = 1;
    e.current = hit;
    e.pressed = hit;
    // The click and drag receivers are fixed at press time and held weakly, so a press does not
    // keep objects alive.
    p.clickHandler = FindPointerHandler(hit, PointerEventKind::Click);
    p.dragHandler = FindPointerHandler(hit, PointerEventKind::Drag);
    p.pressHit = hit;
    // Stored before the dispatch, so a handler that asks about this pointer already sees it down.
    pointers_[pointerId] = p;
    const auto pressHandler = DispatchPointer(hit, PointerEventKind::Down, e);
    // Looked up again because the handler may have released or reset the pointer. `pressed` then
    // changes from the object hit to the one that handled the press.
    if (auto it = pointers_.find(pointerId); it != pointers_.end() && pressHandler) {
        it->second.event.pressed = pressHandler;
    }
}

void PointerRouter::Move(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;  // moves without a press route nothing
    }
    PointerEvent e = it->second.event;
    e.delta = position - e.position;
    e.position = position;
    e.current = HitFor(it->second, position);
    const auto dragHandler = it->second.dragHandler.lock();
    // Measured from the press position, not the last move, so slow movement adds up. With the
    // threshold at 10, a press at (100, 100) starts dragging at (106, 108), exactly 10 away.
    const bool begin = !e.dragging && dragHandler &&
                       Vector2::Distance(position, e.pressPosition) >= dragThreshold_;
    if (begin) {
        e.dragging = true;
    }
    // Saved before any handler runs; a handler may erase the entry, so `it` is not used after this
    // point.
    it->second.event = e;
    if (begin) {
        DispatchPointer(dragHandler, PointerEventKind::BeginDrag, e);
    }
    // The move that begins the drag also sends the first Drag event.
    if (e.dragging) {
        DispatchPointer(dragHandler, PointerEventKind::Drag, e);
    }
}

void PointerRouter::Up(int pointerId, Vector2 position) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) {
        return;
    }
    Pointer p = it->second;
    // Erased before dispatching, so handlers see the pointer as up, and a nested Up for the same
    // id returns at once.
    pointers_.erase(it);
    PointerEvent& e = p.event;
    e.delta = position - e.position;
    e.position = position;
    const auto hit = HitFor(p, position);
    e.current = hit;
    if (e.dragging) {
        DispatchPointer(p.dragHandler.lock(), PointerEventKind::EndDrag, e);
    }
    const bool wasDrag = e.dragging;
    e.dragging = false;
    // Goes to the object that was pressed, even if the pointer is released elsewhere. EndDrag was
    // sent with `dragging` still true; this event and the click see it false.
    DispatchPointer(p.pressHit.lock(), PointerEventKind::Up, e);
    const auto click = p.clickHandler.lock();
    if (!wasDrag && click && IsDescendantOrSelf(hit, click)) {
        DispatchPointer(click, PointerEventKind::Click, e);
    }
}

// Needs no press and keeps no state: the event is built fresh, with the default pointer id.
void PointerRouter::Scroll(Vector2 position, Vector2 delta) {
    const auto hit = raycaster_ ? raycaster_(position) : nullptr;
    PointerEvent e;
    e.position = position;
    e.pressPosition = position;
    e.scrollDelta = delta;
    e.current = hit;
    DispatchPointer(hit, PointerEventKind::Scroll, e);
}

std::shared_ptr<SceneObject> PointerRouter::Current(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.event.current.lock();
}

}  // namespace vantrel::engine
