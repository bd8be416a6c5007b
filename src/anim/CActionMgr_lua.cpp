// Script bindings of the action scheduler and its actions.
//
// Scripts hold actions through ScriptAction handles. The binding keeps the ownership rules that
// host code keeps by itself: an action goes into one container or is run once, a finished or
// stopped-and-disposed action can no longer be used, and an event's script error is logged
// rather than thrown through the scheduler's pass.
#include <memory>
#include <stdexcept>

#include "anim/AnimBindings.h"
#include "anim/CActionMgr.h"
#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "anim/ScriptAction.h"
#include "platform/engine/Log.h"
#include "platform/lua/LuaClass.h"
#include "platform/lua/LuaError.h"
#include "platform/lua/LuaRef.h"

namespace vantrel::anim {

namespace {

template <class A>
using Handle = std::shared_ptr<ScriptActionOf<A>>;

// A handle for a freshly allocated action, or null (nil) when the allocation was refused.
template <class A>
Handle<A> Wrap(A* action) {
    return action != nullptr ? std::make_shared<ScriptActionOf<A>>(action) : nullptr;
}

// Registers one action class with its handle type below the common base "IAction".
template <class A>
lua::Class<ScriptActionOf<A>> ActionClass(lua::LuaState& state, const char* name, const char* doc) {
    lua::Class<ScriptActionOf<A>> cls(state, name);
    cls.template Base<ScriptAction>().Doc(doc);
    return cls;
}

// `container:Append(child)` for sequences and spawns.
template <class A>
void AddAppend(lua::Class<ScriptActionOf<A>>& cls) {
    cls.Method("Append",
               [](const Handle<A>& self, const ScriptAction& child) {
                   if (!self) {
                       throw std::invalid_argument("Append needs a container to call it on");
                   }
                   A& container = self->Action();
                   IAction* action = RequireFreeChild(child, self.get());
                   const std::size_t before = container.ChildCount();
                   container.Append(action);
                   if (container.ChildCount() != before) {
                       child.Pooled()->Claim(self->Pooled());
                   }
                   return self;
               })
        .Doc(
            "Appends `child` (an action that belongs to no container and is not running); "
            "returns this container.",
            "child");
}

// Claims `child` for a repeat container that accepted it.
template <class A>
Handle<A> ClaimFor(A* repeat, const ScriptAction& child) {
    Handle<A> handle = Wrap(repeat);
    if (handle) {
        child.Pooled()->Claim(handle->Pooled());
    }
    return handle;
}

IActionContainer* RequireContainer(const ScriptAction& handle) {
    auto* container = dynamic_cast<IActionContainer*>(handle.Require("the action"));
    if (container == nullptr) {
        throw std::invalid_argument("only a container can run at top level");
    }
    return container;
}

void RunAction(CActionMgr& mgr, const ScriptAction& handle) {
    IActionContainer* container = RequireContainer(handle);
    RequireFreeChild(handle);
    mgr.RunAction(container);
    if (mgr.IsRunning(container)) {
        handle.Pooled()->Claim(nullptr);
    }
}

void StopAction(CActionMgr& mgr, const ScriptAction& handle) {
    // A finished tree went back to its pool: the scheduler reports it as not running.
    if (handle.Get() == nullptr) {
        mgr.StopAction(nullptr);
        return;
    }
    IActionContainer* container = RequireContainer(handle);
    const bool wasRunning = mgr.IsRunning(container);
    mgr.StopAction(container);
    // Stopped outside the pass: the script owns the container again. One that was not running
    // keeps its owner (a parent container, or the script itself).
    if (wasRunning && !mgr.IsRunning(container)) {
        handle.Pooled()->Release();
    }
}

}  // namespace

namespace detail {

void RegisterActionBindings(lua::LuaState& state) {
    lua::Class<ScriptAction>(state, "IAction")
        .Doc(
            "An action of the scheduler; usable until it finished or was stopped and "
            "disposed.");

    ActionClass<CDelayAction>(state, "CDelayAction", "Waits a number of seconds.")
        .Static("Allocate", [](float delayTime) { return Wrap(CDelayAction::Allocate(delayTime)); })
        .Doc("A delay of `delayTime` seconds, or nil when refused.", "delayTime");

    ActionClass<CEventAction>(state, "CEventAction", "Calls a script function.")
        .Static("Allocate",
                [](lua::LuaFunction fn) {
                    return Wrap(CEventAction::Allocate([fn = std::move(fn)] {
                        try {
                            fn.Call();
                        } catch (const lua::ScriptError& e) {
                            engine::Log::Error(e.what());
                        }
                    }));
                })
        .Doc(
            "An action that calls `fn` once each time it steps (an error in `fn` is logged), "
            "or nil when refused.",
            "fn");

    ActionClass<CRepeatContainer>(state, "CRepeatContainer", "Runs one child a number of times.")
        .Static("Allocate",
                [](const ScriptAction& child, int count) {
                    return ClaimFor(CRepeatContainer::Allocate(RequireFreeChild(child), count),
                                    child);
                })
        .Doc(
            "Runs `child` (not a repeat or repeat-forever container) `count` times (0 or less "
            "finishes at once); nil when refused.",
            "child, count");

    ActionClass<CRepeatForeverContainer>(state, "CRepeatForeverContainer",
                                         "Runs one child until the scheduler stops it.")
        .Static("Allocate",
                [](const ScriptAction& child) {
                    return ClaimFor(CRepeatForeverContainer::Allocate(RequireFreeChild(child)),
                                    child);
                })
        .Doc(
            "Runs `child` (not a repeat or repeat-forever container) again and again; nil "
            "when refused.",
            "child");

    auto sequence =
        ActionClass<CSequenceContainer>(state, "CSequenceContainer", "Runs its children in order.");
    sequence.Static("Allocate", [] { return Wrap(CSequenceContainer::Allocate()); })
        .Doc("An empty sequence, or nil when refused.");
    AddAppend(sequence);

    auto spawn =
        ActionClass<CSpawnContainer>(state, "CSpawnContainer", "Runs its children side by side.");
    spawn.Static("Allocate", [] { return Wrap(CSpawnContainer::Allocate()); })
        .Doc("An empty spawn, or nil when refused.");
    AddAppend(spawn);

    lua::Class<CActionMgr>(state, "CActionMgr")
        .Doc("The per-frame action scheduler.")
        .StaticProperty("Instance", [] { return CActionMgr::Instance(); })
        .Doc("The scheduler, created on first use.")
        .Method("Init", [](CActionMgr& mgr) { mgr.Init(); })
        .Doc("Sets up the action pools; call once before running actions.")
        .Method("RunAction", &RunAction)
        .Doc(
            "Runs a top-level container (one that belongs to no container and is not "
            "running); the scheduler disposes it when it finishes.",
            "container")
        .Method("StopAction", &StopAction)
        .Doc(
            "Stops a running top-level container: outside the scheduler's pass it can run "
            "again later; inside the pass it is disposed after the pass. Any other container "
            "is left as it is (logged).",
            "container");
}

}  // namespace detail

}  // namespace vantrel::anim
