// The frame loop and the scene's roots.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lightmaps.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Settings.h"
#include "platform/engine/StepGuard.h"
#include "platform/engine/Time.h"
#include "platform/engine/WebRequest.h"

namespace vantrel::engine {

namespace {

/// The engines made current and still alive, the current one last.
std::vector<Engine*>& CurrentEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

}  // namespace

Engine& Engine::Instance() {
    if (!CurrentEngines().empty()) {
        return *CurrentEngines().back();
    }
    // Kept until the process ends: its services and scene may be reached during static destruction.
    static auto* own = new Engine();
    return *own;
}

void Engine::MakeCurrent() {
    std::erase(CurrentEngines(), this);
    CurrentEngines().push_back(this);
}

Engine::Engine() = default;

Engine::~Engine() {
    // The scene goes first, while the services that its destroy steps may call still live.
    Reset();
    while (!services_.empty()) {
        // Taken out first: a service that goes may still look up the others.
        const std::unique_ptr<ServiceBase> last = std::move(services_.back().service);
        services_.pop_back();
    }
    // Whatever the order engines go in, none stays current once gone.
    std::erase(CurrentEngines(), this);
}

std::uint64_t Engine::frameCount() const {
    return Time::frameCount();
}

template <class F>
void Engine::ForEachLive(F&& f) {
    // By index: steps may add components, which only append to the list.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        // Growth of the list moves the shared pointers, not the components, so this raw pointer
        // stays good during the step.
        Component* c = components_[i].get();
        if (c->live_) {
            detail::Guarded([&] { f(*c); });
        }
    }
}

void Engine::RunFrame() {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    inFrame_ = true;
    WebRequest::DriveAll();
    RunHooks(FramePhase::FrameStart);
    Input::BeginFrame();
    StartPass();
    UpdatePass();
    detail::ResumeDue(false, frameCount());
    RunHooks(FramePhase::Tween);
    const auto rebuildStart = Clock::now();
    RebuildPass();
    RunHooks(FramePhase::UiRebuild);
    const auto rebuildEnd = Clock::now();
    detail::ResumeDue(true, frameCount());
    RunHooks(FramePhase::FrameEnd);

    auto dead = std::move(graveyard_);
    graveyard_.clear();
    for (const auto& o : dead) {
        o->DestroyTree();
    }
    std::erase_if(components_, [](const auto& c) { return c->destroyed_; });
    inFrame_ = false;
    const std::chrono::duration<double> rebuild = rebuildEnd - rebuildStart;
    const std::chrono::duration<double> all = Clock::now() - start;
    lastCost_ = {rebuild.count(), all.count() - rebuild.count()};
    Time::EndFrame();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void Engine::StartPass() {
    // Components that become live during a Start also start in this pass.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->live_ && !c->started_) {
            // Set before the call, so Start is not repeated in later frames however it ends.
            c->started_ = true;
            detail::Guarded([c] { c->Start(); });
        }
    }
}

void Engine::UpdatePass() {
    // Fixed up front: a component added during an Update waits for the next frame, where StartPass
    // reaches it first.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i].get();
        if (c->live_ && c->started_) {
            detail::Guarded([c] { c->Update(); });
        }
    }
}

void Engine::RebuildPass() {
    // A rebuild may mark others; a few rounds settle every normal chain.
    for (int round = 0; round < 4 && !rebuildQueue_.empty(); ++round) {
        // Marks made during a round land in the emptied queue and are served in the next one. In a
        // chain of six, where each rebuild marks the next, four run in this frame and the fifth in
        // the next.
        auto queue = std::move(rebuildQueue_);
        rebuildQueue_.clear();
        for (const auto& c : queue) {
            c->rebuildQueued_ = false;
            // A component that is no longer live loses its mark and must be marked again to be
            // rebuilt.
            if (c->live_) {
                detail::Guarded([&c] { c->Rebuild(); });
            }
        }
    }
}

void Engine::RunHooks(FramePhase phase) {
    // The due hooks are copied, so that a hook may add or remove hooks; the list's buffer is
    // kept between frames (a nested call makes its own).
    std::vector<std::function<void()>> due = std::move(spareHooks_);
    due.clear();
    // Because of the copy, a hook removed by an earlier one in this run is still called, and an
    // added one waits for the phase's next run.
    for (const auto& h : hooks_) {
        if (h.phase == phase) {
            due.push_back(h.fn);
        }
    }
    for (const auto& fn : due) {
        detail::Guarded(fn);
    }
    due.clear();
    spareHooks_ = std::move(due);
}

int Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    const int id = nextHookId_++;
    hooks_.push_back(Hook{id, phase, std::move(hook)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::ChangeScene() {
    // Iterates over a copy, as destroying a root may change roots_.
    auto roots = roots_;
    for (const auto& root : roots) {
        if (!root->survivesSceneChange()) {
            root->Destroy();
        }
    }
}

void Engine::SetPaused(bool paused) {
    paused_ = paused;
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Engine::Reset() {
    // OnDestroy steps may make new objects; a few rounds clear every normal case.
    for (int round = 0; round < 4 && !roots_.empty(); ++round) {
        auto roots = roots_;
        for (const auto& root : roots) {
            root->Destroy();
        }
    }
    roots_.clear();
    detail::StopAll();
    for (const auto& o : graveyard_) {
        o->DestroyTree();
    }
    graveyard_.clear();
    components_.clear();
    for (const auto& c : rebuildQueue_) {
        c->rebuildQueued_ = false;
    }
    rebuildQueue_.clear();
    paused_ = false;
    WebRequest::AbortAll();
    WebRequest::SetDefaultLimits({});
    Input::Reset();
    Physics::ResetLayerCollisions();
    LightmapSettings::Reset();
    RenderSettings::Reset();
    RenderTexture::Reset();
    Time::Reset();
    Application::Reset();
    Settings::Reset();
}

}  // namespace vantrel::engine
