// Components: attachment to an object, liveness (enable/disable) and the steps it triggers.
#include "platform/engine/Component.h"

#include <atomic>
#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StepGuard.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {
namespace {

int NextId() {
    // Atomic, so that components constructed on different threads still get different ids.
    static std::atomic<int> next{1};
    return next++;
}

}  // namespace

Component::Component() : id_(NextId()) {}

// Copying the enable_shared_from_this base does not share ownership, and the awake and started
// flags begin false, so the copy goes through its own Awake and Start.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(other), id_(NextId()), enabled_(other.enabled_) {}

Component::~Component() = default;

SceneObject& Component::sceneObject() const {
    // Tested without taking a share: queries call this for every component they visit.
    if (owner_.expired()) {
        throw std::logic_error("component is not attached to a scene object");
    }
    return *ownerObject_;  // the scene or the end-of-frame graveyard keeps it alive
}

Transform& Component::transform() const {
    return sceneObject().transform();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on || destroyed_) {
        return;
    }
    enabled_ = on;
    UpdateLive();
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

void Component::Destroy() {
    if (destroyed_) {
        return;
    }
    if (auto owner = owner_.lock()) {
        if (&owner->transform() == this) {
            Log::Error("a transform cannot be destroyed on its own; destroy its object");
            return;
        }
        owner->RemoveComponent(*this);
    } else {
        // Without an owner there is no object to remove it from, so the closing steps run
        // directly.
        Kill();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!live_) {
        auto owner = owner_.lock();
        Log::Error(
            "routine not started: " + (owner ? "scene object " + owner->name() : "component") +
            " is inactive or disabled");
        return {};
    }
    return detail::Start(*this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& routine) {
    routine.Stop();
}

void Component::StopAllRoutines() {
    detail::StopAllOf(*this);
}

void Component::HandlePointer(PointerEventKind kind, const PointerEvent& e) {
    switch (kind) {
        case PointerEventKind::Down:
            OnPointerDown(e);
            return;
        case PointerEventKind::Up:
            OnPointerUp(e);
            return;
        case PointerEventKind::Click:
            OnPointerClick(e);
            return;
        case PointerEventKind::BeginDrag:
            OnBeginDrag(e);
            return;
        case PointerEventKind::Drag:
            OnDrag(e);
            return;
        case PointerEventKind::EndDrag:
            OnEndDrag(e);
            return;
        case PointerEventKind::Scroll:
            OnScroll(e);
            return;
    }
}

void Component::MarkForRebuild() {
    // The flag keeps a component in the queue at most once. The rebuild pass clears it before
    // calling Rebuild, so a component may mark itself again from there.
    if (rebuildQueued_ || destroyed_) {
        return;
    }
    rebuildQueued_ = true;
    // The queue holds a share, so the component outlives its removal until the pass reaches it and
    // skips it as no longer live.
    Engine::Instance().rebuildQueue_.push_back(shared_from_this());
}

void Component::Attach(const std::shared_ptr<SceneObject>& owner, bool stepped) {
    owner_ = owner;
    ownerObject_ = owner.get();
    if (stepped) {
        // Registered before UpdateLive, because Awake may add further components and the engine
        // steps them in list order; this one must come before those.
        Engine::Instance().components_.push_back(shared_from_this());
    }
    UpdateLive();
}

void Component::UpdateLive() {
    auto owner = owner_.lock();
    const bool objectActive = owner && !owner->destroyed() && owner->ActiveInHierarchy();
    // The enabled flag is not tested here: a disabled component on an active object still wakes,
    // but gets no OnEnable.
    if (objectActive && !awake_) {
        awake_ = true;
        detail::Guarded([this] { Awake(); });
        // Awake may have destroyed this component, and its closing steps have then already run.
        if (destroyed_) {
            return;
        }
    }
    // Reads the enabled flag after Awake, so a component that disables itself there never sees
    // OnEnable.
    const bool live = objectActive && enabled_ && !destroyed_;
    if (live == live_) {
        return;
    }
    // Stored before the callbacks: StartRoutine already works inside OnEnable and is refused
    // inside OnDisable, and a nested SetEnabled compares with the new state.
    live_ = live;
    if (live) {
        detail::Guarded([this] { OnEnable(); });
    } else {
        detail::StopAllOf(*this);
        detail::Guarded([this] { OnDisable(); });
    }
}

void Component::Kill() {
    if (destroyed_) {
        return;
    }
    if (live_) {
        // Cleared first, so that OnDisable cannot start a routine after all of them were stopped.
        live_ = false;
        detail::StopAllOf(*this);
        detail::Guarded([this] { OnDisable(); });
    }
    // Set before OnDestroy, so a Destroy, SetEnabled or MarkForRebuild call made from there
    // returns without effect.
    destroyed_ = true;
    if (awake_) {
        detail::Guarded([this] { OnDestroy(); });
    }
}

}  // namespace vantrel::engine
