// Pointer routing: turns presses, moves, releases and scrolls of each pointer (the mouse and
// every finger) into pointer events for components. The object under a pointer comes from the
// raycaster the UI toolkit installs (or from a target given with the input); each event then
// goes to the nearest object, from that one up through its ancestors, that handles the event's
// kind. A press remembers the objects that handle its click and its drag; the drag begins once
// the pointer has moved the drag threshold away from where it went down, and a press that
// became a drag no longer clicks.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/engine/PointerEvent.h"

namespace vantrel::engine {

class SceneObject;

/// @brief Finds the top-most object under a screen position (null: nothing there).
using Raycaster = std::function<std::shared_ptr<SceneObject>(Vector2 screen)>;

/// @brief Pointer state per pointer id and the routing of pointer events.
class PointerRouter {
  public:
    /// @brief The pointer goes down at `position`; with `target` set, that object is taken as
    /// the one under the pointer for the whole press (no raycast).
    void Down(int pointerId, Vector2 position, const std::shared_ptr<SceneObject>* target);
    void Move(int pointerId, Vector2 position);
    /// @brief The pointer goes up: end drag, pointer up, and click when it was no drag and
    /// ends over the object that handles the click.
    void Up(int pointerId, Vector2 position);
    /// @brief A scroll at `position` by `delta`, to the nearest scroll handler.
    void Scroll(Vector2 position, Vector2 delta);

    /// @brief The object under the pointer in its last event (null when none).
    std::shared_ptr<SceneObject> Current(int pointerId) const;
    /// @brief True while the pointer is down.
    bool IsDown(int pointerId) const { return pointers_.contains(pointerId); }

    void SetRaycaster(Raycaster raycaster) { raycaster_ = std::move(raycaster); }
    const Raycaster& raycaster() const { return raycaster_; }
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0.0f ? 0.0f : pixels; }
    /// @brief Forgets every pointer (the raycaster and threshold stay).
    void Reset() { pointers_.clear(); }

  private:
    struct Pointer {
        PointerEvent event;
        std::weak_ptr<SceneObject> forced;
        bool isForced = false;
        std::weak_ptr<SceneObject> pressHit;
        std::weak_ptr<SceneObject> clickHandler;
        std::weak_ptr<SceneObject> dragHandler;
    };

    std::shared_ptr<SceneObject> HitFor(const Pointer& p, Vector2 position) const;

    std::map<int, Pointer> pointers_;
    Raycaster raycaster_;
    float dragThreshold_ = 10.0f;
};

/// @brief The nearest object from `from` up with a live component handling `kind`; null when
/// none (or when `from` is null, destroyed or inactive).
std::shared_ptr<SceneObject> FindPointerHandler(const std::shared_ptr<SceneObject>& from,
                                                PointerEventKind kind);
/// @brief Sends the event to every live component of FindPointerHandler(from, kind) that
/// handles `kind`; returns that object (null when nobody handled it).
std::shared_ptr<SceneObject> DispatchPointer(const std::shared_ptr<SceneObject>& from,
                                             PointerEventKind kind, const PointerEvent& e);

}  // namespace vantrel::engine
