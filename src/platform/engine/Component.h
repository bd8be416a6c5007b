// Components: the behaviour attached to scene objects. A component is added by type with
// `SceneObject::AddComponent<T>(args...)`; the engine calls its steps:
//
//   Awake        once, the first time its object is active in the hierarchy
//   OnEnable     each time it becomes live (enabled and its object active in the hierarchy)
//   Start        once, in the first frame it is live, before its first Update
//   Update       every frame while live
//   OnDisable    each time it stops being live (also before OnDestroy)
//   OnDestroy    when it or its object is destroyed, if it was ever awake
//
// plus the application steps (pause, quit), the pointer handlers, the UI rebuild step and the
// receipt of native messages by method name. One object may carry several components; the
// engine steps them in the order they were added.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/NullTest.h"
#include "platform/engine/PointerEvent.h"
#include "platform/engine/Routine.h"

namespace vantrel::engine {

class SceneObject;
class Transform;
class Engine;

/// @brief Maps each object of a cloned subtree to its copy, for remapping references.
using CloneMap = std::unordered_map<const SceneObject*, std::shared_ptr<SceneObject>>;

/// @brief Roles of UI components for the toolkit's tree walks.
enum UiRole : unsigned { kUiGraphic = 1U, kUiCanvasGroup = 2U, kUiMask = 4U };

/// @brief Base class of everything attached to a scene object.
class Component : public std::enable_shared_from_this<Component> {
  public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    /// @brief The object this component is attached to; throws std::logic_error once the
    /// object no longer exists.
    SceneObject& sceneObject() const;
    /// @brief The object this component is attached to, or null once it no longer exists.
    std::shared_ptr<SceneObject> sceneObjectPtr() const { return owner_.lock(); }
    /// @brief The same without taking a share, for code that only looks at the object now.
    SceneObject* attachedObject() const { return owner_.expired() ? nullptr : ownerObject_; }
    /// @brief The transform of the object.
    Transform& transform() const;

    /// @brief A process-unique id, never reused.
    int instanceId() const { return id_; }
    bool enabled() const { return enabled_; }
    /// @brief Enables or disables; disabling stops the component's routines.
    void SetEnabled(bool on);
    /// @brief Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// @brief True once destroyed (the engine's null test).
    bool destroyed() const { return destroyed_; }
    /// @brief Removes the component from its object now (OnDisable, OnDestroy).
    void Destroy();

    /// @brief Starts a routine on this component: it runs at once up to its first wait.
    /// Refused (empty handle, error log) when the component is not live.
    RoutineHandle StartRoutine(Routine routine);
    /// @brief Stops one routine of this component.
    void StopRoutine(const RoutineHandle& routine);
    /// @brief Stops every routine of this component.
    void StopAllRoutines();

    /// @brief Asks for a Rebuild call in this frame's UI rebuild pass.
    void MarkForRebuild();
    /// @brief True while a Rebuild call is waiting in the rebuild pass.
    bool rebuildPending() const { return rebuildQueued_; }

    /// @brief A copy for a cloned object; components that return null are not copied.
    /// Derive from `CloneableComponent<T>` to get a copy through the copy constructor.
    virtual std::shared_ptr<Component> CloneComponent() const { return nullptr; }
    /// @brief Called on a fresh copy once the whole subtree is cloned: point references to
    /// objects inside the template at their copies.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// @brief The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// @brief The pointer handlers. Pointer events go to the nearest object, from the one
    /// under the pointer up through its ancestors, with a live component whose
    /// handledPointerKinds() holds the event's kind; every such component of that object gets
    /// it. Override a handler and name its kind in handledPointerKinds().
    virtual void OnPointerDown(const PointerEvent& /*e*/) {}
    virtual void OnPointerUp(const PointerEvent& /*e*/) {}
    virtual void OnPointerClick(const PointerEvent& /*e*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
    virtual void OnDrag(const PointerEvent& /*e*/) {}
    virtual void OnEndDrag(const PointerEvent& /*e*/) {}
    virtual void OnScroll(const PointerEvent& /*e*/) {}
    /// @brief The pointer event kinds this component handles (none by default).
    virtual PointerKinds handledPointerKinds() const { return {}; }
    /// @brief Calls the handler of `kind`.
    void HandlePointer(PointerEventKind kind, const PointerEvent& e);

    /// @brief The object's rectangle may have changed size (UI objects only).
    virtual void OnRectResized() {}
    /// @brief What the UI toolkit's tree walks look for in this component (`UiRole` bits), so
    /// that they find graphics, groups and masks without a type test per component.
    virtual unsigned uiRoles() const { return 0; }

    /// @brief The UI rebuild step (mesh and mesh effects), run once in the frame's rebuild
    /// pass after MarkForRebuild.
    virtual void Rebuild() {}

    /// @brief A message sent to the object by method name (native messages); returns true
    /// when this component handles `method`.
    virtual bool ReceiveMessage(std::string_view /*method*/, std::string_view /*arg*/) {
        return false;
    }

  protected:
    Component();
    /// @brief Copies the enabled flag only; the copy is attached to no object.
    Component(const Component& other);

  private:
    friend class SceneObject;
    friend class Engine;

    /// @brief Attaches to `owner`; `stepped` components are registered for the frame steps.
    void Attach(const std::shared_ptr<SceneObject>& owner, bool stepped);
    /// @brief Calls the steps due when the component's liveness changed.
    void UpdateLive();
    void Kill();

    std::weak_ptr<SceneObject> owner_;
    SceneObject* ownerObject_ = nullptr;  // what owner_ points to, valid while it lives
    int id_;
    bool enabled_ = true;
    bool live_ = false;
    bool awake_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool rebuildQueued_ = false;
};

/// @brief Implements CloneComponent through the copy constructor of Derived.
template <class Derived, class Base = Component>
class CloneableComponent : public Base {
  public:
    using Base::Base;
    std::shared_ptr<Component> CloneComponent() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace vantrel::engine
