// The scheduler on the engine's frame loop with a fixed frame time of 0.25 s: order within a
// frame, disposal of finished trees, stopping inside and outside the pass, and use before Init.
#include "anim/CActionMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionJournal.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/TestHost.h"

namespace vantrel::anim {
namespace {

using testing::ActionJournal;
using Entries = std::vector<std::string>;

// Runs trees through the scheduler on the engine's real frame loop and checks both the journal and
// the captured log. CActionMgrTest leaves the scheduler uninitialised, and InitedMgrTest
// initialises it and lifts the pool limits. The cases turn on who owns a tree: a finished root, or
// one stopped during the pass, is disposed of by the scheduler, while one stopped between frames
// goes back to the test, which must dispose of it or run it again. Within a frame, the container
// run last is stepped first, and many expected entries depend on that.
constexpr const char* kNotInit = "[error] CActionMgr Error : not init";
constexpr const char* kNotIncluded =
    "[error] CActionMgr Error : the action is not included in list";

class CActionMgrTest : public test::TestHost {
  protected:
    void SetUp() override {
        engine::Time::SetFixedStep(0.25);
        mgr = CActionMgr::Instance();
    }

    // Runs `n` frames, numbering them in the journal from the next frame on.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++journal.frame;
            engine::Engine::Instance().RunFrame();
        }
    }

    // A shared owner: the scheduler outlives the destruction of its scene object until this
    // pointer is released.
    std::shared_ptr<CActionMgr> mgr;
    ActionJournal journal;
    engine::LogCapture log;
};

// Initialised, with unbounded pools so that disposed actions stay inspectable.
class InitedMgrTest : public CActionMgrTest {
  protected:
    // The limits are lifted after Init because Init sets them itself and would undo the change.
    void SetUp() override {
        CActionMgrTest::SetUp();
        mgr->Init();
        testing::UnboundedActionPools::SetLimits(0);
    }
    // The pools are shared by the whole process, so the limit is put back for the tests that
    // follow.
    void TearDown() override {
        testing::UnboundedActionPools::SetLimits(5);
        CActionMgrTest::TearDown();
    }
};

TEST_F(CActionMgrTest, InstanceLivesUnderMgrRootAndIsMadeAgainAfterItsObjectGoes) {
    EXPECT_EQ(CActionMgr::Instance(), mgr);
    EXPECT_EQ(mgr->sceneObject().name(), "CActionMgr");
    ASSERT_NE(mgr->sceneObject().parent(), nullptr);
    EXPECT_EQ(mgr->sceneObject().parent()->name(), "MgrRoot");
    mgr->Init();
    mgr->RunAction(CSequenceContainer::Allocate()->Append(CDelayAction::Allocate(5.0f)));

    mgr->sceneObject().Destroy();
    auto fresh = CActionMgr::Instance();
    // The fixture still holds the old scheduler, so the new one cannot have been given the same
    // address by chance.
    EXPECT_NE(fresh, mgr);
    EXPECT_FALSE(fresh->IsInited());
    log.Clear();
    Frames(1);
    // Exactly one line also shows that the destroyed scheduler no longer takes part in the frame.
    EXPECT_EQ(log.lines(), (Entries{kNotInit})) << "the new scheduler starts uninitialised";
}

