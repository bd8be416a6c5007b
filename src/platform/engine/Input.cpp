// Input: per-frame key, touch and mouse state, injected events and pointer dispatch.
#include "platform/engine/Input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <deque>
#include <set>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/StepGuard.h"

namespace vantrel::engine {
namespace {

enum class EventKind {
    KeyDown,
    KeyUp,
    Touch,
    Text,
    PointerDown,
    PointerUp,
    BeginDrag,
    Drag,
    EndDrag
};

struct InputEvent {
    EventKind kind;
    KeyCode key = KeyCode::None;
    Touch touch;
    std::weak_ptr<SceneObject> target;
    Vector2 position;
    Vector2 delta;
    bool click = false;
    std::string text;
};

struct InputState {
    std::set<KeyCode> held;
    std::set<KeyCode> down;
    std::set<KeyCode> up;
    std::string typed;
    std::vector<Touch> touches;
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> mouseDown{};
    std::array<bool, 3> mouseUp{};
    Vector2 mousePosition;
    bool multiTouch = false;
    bool overUI = false;
    std::weak_ptr<SceneObject> selected;
    Vector2 pressPosition;
    // Injected events by frame: front is the next frame.
    std::deque<std::vector<InputEvent>> pending;
};

InputState& State() {
    static InputState state;
    return state;
}

std::vector<InputEvent>& Bucket(std::size_t framesAhead) {
    auto& pending = State().pending;
    while (pending.size() <= framesAhead) {
        pending.emplace_back();
    }
    return pending[framesAhead];
}

// The centre of a UI object's rectangle on the screen, or the origin.
Vector2 CentreOf(const SceneObject& o) {
    if (const RectTransform* r = o.rectTransform()) {
        const Rect rect = r->rect();
        return r->TransformPoint(Vector3(rect.center())).xy();
    }
    return o.transform().position().xy();
}

using Handler = void (Component::*)(const PointerEvent&);

void Dispatch(const std::shared_ptr<SceneObject>& target, Handler handler, const PointerEvent& e) {
    if (IsNull(target) || !target->ActiveInHierarchy()) {
        return;
    }
    auto components = target->components();
    for (const auto& c : components) {
        if (c->isActiveAndEnabled()) {
            detail::Guarded([&] { (c.get()->*handler)(e); });
        }
    }
}

void Apply(const InputEvent& ev) {
    InputState& s = State();
    auto target = ev.target.lock();
    PointerEvent pe;
    pe.position = ev.position;
    pe.delta = ev.delta;
    pe.pressPosition = s.pressPosition;
    pe.pressed = target;
    pe.current = target;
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
        case EventKind::Touch:
            s.touches.push_back(ev.touch);
            return;
        case EventKind::Text:
            s.typed += ev.text;
            return;
        case EventKind::PointerDown:
            s.pressPosition = ev.position;
            pe.pressPosition = ev.position;
            s.mouseHeld[0] = true;
            s.mouseDown[0] = true;
            s.mousePosition = ev.position;
            s.touches.push_back(Touch{0, ev.position, {}, TouchPhase::Began, 1});
            s.overUI = target && target->rectTransform() != nullptr;
            if (s.overUI) {
                s.selected = target;
            }
            Dispatch(target, &Component::OnPointerDown, pe);
            return;
        case EventKind::PointerUp:
            s.mouseHeld[0] = false;
            s.mouseUp[0] = true;
            s.mousePosition = ev.position;
            pe.clickCount = ev.click ? 1 : 0;
            Dispatch(target, &Component::OnPointerUp, pe);
            if (ev.click) {
                Dispatch(target, &Component::OnPointerClick, pe);
            }
            return;
        case EventKind::BeginDrag:
            pe.dragging = true;
            Dispatch(target, &Component::OnBeginDrag, pe);
            return;
        case EventKind::Drag:
            s.mousePosition = ev.position;
            s.touches.push_back(Touch{0, ev.position, ev.delta, TouchPhase::Moved, 1});
            s.overUI = target && target->rectTransform() != nullptr;
            pe.dragging = true;
            Dispatch(target, &Component::OnDrag, pe);
            return;
        case EventKind::EndDrag:
            Dispatch(target, &Component::OnEndDrag, pe);
            return;
    }
}

InputEvent Pointer(EventKind kind, const std::shared_ptr<SceneObject>& target, Vector2 position) {
    InputEvent ev{kind};
    ev.target = target;
    ev.position = position;
    return ev;
}

InputEvent TouchEnd(Vector2 position) {
    InputEvent ev{EventKind::Touch};
    ev.touch = Touch{0, position, {}, TouchPhase::Ended, 1};
    return ev;
}

}  // namespace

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

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= touches.size()) {
        return {};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::GetMouseButtonDown(int button) {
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

bool Input::IsPointerOverUI(int /*pointerId*/) {
    return State().overUI;
}

std::shared_ptr<SceneObject> Input::selectedObject() {
    auto o = State().selected.lock();
    return IsNull(o) ? nullptr : o;
}

void Input::SetSelectedObject(const std::shared_ptr<SceneObject>& object) {
    State().selected = object;
}

void Input::InjectKeyDown(KeyCode key) {
    InputEvent ev{EventKind::KeyDown};
    ev.key = key;
    Bucket(0).push_back(ev);
}

void Input::InjectKeyUp(KeyCode key) {
    InputEvent ev{EventKind::KeyUp};
    ev.key = key;
    Bucket(0).push_back(ev);
}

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
    const Vector2 at = position ? *position : (target ? CentreOf(*target) : Vector2{});
    auto& now = Bucket(0);
    now.push_back(Pointer(EventKind::PointerDown, target, at));
    InputEvent up = Pointer(EventKind::PointerUp, target, at);
    up.click = true;
    now.push_back(up);
    Bucket(1).push_back(TouchEnd(at));
}

void Input::InjectDrag(const std::shared_ptr<SceneObject>& target, Vector2 from, Vector2 to,
                       int steps) {
    steps = std::max(steps, 1);
    Bucket(0).push_back(Pointer(EventKind::PointerDown, target, from));
    Vector2 at = from;
    for (int i = 1; i <= steps; ++i) {
        const Vector2 next = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        auto& frame = Bucket(static_cast<std::size_t>(i));
        if (i == 1) {
            frame.push_back(Pointer(EventKind::BeginDrag, target, at));
        }
        InputEvent drag = Pointer(EventKind::Drag, target, next);
        drag.delta = next - at;
        frame.push_back(drag);
        at = next;
    }
    auto& last = Bucket(static_cast<std::size_t>(steps) + 1);
    last.push_back(Pointer(EventKind::EndDrag, target, to));
    last.push_back(Pointer(EventKind::PointerUp, target, to));
    last.push_back(TouchEnd(to));
}

const std::string& Input::inputString() {
    return State().typed;
}

void Input::InjectText(std::string_view text) {
    InputEvent ev{EventKind::Text};
    ev.text = std::string(text);
    Bucket(0).push_back(std::move(ev));
}

bool Input::HasPendingInput() {
    const auto& pending = State().pending;
    return std::any_of(pending.begin(), pending.end(), [](const auto& b) { return !b.empty(); });
}

void Input::BeginFrame() {
    InputState& s = State();
    s.down.clear();
    s.up.clear();
    s.typed.clear();
    s.touches.clear();
    s.mouseDown = {};
    s.mouseUp = {};
    s.overUI = false;
    if (s.pending.empty()) {
        return;
    }
    auto events = std::move(s.pending.front());
    s.pending.pop_front();
    for (const auto& ev : events) {
        Apply(ev);
    }
}

void Input::Reset() {
    State() = InputState{};
}

}  // namespace vantrel::engine
