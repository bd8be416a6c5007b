// The engine clock. Game time advances by the scaled frame time; real time since start-up by
// the wall clock. Frames are paced to the target frame rate, or to the platform's default rate
// when the target is -1 (30 per second on phones, the display's 60 on the desktop), so an idle
// loop never spins a core. In fixed-step mode every frame lasts exactly the step (for the game
// clock and for real time alike) and frames are not paced, so tests run deterministically and
// fast.
#pragma once

#include <cstdint>

namespace vantrel::engine {

/// @brief The engine clock, read by components and routines during a frame.
class Time {
  public:
    /// @brief Seconds of the current frame, scaled by the time scale.
    static float deltaTime();
    /// @brief Seconds of the current frame, not scaled.
    static float unscaledDeltaTime();
    /// @brief Game seconds at the start of the current frame.
    static double time();
    /// @brief Unscaled seconds at the start of the current frame.
    static double unscaledTime();
    /// @brief Real seconds since start-up (now, or the frame's in fixed-step mode).
    static double realtimeSinceStartup();
    /// @brief Factor between real and game time (1 by default; 0 pauses game time).
    static float timeScale();
    static void SetTimeScale(float scale);
    /// @brief Frames per second the loop aims at; -1 (the default), or any other value below 1,
    /// means the platform's default rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    /// @brief Frames per second the loop paces to now: the target rate, the platform's default,
    /// or 0 when frames are not paced (fixed-step mode, or unthrottled).
    static int pacedFrameRate();
    /// @brief Frames run as fast as they can, whatever the target rate says (off by default).
    static void SetUnthrottled(bool unthrottled);
    /// @brief Fixed-step mode: every frame lasts `seconds`; 0 turns it off.
    static void SetFixedStep(double seconds);
    static double fixedStep();
    /// @brief Frames completed.
    static std::uint64_t frameCount();

  private:
    friend class Engine;
    /// @brief Ends a frame: advances the clocks and, without a fixed step, throttles.
    static void EndFrame();
    static void Reset();
};

}  // namespace vantrel::engine
