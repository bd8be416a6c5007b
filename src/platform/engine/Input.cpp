// Input: per-frame key, touch and mouse state, injected events and pointer dispatch.
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <set>

#include "platform/engine/Component.h"
#include "platform/engine/PointerRouter.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine {
namespace {

// Collects injected input and plays it back one frame at a time. The Inject functions put events
// into buckets of the pending queue, one bucket per coming frame. BeginFrame clears the state that
// lasts a single frame, takes the front bucket and sends its events in order through Apply, which
// handles keys, text and raw touches and leaves pointer events to ApplyPointer and the router. The
// getters read the same shared InputState, so an injected event shows up there once BeginFrame has
// applied it. Nothing here locks, so all calls belong on the main thread.
enum class EventKind { KeyDown, KeyUp, Text, Touch, PointerDown, PointerMove, PointerUp, Scroll };

struct InputEvent {
    EventKind kind;
    KeyCode key = KeyCode::None;
    std::string text;
    Touch touch;
    int pointerId = -1;
    std::weak_ptr<SceneObject> target;
    bool targeted = false;
    Vector2 position;
    Vector2 delta;
};

// The held sets, the mouse position, the selection and the router last across frames, while down,
// up, typed, touches, mouseDown, mouseUp and overUI describe one frame and are emptied by
// BeginFrame.
struct InputState {
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    std::string typed;
    // Every finger on the screen, in the order they went down.
    std::vector<Touch> touches;
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    Vector2 mousePosition;
    bool multiTouch = false;
    std::set<int> overUI;
    std::weak_ptr<SceneObject> selected;
    PointerRouter router;
    // Injected events by frame: front is the next frame.
    std::deque<std::vector<InputEvent>> pending;
};

InputState& State() {
    static InputState state;
    return state;
}

// Grows the queue until the wanted bucket exists: with one bucket pending, Bucket(2) appends two
// and returns the last. Index 0 is the next BeginFrame to run.
std::vector<InputEvent>& Bucket(std::size_t framesAhead) {
    auto& pending = State().pending;
    while (pending.size() <= framesAhead) {
        pending.emplace_back();
    }
    return pending[framesAhead];
}

// The mouse is pointer -1; finger 0 drives the mouse too, as on a phone.
bool IsMouse(int pointerId) {
    return pointerId <= 0;
}

// The mouse (-1) reports its touches as finger 0, so code that reads touches also reacts to the
// mouse.
int FingerOf(int pointerId) {
    return pointerId < 0 ? 0 : pointerId;
}

Touch* TouchOf(int finger) {
    auto& touches = State().touches;
    const auto it = std::find_if(touches.begin(), touches.end(),
                                 [finger](const Touch& t) { return t.fingerId == finger; });
    return it == touches.end() ? nullptr : &*it;
}

// The finger's touch in this frame, in place of what it showed so far.
void SetTouch(const Touch& touch) {
    if (Touch* held = TouchOf(touch.fingerId)) {
        *held = touch;
    } else {
        State().touches.push_back(touch);
    }
}

InputEvent TouchEnd(int finger, Vector2 position) {
    InputEvent ev{EventKind::Touch};
    ev.touch = Touch{finger, position, {}, TouchPhase::Ended, 1};
    return ev;
}

void MoveTouch(int finger, Vector2 position, Vector2 delta) {
    Touch* held = TouchOf(finger);
    if (held == nullptr) {
        State().touches.push_back(Touch{finger, position, delta, TouchPhase::Moved, 1});
        return;
    }
    // Moves within one frame add up; a touch that began in this frame still shows as begun.
    if (held->phase != TouchPhase::Began) {
        held->deltaPosition += position - held->position;
        held->phase = TouchPhase::Moved;
    }
    held->position = position;
}

void EndTouch(int finger, Vector2 position) {
    Touch* held = TouchOf(finger);
    if (held != nullptr && held->phase == TouchPhase::Began) {
        // Pressed and released within one frame: the touch shows as begun in this frame and
        // ends in the next, before anything else that frame does.
        held->position = position;
        auto& next = Bucket(0);
        next.insert(next.begin(), TouchEnd(finger, position));
        return;
    }
    const Vector2 delta =
        held != nullptr ? held->deltaPosition + (position - held->position) : Vector2{};
    SetTouch(Touch{finger, position, delta, TouchPhase::Ended, 1});
}

void NoteOverUI(int pointerId) {
    InputState& s = State();
    auto current = s.router.Current(pointerId);
    // Objects without a RectTransform do not count as UI.
    if (current && current->rectTransform() != nullptr) {
        s.overUI.insert(pointerId);
    }
}

void ApplyPointer(const InputEvent& ev) {
    InputState& s = State();
    const int finger = FingerOf(ev.pointerId);
    switch (ev.kind) {
        case EventKind::PointerDown: {
            if (IsMouse(ev.pointerId)) {
                s.mouseHeld[0] = true;
                s.mouseDown[0] = true;
                s.mousePosition = ev.position;
            }
            SetTouch(Touch{finger, ev.position, {}, TouchPhase::Began, 1});
            const auto target = ev.target.lock();
            s.router.Down(ev.pointerId, ev.position, ev.targeted ? &target : nullptr);
            if (auto hit = s.router.Current(ev.pointerId); hit && hit->rectTransform()) {
                s.selected = hit;
            }
            NoteOverUI(ev.pointerId);
            return;
        }
        case EventKind::PointerMove:
            if (IsMouse(ev.pointerId)) {
                s.mousePosition = ev.position;
            }
            if (s.router.IsDown(ev.pointerId)) {
                MoveTouch(finger, ev.position, ev.delta);
            }
            s.router.Move(ev.pointerId, ev.position);
            NoteOverUI(ev.pointerId);
            return;
        case EventKind::PointerUp:
            if (IsMouse(ev.pointerId)) {
                s.mouseHeld[0] = false;
                s.mouseUp[0] = true;
                s.mousePosition = ev.position;
            }
            EndTouch(finger, ev.position);
            s.router.Up(ev.pointerId, ev.position);
            return;
        case EventKind::Scroll:
            s.router.Scroll(ev.position, ev.delta);
            return;
        default:
            return;
    }
}

void Apply(const InputEvent& ev) {
    InputState& s = State();
    switch (ev.kind) {
        case EventKind::KeyDown:
            if (s.held.insert(ev.key).second) {
                s.down.insert(ev.key);
            }
            return;
        case EventKind::KeyUp:
            if (s.held.erase(ev.key) > 0) {
                s.up.insert(ev.key);
            }
            return;
        case EventKind::Text:
            s.typed += ev.text;
            return;
        case EventKind::Touch:
            SetTouch(ev.touch);
            return;
        default:
            ApplyPointer(ev);
            return;
    }
}

InputEvent Pointer(EventKind kind, int pointerId, Vector2 position) {
    InputEvent ev{kind};
    ev.pointerId = pointerId;
    ev.position = position;
    return ev;
}

// Uses pointer -1, so clicks and drags on an object also drive mouse button 0 and touch finger 0.
InputEvent Targeted(EventKind kind, const std::shared_ptr<SceneObject>& target, Vector2 position) {
    InputEvent ev = Pointer(kind, -1, position);
    ev.target = target;
    ev.targeted = true;
    return ev;
}

std::function<void(const InjectedInput&)>& Observer() {
    static std::function<void(const InjectedInput&)> observer;
    return observer;
}

void Observe(const InjectedInput& input) {
    if (Observer()) {
        Observer()(input);
    }
}

}  // namespace

