// Stepping, finishing, resetting, nesting and disposing of the action classes, frame by frame
// with a fixed frame time of 0.25 s.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ActionJournal.h"
#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "core/CDefaultPool.h"
#include "platform/engine/Log.h"

namespace vantrel::anim {
namespace {

using testing::ActionJournal;
using testing::Recorder;
using Entries = std::vector<std::string>;

// Builds trees of actions, steps them by hand without the scheduler, and compares what ran on
// which frame. RunToEnd numbers the frames from 1 in the ActionJournal, and events and Recorder
// wrappers write their entries with that number. It neither resets nor disposes, so each test must
// dispose of its roots itself, and through them their children. The later tests cover what a reset
// restores, how disposed actions return from their pools, how very short steps add up, and which
// children are refused.
constexpr float kFrame = 0.25f;

// Steps `root` once per frame until it finishes (at most `limit` frames); returns that frame.
int RunToEnd(IAction* root, ActionJournal& journal, int limit = 50) {
    for (journal.frame = 1; journal.frame <= limit; ++journal.frame) {
        if (root->OnExecute(kFrame)) {
            return journal.frame;
        }
    }
    return -1;
}

struct TreeCase {
    const char* name;
    // A function rather than a finished tree, because the parameters are created before the tests
    // run. Each test thus allocates its own actions and ties them to its own journal, which must
    // outlive the tree since events and recorders refer to it.
    std::function<IAction*(ActionJournal&)> build;
    Entries journal;
    int finishFrame;
};

class ActionTreeTest : public ::testing::TestWithParam<TreeCase> {};

TEST_P(ActionTreeTest, StepsAndFinishesOnTheExpectedFrames) {
    const TreeCase& c = GetParam();
    ActionJournal journal;
    IAction* root = c.build(journal);
    EXPECT_EQ(RunToEnd(root, journal), c.finishFrame);
    EXPECT_EQ(journal.entries, c.journal);
    root->Dispose();
}

// The recorder passes Dispose on to the delay and then deletes itself, so it must be given to a
// container or disposed of exactly once.
IAction* Delay(ActionJournal& j, const char* label, float seconds) {
    return new Recorder(j, label, CDelayAction::Allocate(seconds));
}

// Each name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Trees, ActionTreeTest,
    ::testing::Values(
        TreeCase{"SequenceOfTwoHalfSecondDelays",
                 [](ActionJournal& j) {
                     // A sequence steps one child per frame and needs one more step to notice that
                     // none is left: the delays fill frames 1 to 4, and the finish comes on 5.
                     return CSequenceContainer::Allocate()
                         ->Append(Delay(j, "a", 0.5f))
                         ->Append(Delay(j, "b", 0.5f));
                 },
                 {"a:step@1", "a:done@2", "b:step@3", "b:done@4"},
                 5},
        TreeCase{"SpawnOfQuarterAndThreeQuarterDelays",
                 [](ActionJournal& j) {
                     // Both children step on frame 1, where a finishes. It is not stepped again on
                     // frames 2 and 3, or its recorder would note more, and the spawn reports its
                     // own finish on frame 4.
                     return CSpawnContainer::Allocate()
                         ->Append(Delay(j, "a", 0.25f))
                         ->Append(Delay(j, "b", 0.75f));
                 },
                 {"a:step@1", "a:done@1", "b:step@1", "b:done@3"},
                 4},
        TreeCase{"ZeroDelayFinishesOnItsFirstStep",
                 [](ActionJournal& j) { return Delay(j, "z", 0.0f); },
                 {"z:step@1", "z:done@1"},
                 1},
        TreeCase{"RepeatOfThreeAroundAnEvent",
                 [](ActionJournal& j) { return CRepeatContainer::Allocate(j.Event("e"), 3); },
                 {"e@1", "e@2", "e@3"},
                 3},
        TreeCase{"RepeatOfZeroNeverStepsItsChild",
                 [](ActionJournal& j) { return CRepeatContainer::Allocate(j.Event("e"), 0); },
                 {},
                 1},
        TreeCase{"RepeatAroundASequenceHoldingARepeat",
                 [](ActionJournal& j) {
                     // The inner run ends on frame 4 and the sequence reports it on 5, which
                     // leaves no entry. The second round fills frames 6 to 10, again with three B
                     // entries, so the inner count starts over with the sequence. Unlike a
                     // sequence, a repeat finishes on the same frame as its last run.
                     auto* inner = CRepeatContainer::Allocate(j.Event("B"), 3);
                     auto* seq =
                         CSequenceContainer::Allocate()->Append(j.Event("A"))->Append(inner);
                     // The sequence in between is required: a repeat placed directly in a repeat
                     // is refused and gives null.
                     return CRepeatContainer::Allocate(seq, 2);
                 },
                 {"A@1", "B@2", "B@3", "B@4", "A@6", "B@7", "B@8", "B@9"},
                 10},
        TreeCase{"EmptySequenceAndSpawnFinishAtOnce",
                 [](ActionJournal&) {
                     // The spawn, having no children, finishes on frame 1, and the sequence around
                     // it on frame 2.
                     return CSequenceContainer::Allocate()->Append(CSpawnContainer::Allocate());
                 },
                 {},
                 2}),
    [](const ::testing::TestParamInfo<TreeCase>& info) { return info.param.name; });

TEST(RepeatForeverContainer, StepsItsChildEveryFrameAndNeverFinishes) {
    ActionJournal journal;
    auto* forever = CRepeatForeverContainer::Allocate(CSequenceContainer::Allocate()
                                                          ->Append(journal.Event("e"))
                                                          ->Append(CDelayAction::Allocate(0.25f)));
    // The limit ends the loop on the first frame of the third run; the action itself would go on,
    // hence -1.
    EXPECT_EQ(RunToEnd(forever, journal, 7), -1);
    // Each run of the sequence: event, delay, then one frame to report finished.
    EXPECT_EQ(journal.entries, (Entries{"e@1", "e@4", "e@7"}));
    forever->Dispose();
}

TEST(ActionReset, StartsTheTreeOver) {
    ActionJournal journal;
    auto* seq = CSequenceContainer::Allocate()
                    ->Append(journal.Event("a"))
                    ->Append(CRepeatContainer::Allocate(journal.Event("r"), 2));
    auto* spawn = CSpawnContainer::Allocate()->Append(seq)->Append(CDelayAction::Allocate(0.5f));
    // Event, two repeats, the sequence's closing step and the spawn's make five frames; the delay
    // is over by frame 2. Asserted, because the second run proves a reset only if the first one
    // ended as planned.
    ASSERT_EQ(RunToEnd(spawn, journal), 5);
    journal.entries.clear();
    spawn->Reset();
    EXPECT_EQ(RunToEnd(spawn, journal), 5);
    EXPECT_EQ(journal.entries, (Entries{"a@1", "r@2", "r@3"}));
    spawn->Dispose();
}

class ActionPooling : public ::testing::Test {
  protected:
    // With a cache limit in force, the pool could drop a disposed action, and reading IsRecycle
    // afterwards would touch freed memory.
    testing::UnboundedActionPools pools;
};

TEST_F(ActionPooling, ASequenceDisposedAndAllocatedAgainStartsEmptyAtItsFirstChild) {
    ActionJournal journal;
    auto* seq = CSequenceContainer::Allocate()->Append(journal.Event("old"));
    // Run to its end first, so that a position left behind the last child would show up after
    // reuse.
    RunToEnd(seq, journal);
    seq->Dispose();
    EXPECT_TRUE(seq->IsRecycle());

    auto* again = CSequenceContainer::Allocate();
    EXPECT_EQ(again, seq) << "the pool hands back the object recycled last";
    EXPECT_FALSE(again->IsRecycle());
    journal.entries.clear();
    again->Append(journal.Event("x"))->Append(journal.Event("y"));
    // A leftover child would add an "old" entry and a frame, and a leftover position would skip x.
    EXPECT_EQ(RunToEnd(again, journal), 3);
    EXPECT_EQ(journal.entries, (Entries{"x@1", "y@2"}));
    again->Dispose();
}

TEST_F(ActionPooling, DisposeReturnsTheWholeTreeAndASecondDisposeIsReported) {
    auto* delay = CDelayAction::Allocate(1.0f);
    auto* event = CEventAction::Allocate([] {});
    auto* seq = CSequenceContainer::Allocate()->Append(delay)->Append(event);
    seq->Dispose();
    EXPECT_TRUE(seq->IsRecycle());
    EXPECT_TRUE(delay->IsRecycle());
    EXPECT_TRUE(event->IsRecycle());

    // Starts capturing only now, so the lines hold just what the second Dispose reports.
    engine::LogCapture log;
    seq->Dispose();
    EXPECT_EQ(log.lines(), (Entries{"[error] recycle obj is null or repeat recycle"}))
        << "children were already detached: only the container itself is reported";
}

TEST(DelayTiming, ShortFramesAddUpToTheDelay) {
    // A microsecond a step: summed in float, five seconds took 5.18 s, and steps shorter still
    // would never reach them.
    auto* delay = CDelayAction::Allocate(5.0f);
    // Starts at 1 because the call that finishes the delay does not enter the loop body: a delay
    // done on its fifth call gives 5.
    long steps = 1;
    // The cap ends the loop if the delay never finishes; ten million is then far outside the
    // tolerance below.
    while (!delay->OnExecute(1e-6f) && steps < 10'000'000) {
        ++steps;
    }
    // Allows 0.1 percent, or 5,000 steps. A result of 5.18 s would be about 180,000 steps off and
    // fail.
    EXPECT_NEAR(static_cast<double>(steps), 5e6, 5e3);
    delay->Dispose();
}

TEST(ActionRefusals, ForbiddenChildrenAreLoggedAndLeftOut) {
    engine::LogCapture log;
    auto* forever = CRepeatForeverContainer::Allocate(CDelayAction::Allocate(1.0f));
    auto* repeat = CRepeatContainer::Allocate(CDelayAction::Allocate(1.0f), 2);
    ASSERT_NE(forever, nullptr);
    ASSERT_NE(repeat, nullptr);

    auto* seq = CSequenceContainer::Allocate();
    // A refused Append still returns its container, so chained calls go on, while a refused
    // Allocate returns null. In both cases the child stays with the caller.
    EXPECT_EQ(seq->Append(forever), seq);
    auto* spawn = CSpawnContainer::Allocate();
    EXPECT_EQ(spawn->Append(forever), spawn);
    EXPECT_EQ(CRepeatContainer::Allocate(forever, 2), nullptr);
    EXPECT_EQ(CRepeatContainer::Allocate(repeat, 2), nullptr);
    EXPECT_EQ(CRepeatForeverContainer::Allocate(forever), nullptr);
    EXPECT_EQ(CRepeatForeverContainer::Allocate(repeat), nullptr);
    forever->Reset();
    // Seven refusals give seven lines in call order, compared whole, including the uneven spacing
    // and the class name in the spawn's message.
    EXPECT_EQ(log.lines(),
              (Entries{
                  "[error] CSequenceContainer Error : dont allow append CRepeatForeverContainer",
                  "[error] CSpawnNodeContainer Error :dont allow append CRepeatForeverContainer",
                  "[error] CRepeatContainer Error :dont allow allocate CRepeatForeverContainer",
                  "[error] CRepeatContainer Error :dont allow allocate CRepeatContainer",
                  std::string("[error] CRepeatForeverContainer Error :dont allow allocate ") +
                      "CRepeatForeverContainer",
                  "[error] CRepeatForeverContainer Error :dont allow allocate CRepeatContainer",
                  "[error] CRepeatForeverContainer Error : dont allow call 'Reset'",
              }));

    // Left unchanged: both finish on their first step, with nothing inside.
    EXPECT_TRUE(seq->OnExecute(kFrame));
    EXPECT_TRUE(spawn->OnExecute(kFrame));
    // A repeat inside a sequence is fine below a repeat.
    auto* wrapped = CRepeatContainer::Allocate(CSequenceContainer::Allocate()->Append(repeat), 1);
    EXPECT_NE(wrapped, nullptr);
    // Null children are ignored rather than stored.
    EXPECT_EQ(CRepeatContainer::Allocate(nullptr, 1), nullptr);
    EXPECT_EQ(CRepeatForeverContainer::Allocate(nullptr), nullptr);
    auto* empty = CSequenceContainer::Allocate()->Append(nullptr);
    EXPECT_TRUE(empty->OnExecute(kFrame));
    // The repeat is missing from this list because wrapped now owns it through its sequence;
    // disposing of it here as well would recycle it twice.
    for (IAction* a : std::initializer_list<IAction*>{forever, seq, spawn, wrapped, empty}) {
        a->Dispose();
    }
}

}  // namespace
}  // namespace vantrel::anim
