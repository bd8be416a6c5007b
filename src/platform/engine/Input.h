// Input: keys, touches, the mouse pointer and the UI event system's view of them. The runner
// (or a test) injects input; injected events take effect in the input step of the next frame.
// Pointer input (the mouse is pointer -1, fingers are 0 and up) is routed to components as
// pointer events (see PointerRouter): presses at screen positions hit what the installed
// raycaster finds there; a click or drag injected on a scene object takes that object as the
// one under the pointer. A click gives pointer down, up and click in one frame; a drag gives
// down, then one move per step and frame (begin drag once past the drag threshold, then drag),
// then end drag and up. As on a phone, a finger's touch lasts from the frame it goes down to the
// frame it comes up: in the frames between, it is Stationary unless it moves.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/PointerRouter.h"

namespace vantrel::engine {

class SceneObject;

/// @brief Keys the engine knows.
enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Tab,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    Menu,
    Home,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
};

/// @brief The key named `name` ("Escape", "A", "Alpha1", case-insensitive), if any.
std::optional<KeyCode> ParseKeyCode(std::string_view name);

/// @brief Where a touch is in its life.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// @brief One finger on the screen in the current frame.
struct Touch {
    int fingerId = 0;
    /// @brief Screen position in pixels, origin at the lower left.
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

/// @brief One pointer, scroll, key or text injection, as an injection observer sees it.
struct InjectedInput {
    enum class Kind { PointerDown, PointerMove, PointerUp, Scroll, KeyDown, KeyUp, Text };
    Kind kind = Kind::PointerDown;
    int pointerId = 0;
    Vector2 position;
    Vector2 delta;  ///< a scroll's
    KeyCode key = KeyCode::None;
    std::string text;
};

/// @brief Keys, touches and pointer state of the current frame, and input injection.
class Input {
  public:
    /// @brief The key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    /// @brief The key went up in this frame.
    static bool GetKeyUp(KeyCode key);
    /// @brief The key is held.
    static bool GetKey(KeyCode key);
    /// @brief The text typed in this frame (UTF-8), for the focused input field.
    static const std::string& inputString();

    /// @brief Fingers on the screen in this frame: those that went down, moved, held still or
    /// came up in it.
    static int touchCount();
    /// @brief The touch at `index` in this frame (index below touchCount()), in the order the
    /// fingers went down.
    static Touch GetTouch(int index);
    /// @brief Mouse button 0 (left), 1 (right), 2 (middle) went down in this frame.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetMouseButton(int button);
    static Vector2 mousePosition();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    /// @brief The pointer (finger id; -1 asks for any pointer) pressed or moved over a UI
    /// object in this frame, or is held over one.
    static bool IsPointerOverUI(int pointerId = -1);
    /// @brief The event system's currently selected object (the last UI object pressed).
    static std::shared_ptr<SceneObject> selectedObject();
    static void SetSelectedObject(const std::shared_ptr<SceneObject>& object);

    /// @brief Text (UTF-8) typed in the next frame.
    static void InjectText(std::string_view text);
    /// @brief Key goes down in the next frame and stays held until InjectKeyUp.
    static void InjectKeyDown(KeyCode key);
    static void InjectKeyUp(KeyCode key);
    /// @brief Key goes down in the next frame and up in the frame after.
    static void InjectKeyPress(KeyCode key);
    /// @brief A raw touch of its finger in the next frame (no pointer events are dispatched);
    /// unless it ends, the finger stays down, Stationary, in the frames after.
    static void InjectTouch(const Touch& touch);
    /// @brief A tap on `target` in the next frame: touch 0 begins (and ends a frame later),
    /// mouse button 0 goes down and up, `target` becomes the selected object, and its
    /// components get pointer down, up and click.
    static void InjectClick(const std::shared_ptr<SceneObject>& target,
                            std::optional<Vector2> position = std::nullopt);
    /// @brief A drag on `target` from `from` to `to` in `steps` moves, one per frame.
    static void InjectDrag(const std::shared_ptr<SceneObject>& target, Vector2 from, Vector2 to,
                           int steps);
    /// @brief Pointer `pointerId` (-1: the mouse) goes down at a screen position next frame.
    static void InjectPointerDown(int pointerId, Vector2 position);
    /// @brief The held pointer moves to a screen position next frame.
    static void InjectPointerMove(int pointerId, Vector2 position);
    /// @brief The pointer goes up at a screen position next frame.
    static void InjectPointerUp(int pointerId, Vector2 position);
    /// @brief A scroll (mouse wheel) of `delta` at a screen position next frame.
    static void InjectScroll(Vector2 position, Vector2 delta);
    /// @brief The screen position of the centre of the object's rectangle (UI objects) or of
    /// its position.
    static Vector2 ScreenPositionOf(const SceneObject& o);
    /// @brief True while the pointer is held down.
    static bool IsPointerDown(int pointerId);

    /// @brief Installs what finds the object under a screen position (the UI event system);
    /// it stays across Reset.
    static void SetRaycaster(Raycaster raycaster);
    /// @brief Pixels a pressed pointer moves before a drag begins (10 by default).
    static float dragThreshold();
    static void SetDragThreshold(float pixels);

    /// @brief True while injected input is still waiting for its frame.
    static bool HasPendingInput();

    /// @brief Calls `observer` with every pointer, scroll, key and text injection from now on
    /// (an empty function stops), so what a window injects can be kept and played again.
    static void SetInjectionObserver(std::function<void(const InjectedInput&)> observer);
    /// @brief Injects `input` as the call it describes does.
    static void Inject(const InjectedInput& input);

  private:
    friend class Engine;
    /// @brief Applies this frame's injected input and dispatches pointer events.
    static void BeginFrame();
    static void Reset();
};

}  // namespace vantrel::engine