// Tries the fixed names, then a single letter, then "alpha" with one digit. Letters and digits are
// offsets into KeyCode, so A to Z and Alpha0 to Alpha9 must stay contiguous and in order: "c"
// gives A + 2, which is C, and "Alpha7" gives Alpha0 + 7. The name "none" yields KeyCode::None,
// while an unknown name yields no value.
std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, KeyCode>, 12> kNamed{{
        {"escape", KeyCode::Escape},
        {"return", KeyCode::Return},
        {"space", KeyCode::Space},
        {"backspace", KeyCode::Backspace},
        {"tab", KeyCode::Tab},
        {"uparrow", KeyCode::UpArrow},
        {"downarrow", KeyCode::DownArrow},
        {"leftarrow", KeyCode::LeftArrow},
        {"rightarrow", KeyCode::RightArrow},
        {"menu", KeyCode::Menu},
        {"home", KeyCode::Home},
        {"none", KeyCode::None},
    }};
    std::string lower;
    for (const char ch : name) {
        // std::tolower is undefined for negative values, which a plain char can hold for bytes
        // outside ASCII.
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(ch))));
    }
    for (const auto& [n, key] : kNamed) {
        if (lower == n) {
            return key;
        }
    }
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (lower[0] - 'a'));
    }
    if (lower.size() == 6 && lower.starts_with("alpha") && std::isdigit(lower[5]) != 0) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (lower[5] - '0'));
    }
    return std::nullopt;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().down.contains(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return State().up.contains(key);
}

