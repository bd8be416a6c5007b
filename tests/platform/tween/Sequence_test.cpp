// Sequences: children placed one after the other or at given times, waits, callbacks, an ease
// over the whole timeline, loops, and the building mistakes a script may make.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "TweenFixture.h"
#include "platform/tween/TweenRef.h"

namespace vantrel::tween {
namespace {

// Builds timelines from float tweens, steps them with Frames at a tenth of a second each, and
// compares the two floats and the journal with what the timeline should have done by then.
// Callbacks append to the journal, so it records both how often they ran and in which order. A
// TweenRef is kept wherever a test has to ask about a tween that may have ended by then.
class SequenceTest : public testing::TweenTest {
  protected:
    // Linear easing keeps the expected values simple: progress is elapsed time divided by
    // duration.
    Tween& Linear(float* v, float to, float duration) {
        return manager.Start(v, to, duration).SetEase(Ease::Linear);
    }
    // The callback keeps its own copy of the text but points to the fixture, so it may only run
    // while the fixture lives.
    Tween::Callback Note(std::string s) {
        return [this, s = std::move(s)] { journal += s; };
    }

    float a = 0.0f;
    float b = 0.0f;
    std::string journal;
};

TEST_F(SequenceTest, ChildrenWaitsAndCallbacksRunOnTheTimeline) {
    Tween& seq = manager.Sequence();
    // Appended parts follow one another: a until 0.2 s, the wait until 0.4 s, b until 0.6 s. The
    // inserted ones sit at their own times and do not lengthen the timeline here.
    seq.Append(Linear(&a, 10.0f, 0.2f))
        .AppendCallback(Note("1"))
        .AppendInterval(0.2f)
        .Append(Linear(&b, 10.0f, 0.2f))
        .Insert(0.1f, Linear(&a, 20.0f, 0.1f).OnComplete(Note("c")))
        .InsertCallback(0.0f, Note("0"))
        .OnComplete(Note("end"));
    EXPECT_FLOAT_EQ(seq.duration(), 0.6f);
    Frames(1);
    EXPECT_EQ(journal, "0");
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    Frames(1);
    EXPECT_EQ(journal, "01c") << "the inserted child ends at 0.2 s with the callback";
    EXPECT_NEAR(a, 20.0f, 1e-3f) << "the later child writes last";
    Frames(2);
    EXPECT_NEAR(b, 0.0f, 1e-3f) << "b waits for its place at 0.4 s";
    Frames(1);
    EXPECT_NEAR(b, 5.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(b, 10.0f, 1e-3f);
    EXPECT_EQ(journal, "01cend");
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(SequenceTest, AnEaseOverTheWholeSequenceShapesItsChildren) {
    // The ease bends the time the children see: at 0.5 s InQuad gives 0.25, so the linear child
    // stands at a quarter of 10.
    manager.Sequence().Append(Linear(&a, 10.0f, 1.0f)).SetEase(Ease::InQuad);
    Frames(5);
    EXPECT_NEAR(a, 2.5f, 1e-3f);
}

TEST_F(SequenceTest, LoopsRunTheTimelineAgainAndCallbacksFallDueEachRun) {
    manager.Sequence()
        .Append(Linear(&a, 10.0f, 0.2f))
        .AppendCallback(Note("x"))
        .SetLoops(3, LoopType::Restart)
        .OnComplete(Note("end"));
    // 0.5 s is two whole runs of 0.2 s and half of the third, so the callback at the end of a run
    // has fallen due twice.
    Frames(5);
    EXPECT_EQ(journal, "xx");
    Frames(1);
    EXPECT_EQ(journal, "xxxend");
    EXPECT_NEAR(a, 10.0f, 1e-3f);
}

TEST_F(SequenceTest, ThereAndBackOnOneValueRestartsFromItsStart) {
    // Both children write `a`: at each new run the first child's start must win over the
    // second child's rewind.
    manager.Sequence()
        .Append(Linear(&a, 10.0f, 0.2f))
        .Append(Linear(&a, 0.0f, 0.2f))
        .SetLoops(-1, LoopType::Restart);
    // One value per frame. In the fifth, the first of a new run, a rewind of the second child that
    // came last would leave 10 instead of 5.
    const float expected[] = {5, 10, 5, 0, 5, 10, 5, 0, 5};
    for (const float e : expected) {
        Frames(1);
        EXPECT_NEAR(a, e, 1e-3f) << journal;
        // Adds a mark per frame, so a failure message shows how many frames had passed.
        journal += "+";
    }
}

TEST_F(SequenceTest, BuildingMistakesAreRefused) {
    Tween& seq = manager.Sequence();
    Tween& child = Linear(&a, 10.0f, 0.2f);
    seq.Append(child);
    Tween& other = manager.Sequence();
    other.Append(child);  // already taken
    seq.Append(seq);      // itself
    Tween& inner = manager.Sequence();
    seq.Append(inner);
    inner.Append(seq);                     // an ancestor
    Linear(&b, 1.0f, 1.0f).Append(child);  // not a sequence
    // Refused calls throw nothing and leave each timeline as it was; the empty inner sequence was
    // accepted but adds no time.
    EXPECT_FLOAT_EQ(seq.duration(), 0.2f);
    EXPECT_FLOAT_EQ(other.duration(), 0.0f);
    EXPECT_FLOAT_EQ(inner.duration(), 0.0f);

    child.Pause();  // a child is run by its sequence
    child.Complete();
    Frames(1);
    // Halfway along its 0.2 s, the child was neither paused nor completed by the direct calls.
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    seq.AppendInterval(5.0f);  // once started, the timeline is fixed
    EXPECT_FLOAT_EQ(seq.duration(), 0.2f);
}

TEST_F(SequenceTest, KillingASequenceKillsItsChildrenAndAKilledChildIsSkipped) {
    Tween& first = Linear(&a, 10.0f, 0.2f);
    Tween& second = Linear(&b, 10.0f, 0.2f);
    const TweenRef firstRef(&first);
    Tween& seq = manager.Sequence().Insert(0.0f, first).Insert(0.0f, second);
    second.Kill();
    Frames(1);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    seq.Kill();
    EXPECT_FALSE(firstRef.active());
    Frames(2);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
}

TEST_F(SequenceTest, KillTargetReachesIntoSequences) {
    manager.Sequence().Append(Linear(&a, 10.0f, 1.0f));
    Linear(&b, 10.0f, 1.0f);
    // The count covers the child that writes to a, not the sequence around it.
    EXPECT_EQ(manager.KillTarget(&a), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_NEAR(b, 2.0f, 1e-3f);
}

TEST_F(SequenceTest, NestingIsBoundedWhateverTheOrderOfBuilding) {
    // Inside out: each new sequence takes the last one in.
    Tween* top = &Linear(&a, 10.0f, 1.0f);
    int levels = 0;
    // The bound only keeps the test finite if no exception comes; the loop is meant to end by the
    // break.
    for (; levels < 100000; ++levels) {
        Tween& outer = manager.Sequence();
        try {
            outer.Append(*top);
        } catch (const std::length_error& e) {
            EXPECT_STREQ(e.what(), "sequences nest at most 100 deep");
            break;
        }
        top = &outer;
    }
    // Only sequences count as levels: kMaxNesting of them fit around the plain tween, and the next
    // outer one throws. `top` still names the last one accepted, which must run as before.
    EXPECT_EQ(levels, Tween::kMaxNesting);
    const TweenRef deepest(top);
    Frames(5);
    EXPECT_NEAR(a, 5.0f, 1e-3f);
    top->Complete();
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_FALSE(deepest.active());

    // Outside in, and a nested sequence that grows after it was placed.
    Tween& root = manager.Sequence();
    Tween* bottom = &root;
    // With a limit of 100 this adds 98 sequences below the root, so 99 are nested and one level is
    // left.
    for (int i = 1; i < Tween::kMaxNesting - 1; ++i) {
        Tween& inner = manager.Sequence();
        bottom->Append(inner);
        bottom = &inner;
    }
    // Two levels deep, so it would go one past the limit, while the single empty sequence after it
    // fits exactly.
    Tween& pair = manager.Sequence().Append(manager.Sequence());
    EXPECT_THROW(bottom->Append(pair), std::length_error);
    Tween& one = manager.Sequence();
    bottom->Append(one);
    EXPECT_THROW(one.Append(manager.Sequence()), std::length_error);
    const TweenRef last(&Linear(&b, 10.0f, 1.0f));
    // A plain tween takes no level and is still accepted at the deepest place.
    one.Append(*last.get());
    EXPECT_EQ(last.get()->owner(), &one);
    // The kill has to pass through every level to reach the tween at the bottom.
    root.Kill();
    EXPECT_FALSE(last.active());
}

}  // namespace
}  // namespace vantrel::tween
