// The engine clock: frame times, game and real time, time scale and frame pacing.
#include "platform/engine/Time.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/RunTape.h"

namespace vantrel::engine {
namespace {

using Clock = std::chrono::steady_clock;

// The longest frame the game clock accepts, so a stall does not jump game time far ahead.
constexpr double kMaxDelta = 1.0 / 3.0;
// Default frame rates: phones save battery at 30, desktops follow the display.
constexpr int kPhoneFrameRate = 30;
constexpr int kDisplayFrameRate = 60;

// The order of the members matters: frameStart copies start, so start has to be declared first.
// Keeping the whole clock in one value lets Reset replace it with a single assignment.
struct TimeState {
    Clock::time_point start = Clock::now();
    Clock::time_point frameStart = start;
    double time = 0.0;
    double unscaledTime = 0.0;
    double unscaledDelta = 0.0;
    float timeScale = 1.0f;
    double fixedStep = 0.0;
    int targetFrameRate = -1;
    bool unthrottled = false;
    std::uint64_t frameCount = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

// The product is formed on each read, so a new time scale already shows in the rest of the current
// frame.
float Time::deltaTime() {
    return static_cast<float>(State().unscaledDelta) * State().timeScale;
}

float Time::unscaledDeltaTime() {
    return static_cast<float>(State().unscaledDelta);
}

double Time::time() {
    return State().time;
}

double Time::unscaledTime() {
    return State().unscaledTime;
}

double Time::realtimeSinceStartup() {
    const TimeState& s = State();
    if (s.fixedStep > 0.0) {
        return s.unscaledTime;
    }
    return RunTape::Reading(TapeChannel::Clock, [&s] {
        return std::chrono::duration<double>(Clock::now() - s.start).count();
    });
}

float Time::timeScale() {
    return State().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Negative factors become 0, so game time can pause but not run backwards.
    State().timeScale = std::max(scale, 0.0f);
}

int Time::targetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

int Time::pacedFrameRate() {
    const TimeState& s = State();
    if (s.unthrottled || s.fixedStep > 0.0) {
        return 0;
    }
    if (s.targetFrameRate > 0) {
        return s.targetFrameRate;
    }
    switch (Application::facts().platform) {
        case RuntimePlatform::Android:
        case RuntimePlatform::IOS:
            return kPhoneFrameRate;
        case RuntimePlatform::Desktop:
            break;
    }
    return kDisplayFrameRate;
}

void Time::SetUnthrottled(bool unthrottled) {
    State().unthrottled = unthrottled;
}

void Time::SetFixedStep(double seconds) {
    TimeState& s = State();
    s.fixedStep = std::max(seconds, 0.0);
    // The step counts for the current frame at once, without waiting for EndFrame. Turning the
    // mode off keeps the last delta until a frame ends.
    if (s.fixedStep > 0.0) {
        s.unscaledDelta = s.fixedStep;
    }
}

double Time::fixedStep() {
    return State().fixedStep;
}

std::uint64_t Time::frameCount() {
    return State().frameCount;
}

void Time::EndFrame() {
    TimeState& s = State();
    // This is 0 outside fixed-step mode, and it also stands when a replay has no recorded frame
    // time left.
    double delta = s.fixedStep;
    RunTape* tape = RunTape::active();
    if (tape != nullptr && tape->mode() == RunTape::Mode::Replay) {
        // The recorded frame's length, at once: a replay keeps no real time.
        if (const auto recorded = tape->Next(TapeChannel::FrameTime)) {
            delta = TapeIn(*recorded).Double();
        }
    } else if (delta <= 0.0) {
        if (const int fps = pacedFrameRate(); fps > 0) {
            // The wait counts from the last frame boundary, so work already done shortens it: at
            // 30 fps, 10 ms of work leaves about 23 ms. A time already past does not sleep.
            const auto due = s.frameStart + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(1.0 / fps));
            std::this_thread::sleep_until(due);
        }
        const auto now = Clock::now();
        // A stall of 2 s counts as a third of a second. frameStart still moves to now, so the
        // excess is dropped and not carried into the next frame.
        delta = std::min(std::chrono::duration<double>(now - s.frameStart).count(), kMaxDelta);
        s.frameStart = now;
    }
    // The delta is recorded after the cap, and for fixed steps too, so a replay adds the same
    // lengths.
    if (tape != nullptr && tape->mode() == RunTape::Mode::Record) {
        tape->Put(TapeChannel::FrameTime, TapeOut().Double(delta).str());
    }
    s.unscaledDelta = delta;
    s.unscaledTime += delta;
    s.time += delta * s.timeScale;
    ++s.frameCount;
}

// The fresh state reads the clock again, so real time restarts near 0 and the scale, target rate
// and fixed step return to their defaults.
void Time::Reset() {
    State() = TimeState{};
}

}  // namespace vantrel::engine