bool Input::GetKey(KeyCode key) {
    return State().held.contains(key);
}

const std::string& Input::inputString() {
    return State().typed;
}

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    // A bad index gives a default Touch, whose phase is Began, so callers must compare with
    // touchCount() to know that a touch is real.
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
    // The range test comes before the array access, so a button outside 0 to 2 reads as false.
    return button >= 0 && button < 3 && State().mouseDown[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButtonUp(int button) {
    return button >= 0 && button < 3 && State().mouseUp[static_cast<std::size_t>(button)];
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && State().mouseHeld[static_cast<std::size_t>(button)];
}

Vector2 Input::mousePosition() {
    return State().mousePosition;
}

bool Input::multiTouchEnabled() {
    return State().multiTouch;
}

void Input::SetMultiTouchEnabled(bool on) {
    State().multiTouch = on;
}

bool Input::IsPointerOverUI(int pointerId) {
    const auto& over = State().overUI;
    // Here -1 means any pointer, not just the mouse, although the mouse is noted under that same
    // id.
    return pointerId == -1 ? !over.empty() : over.contains(pointerId);
}

std::shared_ptr<SceneObject> Input::selectedObject() {
    auto o = State().selected.lock();
    // A successful lock is not enough: the engine keeps destroyed objects in memory until the end
    // of the frame.
    return IsNull(o) ? nullptr : o;
}

void Input::SetSelectedObject(const std::shared_ptr<SceneObject>& object) {
    State().selected = object;
}

void Input::InjectText(std::string_view text) {
    Observe({InjectedInput::Kind::Text, 0, {}, {}, KeyCode::None, std::string(text)});
    InputEvent ev{EventKind::Text};
    ev.text = std::string(text);
    Bucket(0).push_back(ev);
}

void Input::InjectKeyDown(KeyCode key) {
    Observe({InjectedInput::Kind::KeyDown, 0, {}, {}, key, {}});
    InputEvent ev{EventKind::KeyDown};
    ev.key = key;
    Bucket(0).push_back(ev);
}

void Input::InjectKeyUp(KeyCode key) {
    Observe({InjectedInput::Kind::KeyUp, 0, {}, {}, key, {}});
    InputEvent ev{EventKind::KeyUp};
    ev.key = key;
    Bucket(0).push_back(ev);
}

// The release goes one bucket later than the press, so GetKey is true for the whole first frame
// and GetKeyUp in the second.
void Input::InjectKeyPress(KeyCode key) {
    InjectKeyDown(key);
    InputEvent ev{EventKind::KeyUp};
    ev.key = key;
    Bucket(1).push_back(ev);
}

void Input::InjectTouch(const Touch& touch) {
    InputEvent ev{EventKind::Touch};
    ev.touch = touch;
    Bucket(0).push_back(ev);
}

void Input::InjectClick(const std::shared_ptr<SceneObject>& target,
                        std::optional<Vector2> position) {
    const Vector2 at = position ? *position : (target ? ScreenPositionOf(*target) : Vector2{});
    auto& now = Bucket(0);
    now.push_back(Targeted(EventKind::PointerDown, target, at));
    now.push_back(Targeted(EventKind::PointerUp, target, at));
}

void Input::InjectDrag(const std::shared_ptr<SceneObject>& target, Vector2 from, Vector2 to,
                       int steps) {
    // At least one step, which also keeps the division below from dividing by zero.
    steps = std::max(steps, 1);
    Bucket(0).push_back(Targeted(EventKind::PointerDown, target, from));
    Vector2 at = from;
    for (int i = 1; i <= steps; ++i) {
        // From x = 0 to x = 100 in 4 steps the moves go to 25, 50, 75 and 100 in buckets 1 to 4,
        // each with a delta of 25; the press is in bucket 0 and the release in bucket 5.
        const Vector2 next = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        InputEvent move = Targeted(EventKind::PointerMove, target, next);
        move.delta = next - at;
        Bucket(static_cast<std::size_t>(i)).push_back(move);
        at = next;
    }
    Bucket(static_cast<std::size_t>(steps) + 1)
        .push_back(Targeted(EventKind::PointerUp, target, to));
}

void Input::InjectPointerDown(int pointerId, Vector2 position) {
    Observe({InjectedInput::Kind::PointerDown, pointerId, position, {}, KeyCode::None, {}});
    Bucket(0).push_back(Pointer(EventKind::PointerDown, pointerId, position));
}

void Input::InjectPointerMove(int pointerId, Vector2 position) {
    Observe({InjectedInput::Kind::PointerMove, pointerId, position, {}, KeyCode::None, {}});
    Bucket(0).push_back(Pointer(EventKind::PointerMove, pointerId, position));
}

void Input::InjectPointerUp(int pointerId, Vector2 position) {
    Observe({InjectedInput::Kind::PointerUp, pointerId, position, {}, KeyCode::None, {}});
    Bucket(0).push_back(Pointer(EventKind::PointerUp, pointerId, position));
}

void Input::InjectScroll(Vector2 position, Vector2 delta) {
    Observe({InjectedInput::Kind::Scroll, -1, position, delta, KeyCode::None, {}});
    InputEvent ev = Pointer(EventKind::Scroll, -1, position);
    ev.delta = delta;
    Bucket(0).push_back(ev);
}

Vector2 Input::ScreenPositionOf(const SceneObject& o) {
    // For UI objects the rectangle's centre is local and has to go through the transform; for
    // others the position's x and y are taken as they are, with no camera projection.
    if (const RectTransform* r = o.rectTransform()) {
        return r->TransformPoint(Vector3(r->rect().center())).xy();
    }
    return o.transform().position().xy();
}

void Input::SetRaycaster(Raycaster raycaster) {
    State().router.SetRaycaster(std::move(raycaster));
}

float Input::dragThreshold() {
    return State().router.dragThreshold();
}

void Input::SetDragThreshold(float pixels) {
    State().router.SetDragThreshold(pixels);
}

bool Input::IsPointerDown(int pointerId) {
    return State().router.IsDown(pointerId);
}

bool Input::HasPendingInput() {
    const auto& pending = State().pending;
    // Looks into the buckets, since Bucket can append empty ones and those hold no input.
    return std::any_of(pending.begin(), pending.end(), [](const auto& b) { return !b.empty(); });
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.clear();
    s.up.clear();
    s.typed.clear();
    // Fingers released last frame lift; the others hold still until this frame moves them.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    s.mouseDown = {};
    s.mouseUp = {};
    s.overUI.clear();
    // Pointers still held stay over what they were over.
    for (int id = -1; id < 16; ++id) {
        if (s.router.IsDown(id)) {
            NoteOverUI(id);
        }
    }
    if (s.pending.empty()) {
        return;
    }
    auto events = std::move(s.pending.front());
    s.pending.pop_front();
    for (const auto& ev : events) {
        Apply(ev);
    }
}

void Input::SetInjectionObserver(std::function<void(const InjectedInput&)> observer) {
    Observer() = std::move(observer);
}

void Input::Inject(const InjectedInput& input) {
    switch (input.kind) {
        case InjectedInput::Kind::PointerDown:
            InjectPointerDown(input.pointerId, input.position);
            break;
        case InjectedInput::Kind::PointerMove:
            InjectPointerMove(input.pointerId, input.position);
            break;
        case InjectedInput::Kind::PointerUp:
            InjectPointerUp(input.pointerId, input.position);
            break;
        case InjectedInput::Kind::Scroll:
            InjectScroll(input.position, input.delta);
            break;
        case InjectedInput::Kind::KeyDown:
            InjectKeyDown(input.key);
            break;
        case InjectedInput::Kind::KeyUp:
            InjectKeyUp(input.key);
            break;
        case InjectedInput::Kind::Text:
            InjectText(input.text);
            break;
    }
}

void Input::Reset() {
    InputState& s = State();
    // Copied out first, because the assignment below replaces the router along with held keys,
    // pending events and the drag threshold.
    Raycaster raycaster = s.router.raycaster();
    s = InputState{};
    s.router.SetRaycaster(std::move(raycaster));  // the UI toolkit stays installed
}

}  // namespace vantrel::engine