TEST_F(CActionMgrTest, BeforeInitThePassAndRunActionLogButRunAndStopActionDoesNothing) {
    auto* seq =
        CSequenceContainer::Allocate()->Append(journal.Event("a"))->Append(journal.Event("b"));
    mgr->RunAction(seq);
    Frames(1);
    mgr->StopAction(seq);
    Frames(1);
    EXPECT_EQ(journal.entries, (Entries{"a@1", "b@2"}));
    // One line each for RunAction, the first pass, StopAction and the second pass. The tree is
    // stepped all the same, and the stop has no effect, so b still runs on frame 2.
    EXPECT_EQ(log.lines(), (Entries{kNotInit, kNotInit, kNotInit, kNotInit}));
    EXPECT_TRUE(mgr->IsRunning(seq));
    mgr->Init();
    log.Clear();
    // Init keeps the running tree. This third frame finds no child left in the sequence, so the
    // tree finishes and leaves the scheduler.
    Frames(1);
    EXPECT_FALSE(mgr->IsRunning(seq));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(InitedMgrTest, InitGivesEveryActionPoolTheSchedulerLimit) {
    // The fixture has set the limits to 0 since its own Init, so this second call must set them
    // again for the checks to pass.
    mgr->Init();
    EXPECT_EQ(core::CDefaultPool<CSequenceContainer>::Instance().MaxCount(), CActionMgr::MAX_SIZE);
    EXPECT_EQ(core::CDefaultPool<CEventAction>::Instance().MaxCount(), CActionMgr::MAX_SIZE);
    EXPECT_TRUE(mgr->IsInited());
}

TEST_F(InitedMgrTest, TheContainerRunLastStepsFirstAndOnesRunDuringThePassWaitAFrame) {
    auto* first = CSequenceContainer::Allocate()->Append(journal.Event("first"));
    auto* second =
        CSpawnContainer::Allocate()
            ->Append(journal.Event("second"))
            ->Append(CEventAction::Allocate([this] {
                mgr->RunAction(CSequenceContainer::Allocate()->Append(journal.Event("late")));
            }));
    mgr->RunAction(first);
    mgr->RunAction(second);
    mgr->RunAction(second);  // already running: not added twice
    // On frame 1 the spawn runs its own event and starts "late" in the middle of the pass, then
    // first is stepped. "late" waits for frame 2, and its sequence finishes on frame 3.
    Frames(3);
    EXPECT_EQ(journal.entries, (Entries{"second@1", "first@1", "late@2"}));
    EXPECT_TRUE(first->IsRecycle()) << "a finished root is disposed with its tree";
    EXPECT_TRUE(second->IsRecycle());
}

TEST_F(InitedMgrTest, FrameTimeIsScaledByTheTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    mgr->RunAction(CSequenceContainer::Allocate()
                       ->Append(CDelayAction::Allocate(0.5f))
                       ->Append(journal.Event("after")));
    // Each frame counts 0.25 * 0.5 = 0.125 s, so the delay fills frames 1 to 4 and the event runs
    // on 5.
    Frames(5);
    EXPECT_EQ(journal.entries, (Entries{"after@5"}));
}

TEST_F(InitedMgrTest, StopFromACallbackEndsThePassFirstThenDisposesTheTree) {
    // Allocated before its children because the callback below captures this variable and stops
    // the tree it is part of.
    CSequenceContainer* seq = CSequenceContainer::Allocate();
    auto* other = CSequenceContainer::Allocate()->Append(journal.Event("other"));
    seq->Append(journal.Event("a"))
        ->Append(CEventAction::Allocate([&] {
            journal.Note("stop");
            mgr->StopAction(seq);
            mgr->StopAction(seq);  // twice: still disposed once
        }))
        ->Append(journal.Event("never"));
    mgr->RunAction(other);  // runs after seq within a frame
    mgr->RunAction(seq);
    // The stop comes on frame 2, and the next child would run on 3. Four frames therefore leave
    // time for "never" to show up if the stop failed.
    Frames(4);
    EXPECT_EQ(journal.entries, (Entries{"a@1", "other@1", "stop@2"}));
    EXPECT_TRUE(seq->IsRecycle());
    EXPECT_FALSE(mgr->IsRunning(seq));
    // The second StopAction does not log that the action is missing from the list either.
    EXPECT_TRUE(log.lines().empty()) << "no repeat-recycle report";
}

TEST_F(InitedMgrTest, StopOfARootThatFinishesInTheSamePassDisposesItOnce) {
    // Frame 2: the stopper (run last, so stepped first) stops seq, then seq finishes.
    auto* seq = CSequenceContainer::Allocate()->Append(journal.Event("a"));
    auto* stopper = CSequenceContainer::Allocate()
                        ->Append(CDelayAction::Allocate(0.25f))
                        ->Append(CEventAction::Allocate([&] { mgr->StopAction(seq); }));
    mgr->RunAction(seq);
    mgr->RunAction(stopper);
    // The stopper spends frame 1 on its delay and frame 2 on the stop, and finishes on frame 3, so
    // both roots are recycled by then.
    Frames(3);
    EXPECT_TRUE(seq->IsRecycle());
    EXPECT_TRUE(stopper->IsRecycle());
    EXPECT_TRUE(log.lines().empty()) << "no repeat-recycle report";
}

TEST_F(InitedMgrTest, StopOutsideThePassHandsTheContainerBackToContinueLater) {
    auto* seq = CSequenceContainer::Allocate()
                    ->Append(journal.Event("a"))
                    ->Append(journal.Event("b"))
                    ->Append(journal.Event("c"));
    mgr->RunAction(seq);
    Frames(1);
    mgr->StopAction(seq);
    EXPECT_FALSE(mgr->IsRunning(seq));
    EXPECT_FALSE(seq->IsRecycle()) << "not disposed: the caller owns it again";
    Frames(2);
    mgr->RunAction(seq);
    Frames(2);
    // Stopping does not reset: the sequence sits idle on frames 2 and 3 and goes on with b on
    // frame 4.
    EXPECT_EQ(journal.entries, (Entries{"a@1", "b@4", "c@5"}));

    // After c on frame 5 the sequence still needs a step to report its finish, so it is running
    // here. The first stop takes it out and the second finds nothing, hence the single line.
    mgr->StopAction(seq);
    mgr->StopAction(seq);
    EXPECT_EQ(log.lines(), (Entries{kNotIncluded}));
    seq->Dispose();
}

TEST_F(InitedMgrTest, ARepeatForeverRunsEveryFrameUntilStopped) {
    auto* forever = CRepeatForeverContainer::Allocate(journal.Event("tick"));
    mgr->RunAction(forever);
    Frames(3);
    mgr->StopAction(forever);
    Frames(2);
    EXPECT_EQ(journal.entries, (Entries{"tick@1", "tick@2", "tick@3"}));
    // It was stopped between frames, so the scheduler will not dispose of it and the test has to.
    forever->Dispose();
}

TEST_F(InitedMgrTest, TreesStillRunningWhenTheSchedulerGoesReturnToTheirPools) {
    auto* delay = CDelayAction::Allocate(9.0f);
    auto* seq = CSequenceContainer::Allocate()->Append(delay);
    mgr->RunAction(seq);
    Frames(1);
    mgr->sceneObject().Destroy();
    // Without this release the fixture's own pointer would keep the scheduler alive, and the trees
    // would not be returned by the checks below.
    mgr.reset();
    Frames(1);  // the engine lets go of destroyed objects at the end of a frame
    EXPECT_TRUE(seq->IsRecycle());
    EXPECT_TRUE(delay->IsRecycle());
}

}  // namespace
}  // namespace vantrel::anim
