// Once the pools are warm, running the scheduler allocates nothing: heap allocations are counted
// by the program's replacement of the global operator new (support/CountedAllocations).
#include <gtest/gtest.h>

#include "anim/CActionMgr.h"
#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "support/CountedAllocations.h"
#include "support/TestHost.h"

namespace vantrel::anim {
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

class SchedulerAllocation : public test::TestHost {};

TEST_F(SchedulerAllocation, AWarmSchedulerAllocatesNothingPerFrame) {
    engine::Engine& engine = engine::Engine::Instance();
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
    vantrel::test::CountAllocations(true);
    frames(64);  // warm-up: pools, lists and the engine's own buffers reach their size
    ASSERT_GT(vantrel::test::AllocationCount(), 0) << "the counter sees the pools fill up";
    const int callsBefore = calls;
    vantrel::test::ResetAllocationCount();
    frames(1000);
    vantrel::test::CountAllocations(false);

    EXPECT_EQ(vantrel::test::AllocationCount(), 0);
    EXPECT_EQ(calls - callsBefore, 1000 + 250 * 4) << "the trees really ran";
    mgr->StopAction(forever);
    forever->Dispose();
}

}  // namespace
}  // namespace vantrel::anim
