// Timing and control of single tweens under the fixture's fixed 0.1 s frame: runs, loops,
// delays, From, auto-kill, time scale, and the misuse that the scripts will try (twice, from
// inside the tween's own callbacks, after it ended).
#include <gtest/gtest.h>

#include <vector>

#include "TweenFixture.h"
#include "platform/tween/Accessor.h"
#include "platform/tween/TweenRef.h"

namespace vantrel::tween {
namespace {

using testing::TweenTest;

// Checks the tween engine by letting tweens write into plain floats and comparing the values after
// a counted number of frames. Tests start tweens through the fixture's manager, which hold the
// address of the target, and advance them with Frames; nothing moves between those calls except by
// direct control such as Complete or From. The callbacks count into members of the fixture, so the
// counts add up over all the tweens a test starts. The fixture's TearDown kills what is left
// before those members go away.
class TimingTest : public TweenTest {
  protected:
    // A linear tween of `x` from 0 to 10 over 1 s.
    Tween& Linear(float duration = 1.0f) {
        return manager.Start(&x, 10.0f, duration).SetEase(Ease::Linear);
    }
    // The value of `x` after each of `frames` frames.
    std::vector<float> Trace(int frames) {
        std::vector<float> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Read after the frame, so the first entry is the value after one step, not the start
            // value.
            out.push_back(x);
        }
        return out;
    }

    float x = 0.0f;
    int completions = 0;
    int updates = 0;
};

void ExpectTrace(const std::vector<float>& got, const std::vector<float>& want) {
    // ASSERT leaves only this helper, before the loop could index past the shorter vector; the
    // calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i], want[i], 1e-3f) << "frame " << i + 1;
    }
}

TEST_F(TimingTest, ATweenRunsItsDurationCompletesOnceAndIsAutoKilled) {
    Tween& t = Linear(0.5f).OnComplete([this] { ++completions; }).OnUpdate([this] { ++updates; });
    const TweenRef ref(&t);
    // 0.5 s is five steps of 2; the two extra frames show that the value holds and that no
    // callback runs again.
    ExpectTrace(Trace(7), {2, 4, 6, 8, 10, 10, 10});
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 5) << "the last update shows the end value";
    EXPECT_FALSE(ref.active());
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TimingTest, LoopTypesShapeEachRun) {
    struct Case {
        LoopType type;
        std::vector<float> trace;
    };
    // Each run takes two frames. Yoyo's second run leads back to 0, while Incremental's starts at
    // 10 and ends at 20; the fifth frame shows that the last value stays.
    const Case cases[] = {
        {LoopType::Restart, {5, 0, 5, 10, 10}},  // the run's end is the next run's start
        {LoopType::Yoyo, {5, 10, 5, 0, 0}},
        {LoopType::Incremental, {5, 10, 15, 20, 20}},
    };
    for (const Case& c : cases) {
        // The start value is read from x, so it must be back at 0 before the next case begins.
        x = 0.0f;
        manager.KillAll();
        Linear(0.2f).SetLoops(2, c.type);
        ExpectTrace(Trace(5), c.trace);
    }
}

TEST_F(TimingTest, LoopingForEverNeverCompletes) {
    Linear(0.2f).SetLoops(-1, LoopType::Yoyo).OnComplete([this] { ++completions; });
    // 100 frames are 10 s, or 50 runs of 0.2 s.
    Frames(100);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager.activeCount(), 1);
}

TEST_F(TimingTest, ADelayWaitsAndTheStartValueIsReadWhenTheRunBegins) {
    Linear(0.2f).SetDelay(0.2f);
    Frames(1);
    x = 4.0f;  // moved by someone else during the delay
    // The delay uses up two frames, the first of them before x was moved. The run then goes from 4
    // to 10 in two steps of 3.
    ExpectTrace(Trace(3), {4, 7, 10});
}

TEST_F(TimingTest, FromJumpsToTheGivenValueAndTweensBack) {
    x = 3.0f;
    Linear(0.2f).From();
    // The jump happens inside From, before any frame; the old value 3 becomes the end, so the
    // halfway point is 6.5.
    EXPECT_FLOAT_EQ(x, 10.0f);
    ExpectTrace(Trace(2), {6.5f, 3});
}

TEST_F(TimingTest, UnsetPicksTheDefaultEaseAndEasesShapeTheWay) {
    manager.settings().defaultEase = Ease::InQuad;
    manager.Start(&x, 10.0f, 1.0f);
    Frames(5);
    // Half the time squared is 0.25, and 0.25 of the way to 10 is 2.5.
    EXPECT_NEAR(x, 2.5f, 1e-3f);
    float y = 0.0f;
    manager.Start(&y, 10.0f, 1.0f).SetEase(Ease::OutBack);
    Frames(4);
    EXPECT_GT(y, 10.0f) << "overshoot goes past the end";
}

TEST_F(TimingTest, UnscaledTweensRunWhenTheTimeScaleIsZero) {
    float y = 0.0f;
    Linear(0.5f).SetUnscaled(true);
    manager.Start(&y, 10.0f, 0.5f);
    engine::Time::SetTimeScale(0.0f);
    // Five frames would finish both tweens, so y staying at 0 comes from the time scale alone.
    Frames(5);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
}

