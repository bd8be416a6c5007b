// Once the pools are warm, running the scheduler allocates nothing: heap allocations are counted
// by replacing the global operator new in this test program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "anim/CActionMgr.h"
#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {

// Counted only while `gCounting` is set (main thread only in this test).
bool gCounting = false;
long gAllocations = 0;

void* CountedAlloc(std::size_t size) {
    if (gCounting) {
        ++gAllocations;
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return CountedAlloc(size);
}
void* operator new[](std::size_t size) {
    return CountedAlloc(size);
}
// The standard library's temporary buffers take these; all forms must pair with the deletes
// below.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedAlloc(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

namespace vantrel {
namespace {

// Every 4th frame starts a sequence, a spawn and a repeat of host callbacks; each ends within
// 4 frames, so the pools of 5 always have the objects that come back.
void StartTrees(CActionMgr& mgr, int& calls) {
    auto call = [&calls] { ++calls; };
    mgr.RunAction(CSequenceContainer::Allocate()
                      ->Append(CDelayAction::Allocate(0.5f))
                      ->Append(CEventAction::Allocate(call)));
    mgr.RunAction(CSpawnContainer::Allocate()
                      ->Append(CEventAction::Allocate(call))
                      ->Append(CDelayAction::Allocate(0.25f)));
    mgr.RunAction(CRepeatContainer::Allocate(
        CSequenceContainer::Allocate()->Append(CEventAction::Allocate(call)), 2));
}

TEST(SchedulerAllocation, AWarmSchedulerAllocatesNothingPerFrame) {
    engine::Engine& engine = engine::Engine::Instance();
    engine.Reset();
    engine::Time::SetFixedStep(0.25);
    auto mgr = CActionMgr::Instance();
    mgr->Init();
    int calls = 0;
    auto* forever =
        CRepeatForeverContainer::Allocate(CEventAction::Allocate([&calls] { ++calls; }));
    mgr->RunAction(forever);

    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            if (i % 4 == 0) {
                StartTrees(*mgr, calls);
            }
            engine.RunFrame();
        }
    };
    gCounting = true;
    frames(64);  // warm-up: pools, lists and the engine's own buffers reach their size
    ASSERT_GT(gAllocations, 0) << "the counter sees the pools fill up";
    const int callsBefore = calls;
    gAllocations = 0;
    frames(1000);
    gCounting = false;

    EXPECT_EQ(gAllocations, 0);
    EXPECT_EQ(calls - callsBefore, 1000 + 250 * 4) << "the trees really ran";
    mgr->StopAction(forever);
    forever->Dispose();
    engine::Time::SetFixedStep(0);
}

}  // namespace
}  // namespace vantrel
