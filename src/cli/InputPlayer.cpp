// The input script player: keys, app state, clicks, fingers, typed text, native messages, quit.
#include "cli/InputPlayer.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/native/JavaSide.h"

namespace vantrel::cli {
namespace {

using engine::Log;

}  // namespace

// Only logs. The caller decides what happens next, and the event being applied is dropped either
// way because `ApplyDue` has already counted it as due.
void InputPlayer::Fault(const InputEvent& event, const std::string& why) const {
    Log::Error(InputMessage(file_, event.line, why));
}

// Looks the object up when the event is applied, not when the script is read, so an object created
// during the run can be found. A miss is logged here, so callers simply stop on null.
std::shared_ptr<engine::SceneObject> InputPlayer::TargetOf(const InputEvent& event) const {
    auto target = engine::SceneObject::FindByName(event.target);
    if (!target) {
        Fault(event, "no active scene object at '" + event.target + "'");
    }
    return target;
}

void InputPlayer::ApplyDue() {
    // Frame and time are read once, so all events of this pass are judged against the same moment.
    const std::uint64_t frame = engine::Engine::Instance().frameCount();
    const double now = engine::Time::time();
    // Steps made by a drag or tap are gathered apart, since adding to `events_` while `erase_if`
    // walks it would invalidate its iterators.
    std::vector<InputEvent> later;
    std::erase_if(events_, [&](const InputEvent& event) {
        const bool due = event.byFrame ? event.frame <= frame : event.time <= now;
        if (due) {
            // Caught inside the predicate so that the event still counts as due: it is logged and
            // removed, not tried again next frame, and the events after it still run.
            try {
                Apply(event, later);
            } catch (const std::exception& e) {
                Fault(event, e.what());
            }
        }
        return due;
    });
    // The steps go behind the events already waiting, so when both fall in one frame, the waiting
    // ones are applied first.
    events_.insert(events_.end(), later.begin(), later.end());
}

void InputPlayer::Apply(const InputEvent& event, std::vector<InputEvent>& later) {
    switch (event.kind) {
        case InputEvent::Kind::Key:
            // The dereference needs a name that `ParseKeyCode` knows. `ParseInputScript` turns
            // other names away; an event given to `Add` must keep the same rule.
            engine::Input::InjectKeyPress(*engine::ParseKeyCode(event.target));
            break;
        case InputEvent::Kind::Background:
            engine::Engine::Instance().SetPaused(true);
            break;
        case InputEvent::Kind::Foreground:
            engine::Engine::Instance().SetPaused(false);
            break;
        case InputEvent::Kind::Click:
            if (auto target = TargetOf(event)) {
                engine::Input::InjectClick(target);
            }
            break;
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Tap:
        case InputEvent::Kind::Move:
        case InputEvent::Kind::Release:
        case InputEvent::Kind::Drag:
            ApplyFinger(event, later);
            break;
        case InputEvent::Kind::Type:
            engine::Input::InjectText(event.text);
            break;
        case InputEvent::Kind::Message:
            native::JavaSide::Instance().SendMessage(event.target, event.method, event.text);
            break;
        case InputEvent::Kind::Quit:
            engine::Application::Quit();
            break;
    }
}

void InputPlayer::ApplyFinger(const InputEvent& event, std::vector<InputEvent>& later) {
    std::optional<engine::Vector2> at = event.position;
    // An explicit position wins over a target, and the place where the finger is held is used only
    // when both are absent.
    if (!at && !event.target.empty()) {
        const auto target = TargetOf(event);
        if (!target) {
            return;
        }
        at = engine::Input::ScreenPositionOf(*target);
    }
    const auto held = fingers_.find(event.finger);
    if (!at) {
        // A release without a place: where the finger is.
        if (held == fingers_.end()) {
            Fault(event, "finger " + std::to_string(event.finger) + " is not down");
            return;
        }
        at = held->second;
    }
    switch (event.kind) {
        case InputEvent::Kind::Move:
            engine::Input::InjectPointerMove(event.finger, *at);
            fingers_[event.finger] = *at;
            return;
        case InputEvent::Kind::Release:
            engine::Input::InjectPointerUp(event.finger, *at);
            fingers_.erase(event.finger);
            return;
        default:
            break;
    }
    // Press, tap and drag all begin with the finger going down in this frame; a press ends here
    // and stays in `fingers_` until a release.
    engine::Input::InjectPointerDown(event.finger, *at);
    fingers_[event.finger] = *at;
    if (event.kind != InputEvent::Kind::Drag && event.kind != InputEvent::Kind::Tap) {
        return;
    }
    // One move per frame after the press (none for a tap), then the release in the frame after
    // the last move.
    const int steps = event.kind == InputEvent::Kind::Tap ? 0 : event.steps;
    const std::uint64_t now = engine::Engine::Instance().frameCount();
    // A drag of 5 steps applied in frame 10 moves in frames 11 to 15 and releases in 16. A tap has
    // 0 steps, so its only pass is the release in frame 11.
    for (int i = 1; i <= steps + 1; ++i) {
        InputEvent step = event;
        step.kind = i <= steps ? InputEvent::Kind::Move : InputEvent::Kind::Release;
        step.byFrame = true;
        step.frame = now + static_cast<std::uint64_t>(i);
        step.target.clear();
        // The place found now is stored in each step, so the finger's path does not change if the
        // target object moves or disappears meanwhile.
        step.position = *at;
        if (steps > 0) {
            // With an offset of 100 and 5 steps, the moves land at 20, 40, 60, 80 and 100. `min`
            // keeps the release, where i is 6, at 100 too. A tap skips this, as it would divide by
            // zero.
            step.position = *at + event.offset * (static_cast<float>(std::min(i, steps)) /
                                                  static_cast<float>(steps));
        }
        later.push_back(step);
    }
}

}  // namespace vantrel::cli