TEST_F(TimingTest, PausePlayCompleteAndKill) {
    Tween& t = Linear().OnComplete([this] { ++completions; });
    const TweenRef ref(&t);
    Frames(2);
    t.Pause();
    Frames(3);
    // Two running frames gave 2; the three paused ones add nothing.
    EXPECT_NEAR(x, 2.0f, 1e-3f);
    t.Play();
    Frames(1);
    EXPECT_NEAR(x, 3.0f, 1e-3f);
    t.Complete();
    // The tween has ended by now, so the repeated call must not raise the count to 2.
    t.Complete();
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ref.active());

    Tween& killed = Linear().OnComplete([this] { ++completions; });
    TweenRef(&killed).Kill();
    TweenRef(&killed).Kill();
    Tween& finished = Linear().OnComplete([this] { ++completions; });
    // Kill(true) completes first, which brings the count from 1 to 2; the plain kills above add
    // nothing.
    finished.Kill(true);
    Frames(3);
    EXPECT_EQ(completions, 2) << "a kill without completing runs no callback";
}

TEST_F(TimingTest, AKeptReferenceFindsNothingOnceTheSlotIsReused) {
    const TweenRef old(&Linear(0.1f));
    Frames(1);
    // Measured after the first tween ended and before the next starts, so an equal size later
    // means that no slot was added.
    const std::size_t pool = manager.poolSize();
    const TweenRef fresh(&Linear());
    EXPECT_FALSE(old.active());
    old.Kill();
    EXPECT_TRUE(fresh.active()) << "killing through the old reference spares the new tween";
    EXPECT_EQ(manager.poolSize(), pool) << "the slot was reused";
}

TEST_F(TimingTest, ControlFromInsideTheTweensOwnCallbacksIsSafe) {
    // Complete from an update finishes once the callback returns; replacing a callback from
    // inside is ignored; a kill from inside stops further callbacks.
    Tween& t = Linear();
    Tween* self = &t;
    t.OnUpdate([this, self] {
        ++updates;
        // The first step counts one update; the deferred completion moves x to 10 and runs this
        // callback a second time, where Complete must not start over.
        self->Complete();
        self->OnUpdate([] { FAIL() << "replaced from inside"; });
    });
    t.OnComplete([this, self] {
        ++completions;
        self->Complete();
        // Both calls would complete the tween again if its end were not already under way;
        // completions stays 1.
        self->Kill(true);
    });
    Frames(1);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(updates, 2) << "the step's update and the completion's";

    float y = 0.0f;
    Tween& u = manager.Start(&y, 1.0f, 1.0f);
    Tween* other = &u;
    u.OnUpdate([this, other] {
        ++updates;
        other->Kill();
        // Must come before Linear, or the new tween would be killed as well and the active count
        // would be 0.
        manager.KillAll();
        Linear();  // started from a callback: steps from the next frame
    });
    u.OnComplete([this] { ++completions; });
    Frames(1);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager.activeCount(), 1);
}

TEST_F(TimingTest, ATweenMadeDuringTheTweenPhaseTakesItsFirstStepNextFrame) {
    float y = 0.0f;
    Linear(0.1f).OnComplete([this, &y] { manager.Start(&y, 10.0f, 0.2f).SetEase(Ease::Linear); });
    Frames(1);
    EXPECT_FLOAT_EQ(y, 0.0f);
    // The second frame is the new tween's first step: 0.1 s of 0.2 s, half of 10.
    Frames(1);
    EXPECT_NEAR(y, 5.0f, 1e-3f);
}

TEST_F(TimingTest, ALinkedTweenStopsQuietlyWhenItsObjectIsDestroyed) {
    auto object = engine::SceneObject::Create("target");
    Linear().SetLink(object).OnComplete([this] { ++completions; }).OnUpdate([this] { ++updates; });
    Frames(2);
    object->Destroy();
    const float before = x;
    // Long enough for the 1 s tween to have finished had it gone on.
    Frames(20);
    EXPECT_FLOAT_EQ(x, before);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TimingTest, ZeroDurationsAndOddSettingsDoNotStall) {
    Linear(0.0f).OnComplete([this] { ++completions; });
    // A run of no length uses up no time, so endless repeats could keep a single step from
    // returning.
    Linear(0.0f).SetLoops(-1).OnComplete([this] { ++completions; });
    Linear(-1.0f).SetDelay(-5.0f).SetLoops(0).OnComplete([this] { ++completions; });
    Frames(3);
    // Three callbacks are attached, but the endless tween never completes.
    EXPECT_EQ(completions, 2);
    EXPECT_FLOAT_EQ(x, 10.0f);
}

TEST_F(TimingTest, GetterSetterPairsOfEachValueType) {
    int whole = 0;
    engine::Vector2 flat;
    engine::Quaternion turn;
    engine::Color tint = engine::Color::White();
    To<int>([&] { return whole; }, [&](int v) { whole = v; }, 7, 1.0f).SetEase(Ease::Linear);
    To<engine::Vector2>([&] { return flat; }, [&](engine::Vector2 v) { flat = v; }, {4, -4}, 1.0f)
        .SetEase(Ease::Linear);
    To<engine::Quaternion>([&] { return turn; }, [&](engine::Quaternion q) { turn = q; },
                           engine::Quaternion::Euler({0, 0, 90}), 1.0f)
        .SetEase(Ease::Linear);
    To<engine::Color>([&] { return tint; }, [&](engine::Color c) { tint = c; },
                      engine::Color::Clear(), 1.0f)
        .SetEase(Ease::Linear);
    Frames(5);
    EXPECT_EQ(whole, 4) << "3.5 rounds to a whole number";
    EXPECT_EQ(flat, engine::Vector2(2, -2));
    EXPECT_NEAR(turn.EulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(tint.a, 0.5f, 1e-5f);
    Frames(5);
    EXPECT_EQ(whole, 7);
    // Compared by angle because a quaternion and its negation stand for the same rotation.
    EXPECT_NEAR(engine::Quaternion::Angle(turn, engine::Quaternion::Euler({0, 0, 90})), 0, 0.01f);
}

}  // namespace
}  // namespace vantrel::tween
