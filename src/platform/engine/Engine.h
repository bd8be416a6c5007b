// The engine runtime: the scene's root objects and the frame loop. One frame, in order:
//
//   1. input: web requests advance, FrameStart hooks (native messages), injected input and
//      pointer events
//   2. first-frame steps (Start) of components live for the first time
//   3. per-frame steps (Update)
//   4. routines waiting for the next frame, seconds, a condition or an operation
//   5. Tween hooks (the tweening library)
//   6. the UI rebuild pass: Rebuild of every component marked for it, then UiRebuild hooks
//   7. routines waiting for the end of the frame, then FrameEnd hooks
//   8. the clock advances (and, without fixed-step mode, the frame waits for the target rate)
//
// Everything here runs on the main thread. Instance() is the engine made current (the host's)
// or, where none is, one engine of the process that lives until it ends. An engine keeps the
// services that the libraries above it add to it (their per-frame hooks registered on it) and
// destroys them, in the reverse order of their making, when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vantrel::engine {

class SceneObject;
class Component;

/// @brief Points of the frame where hooks run.
enum class FramePhase { FrameStart, Tween, UiRebuild, FrameEnd };

/// @brief Where the last frame's time went, in seconds of real time; the wait for the target
/// rate counts in neither.
struct FrameCost {
    /// @brief The UI rebuild pass with its hooks (step 6).
    double rebuild = 0.0;
    /// @brief Every other step of the frame: input, steps, routines, tweens, end of frame.
    double steps = 0.0;
};

/// @brief The scene and the frame loop.
class Engine {
  public:
    /// @brief An empty engine, not yet current.
    Engine();
    /// @brief Destroys the scene as Reset does, then the services in the reverse order of their
    /// making; a current engine gives way to the one made current before it that still lives.
    ~Engine();

    /// @brief The current engine, or the process's own when none is current.
    static Engine& Instance();
    /// @brief Makes this engine the one Instance() returns until it goes.
    void MakeCurrent();

    /// @brief This engine's service of type T, made with `T(Engine&)` on first use (on the main
    /// thread; other threads may reach a service that exists).
    template <class T>
    T& Service();

    /// @brief Runs one frame.
    void RunFrame();
    /// @brief Runs `count` frames.
    void RunFrames(int count);
    /// @brief Number of frames run since start-up or the last Reset (0 during the first).
    std::uint64_t frameCount() const;
    /// @brief True while RunFrame is running.
    bool inFrame() const { return inFrame_; }
    /// @brief The cost of the last frame RunFrame ran.
    const FrameCost& lastFrameCost() const { return lastCost_; }

    /// @brief Destroys every root object that does not survive scene changes.
    void ChangeScene();
    /// @brief Destroys the whole scene, stops every routine and web request, and resets time,
    /// input, application facts, settings and the web request limits (hooks stay registered).
    void Reset();

    /// @brief The application goes to the background (true) or returns (false):
    /// OnApplicationPause on every live component.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    /// @brief OnApplicationQuit on every live component (the runner calls it once at the end).
    void NotifyQuit();

    /// @brief Registers a function run at `phase` of every frame; returns an id.
    int AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(int id);

    /// @brief The root objects of the scene in order.
    const std::vector<std::shared_ptr<SceneObject>>& roots() const { return roots_; }

    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

  private:
    friend class SceneObject;
    friend class Component;

    struct ServiceBase {
        virtual ~ServiceBase() = default;
    };
    template <class T>
    struct ServiceHolder final : ServiceBase {
        explicit ServiceHolder(Engine& engine) : value(engine) {}
        T value;
    };
    struct PartSlot {
        const void* type;
        std::unique_ptr<ServiceBase> service;
    };
    template <class T>
    static const void* PartType() {
        static const char tag = 0;
        return &tag;
    }

    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };

    void RunHooks(FramePhase phase);
    void StartPass();
    void UpdatePass();
    void RebuildPass();
    /// @brief Every live component, in the order they were added.
    template <class F>
    void ForEachLive(F&& f);

    std::vector<std::shared_ptr<SceneObject>> roots_;
    /// @brief Every attached component in order of attachment (destroyed ones removed at the
    /// end of the frame).
    std::vector<std::shared_ptr<Component>> components_;
    /// @brief Destroyed objects kept alive until the end of the frame.
    std::vector<std::shared_ptr<SceneObject>> graveyard_;
    std::vector<std::shared_ptr<Component>> rebuildQueue_;
    std::vector<Hook> hooks_;
    /// @brief The buffer of RunHooks' list of due hooks, kept between frames.
    std::vector<std::function<void()>> spareHooks_;
    /// @brief In the order they were made.
    std::vector<PartSlot> services_;
    int nextHookId_ = 1;
    bool paused_ = false;
    bool inFrame_ = false;
    FrameCost lastCost_;
};

template <class T>
T& Engine::Service() {
    const void* type = PartType<T>();
    for (const PartSlot& slot : services_) {
        if (slot.type == type) {
            return static_cast<ServiceHolder<T>&>(*slot.service).value;
        }
    }
    auto holder = std::make_unique<ServiceHolder<T>>(*this);
    T& value = holder->value;
    services_.push_back(PartSlot{type, std::move(holder)});
    return value;
}

}  // namespace vantrel::engine
