// The frame loop: the order of the frame's passes, routine waits, and what stops routines.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Input.h"
#include "platform/engine/Routine.h"

namespace vantrel::engine::testing {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;

// Runs frames of 0.1 s, except where a test turns the fixed step off, and checks what happens in
// which frame. Small components leave notes or counters: a routine runs at once up to its first
// wait, and later frames resume it from there. Frames are counted from 0, and many expected
// numbers rest on that and on the step, so another step in the fixture would shift them. The later
// tests turn to the clock, the pacing, the measured frame cost and the application calls.
class FrameLoopTest : public EngineTest {
  protected:
    void TearDown() override {
        for (int id : hooks_) {
            Engine::Instance().RemoveHook(id);
        }
        EngineTest::TearDown();
    }
    void Hook(FramePhase phase, std::function<void()> fn) {
        hooks_.push_back(Engine::Instance().AddHook(phase, std::move(fn)));
    }
    std::vector<int> hooks_;
};

// Starts a routine in Start that notes the frame passes it is resumed in.
struct Phases : Recorder {
    using Recorder::Recorder;
    void Start() override {
        Recorder::Start();
        StartRoutine(Loop());
    }
    void Update() override {
        Recorder::Update();
        // Rebuild runs only for marked components, so marking in each Update makes that pass show
        // up in each frame.
        MarkForRebuild();
    }
    // Waits in turn for two points of the frame: NextFrame resumes after the updates and before
    // the Tween hooks, EndOfFrame after the rebuild and before the FrameEnd hooks.
    Routine Loop() {
        for (;;) {
            co_await NextFrame();
            Note("NextFrame");
            co_await EndOfFrame();
            Note("EndOfFrame");
        }
    }
};

TEST_F(FrameLoopTest, PassesRunInFrameOrder) {
    Trace& t = trace;
    auto o = SceneObject::CreateUI("o");
    o->AddComponent<Phases>(&t);
    Hook(FramePhase::FrameStart, [&] { t.push_back("hook:FrameStart"); });
    Hook(FramePhase::Tween, [&] { t.push_back("hook:Tween"); });
    Hook(FramePhase::UiRebuild, [&] { t.push_back("hook:UiRebuild"); });
    Hook(FramePhase::FrameEnd, [&] { t.push_back("hook:FrameEnd"); });
    // The first frame also runs Start, where the routine only gets as far as its NextFrame wait;
    // the second one shows the full cycle.
    Frames(1);
    t.clear();
    Frames(1);
    EXPECT_THAT(t, ElementsAre("hook:FrameStart", "c:Update", "c:NextFrame", "hook:Tween",
                               "c:Rebuild", "hook:UiRebuild", "c:EndOfFrame", "hook:FrameEnd"));
}

TEST_F(FrameLoopTest, InputIsDispatchedBeforeStartAndUpdate) {
    Trace& t = trace;
    auto o = SceneObject::CreateUI("button");
    o->AddComponent<Recorder>(&t);
    // Drops the Awake and OnEnable notes, which AddComponent has already caused.
    t.clear();
    Input::InjectClick(o);
    Frames(1);
    EXPECT_THAT(t, ElementsAre("c:Down", "c:Up", "c:Click", "c:Start", "c:Update"));
}

// A component whose routine counts its resumptions after a given wait.
struct Waiter : Component {
    std::function<Wait()> makeWait;
    int resumed = 0;
    std::uint64_t firstFrame = 0;
    explicit Waiter(std::function<Wait()> w) : makeWait(std::move(w)) {}
    void Start() override { StartRoutine(Run()); }
    Routine Run() {
        co_await makeWait();
        // Inside a frame the count is the index of that frame, since it goes up only once the
        // frame is over.
        firstFrame = Engine::Instance().frameCount();
        ++resumed;
    }
};

struct Done : AsyncOperation {
    bool done = false;
    bool isDone() const override { return done; }
    float progress() const override { return done ? 1.0f : 0.0f; }
};

TEST_F(FrameLoopTest, EachWaitResumesInTheExpectedFrame) {
    bool flag = false;
    auto op = std::make_shared<Done>();
    struct Case {
        const char* name;
        std::function<Wait()> wait;
        std::function<void(std::uint64_t)> before;  // runs before each frame
        std::uint64_t frame;                        // frame index of the resumption
    };
    // The waits begin in Start, in frame 0. One second is ten steps of 0.1 s, so it ends in frame
    // 10; zero seconds still gives way until frame 1, while the end of the frame is still frame 0.
    // The conditions are set before a frame runs, so flag = f >= 3 resumes the routine in frame 3
    // itself.
    const std::vector<Case> cases = {
        {"next frame", [] { return NextFrame(); }, nullptr, 1},
        {"end of frame", [] { return EndOfFrame(); }, nullptr, 0},
        {"seconds", [] { return WaitSeconds(1.0f); }, nullptr, 10},
        {"zero seconds", [] { return WaitSeconds(0.0f); }, nullptr, 1},
        {"real seconds", [] { return WaitRealSeconds(0.5f); }, nullptr, 5},
        {"condition", [&] { return WaitUntil([&] { return flag; }); },
         [&](std::uint64_t f) { flag = f >= 3; }, 3},
        {"while", [&] { return WaitWhile([&] { return !flag; }); },
         [&](std::uint64_t f) { flag = f >= 4; }, 4},
        {"operation", [&] { return WaitFor(op); }, [&](std::uint64_t f) { op->done = f >= 2; }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the frame count back to 0 for each case; flag and op are shared by the cases and
        // are reset by hand.
        RestartEngine();
        flag = false;
        op->done = false;
        auto o = SceneObject::Create("o");
        auto w = o->AddComponent<Waiter>(c.wait);
        for (int i = 0; i < 15; ++i) {
            if (c.before) {
                c.before(Engine::Instance().frameCount());
            }
            Frames(1);
        }
        EXPECT_EQ(w->resumed, 1);
        EXPECT_EQ(w->firstFrame, c.frame);
    }
}

TEST_F(FrameLoopTest, SecondsFollowTheTimeScale) {
    auto o = SceneObject::Create("o");
    // At half speed a frame adds 0.05 s of game time: 15 frames give 0.75 s, and the full second
    // is reached in frame 20, within the next ten.
    Time::SetTimeScale(0.5f);
    auto w = o->AddComponent<Waiter>([] { return WaitSeconds(1.0f); });
    Frames(15);
    EXPECT_EQ(w->resumed, 0);
    Frames(10);
    EXPECT_EQ(w->resumed, 1);
    EXPECT_EQ(w->firstFrame, 20u);
}

// A component that runs one endless routine and counts its steps.
struct Ticker : Component {
    int ticks = 0;
    int destroyedLocals = 0;
    RoutineHandle handle;
    void OnEnable() override { handle = StartRoutine(Loop()); }
    Routine Loop() {
        struct Local {
            int* counter;
            // The loop never returns, so this destructor runs only when the suspended routine
            // itself is destroyed; the count shows that stopping frees its locals.
            ~Local() { ++*counter; }
        } local{&destroyedLocals};
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
};

TEST_F(FrameLoopTest, RoutinesStopWhenTheirComponentStopsBeingLive) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&, Ticker&)> stop;
    };
    const std::vector<Case> cases = {
        {"component disabled", [](SceneObject&, Ticker& t) { t.SetEnabled(false); }},
        {"object deactivated", [](SceneObject& o, Ticker&) { o.SetActive(false); }},
        {"parent deactivated", [](SceneObject& o, Ticker&) { o.parent()->SetActive(false); }},
        {"component destroyed", [](SceneObject&, Ticker& t) { t.Destroy(); }},
        {"object destroyed", [](SceneObject& o, Ticker&) { o.Destroy(); }},
        {"scene changed", [](SceneObject&, Ticker&) { Engine::Instance().ChangeScene(); }},
        {"stopped by handle", [](SceneObject&, Ticker& t) { t.StopRoutine(t.handle); }},
        {"all stopped", [](SceneObject&, Ticker& t) { t.StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto parent = SceneObject::Create("parent");
        auto o = SceneObject::Create("o", parent.get());
        auto ticker = o->AddComponent<Ticker>();
        Frames(3);
        // One tick at once when AddComponent enables the component, then one in each of the three
        // frames.
        EXPECT_EQ(ticker->ticks, 4);
        c.stop(*o, *ticker);
        // Checked before another frame runs, so each way of stopping has to end the routine at
        // once and not at its next resumption.
        EXPECT_TRUE(ticker->handle.done());
        EXPECT_EQ(ticker->destroyedLocals, 1);  // the routine's frame is gone
        Frames(3);
        EXPECT_EQ(ticker->ticks, 4);
        parent->Destroy();
    }
}

TEST_F(FrameLoopTest, ReactivationStartsAFreshRoutine) {
    auto o = SceneObject::Create("o");
    auto ticker = o->AddComponent<Ticker>();
    Frames(2);
    o->SetActive(false);
    o->SetActive(true);
    Frames(2);
    // Three ticks up to the deactivation (one at once, two in frames) and three from the new
    // routine, which begins again from the top; only the first routine has been destroyed.
    EXPECT_EQ(ticker->ticks, 6);
    EXPECT_EQ(ticker->destroyedLocals, 1);
}

TEST_F(FrameLoopTest, RoutineThatDeactivatesItsOwnObjectEndsCleanly) {
    struct Quitter : Component {
        int after = 0;
        void Start() override { StartRoutine(Run()); }
        Routine Run() {
            co_await NextFrame();
            // The routine is running while it is being stopped, so its own frame cannot be
            // destroyed yet; it goes on to the next co_await and is not resumed after that.
            sceneObject().SetActive(false);
            ++after;  // still runs up to the next wait
            co_await NextFrame();
            ++after;
        }
    };
    auto o = SceneObject::Create("o");
    auto q = o->AddComponent<Quitter>();
    Frames(4);
    EXPECT_EQ(q->after, 1);
}

TEST_F(FrameLoopTest, NestedRoutineIsAwaited) {
    struct Parent : Component {
        Trace t;
        void Start() override { StartRoutine(Outer()); }
        Routine Inner() {
            t.push_back("inner start");
            co_await WaitSeconds(0.3f);
            t.push_back("inner end");
        }
        Routine Outer() {
            // Inner runs up to its wait within frame 0. Its 0.3 s end in frame 3, and Outer goes
            // on in that same frame, without an extra one for the return.
            co_await Inner();
            t.push_back("outer after " + std::to_string(Engine::Instance().frameCount()));
        }
    };
    auto o = SceneObject::Create("o");
    auto p = o->AddComponent<Parent>();
    Frames(6);
    EXPECT_THAT(p->t, ElementsAre("inner start", "inner end", "outer after 3"));
}

TEST_F(FrameLoopTest, RefusedOnInactiveObjectAndFailuresAreLogged) {
    struct Thrower : Component {
        Routine Boom() {
            co_await NextFrame();
            throw std::runtime_error("boom");
        }
    };
    auto o = SceneObject::Create("host");
    auto c = o->AddComponent<Thrower>();
    // The handle is valid because Boom throws only after its first wait; the exception then ends
    // the routine and is logged, and Frames returns as usual.
    EXPECT_TRUE(static_cast<bool>(c->StartRoutine(c->Boom())));
    Frames(2);
    EXPECT_TRUE(log.Has("[error] routine failed: boom"));
    o->SetActive(false);
    EXPECT_FALSE(static_cast<bool>(c->StartRoutine(c->Boom())));
    EXPECT_TRUE(log.Has("[error] routine not started: scene object host is inactive or disabled"));
}

TEST_F(FrameLoopTest, FixedStepClock) {
    Time::SetTimeScale(2.0f);
    Frames(10);
    EXPECT_NEAR(Time::time(), 2.0, 1e-9);
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-9);
    // With a fixed step the real time is counted in steps too, not read from a clock: ten frames
    // give 1 s here and fifteen give 1.5 s below, however fast they ran.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::SetTimeScale(0.0f);
    Frames(5);
    EXPECT_NEAR(Time::time(), 2.0, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.5, 1e-9);
    EXPECT_EQ(Engine::Instance().frameCount(), 15u);
}

TEST_F(FrameLoopTest, DefaultPacingFollowsThePlatform) {
    struct Case {
        RuntimePlatform platform;
        int target;
        bool unthrottled;
        double fixedStep;
        int paced;
    };
    // A target of -1 leaves the platform's default, 30 on Android and IOS and 60 on Desktop, where
    // 0 does the same; a positive target is taken as it is. Unthrottled or a fixed step gives 0,
    // no pacing, and unthrottled wins even over a target of 30.
    const Case cases[] = {
        {RuntimePlatform::Android, -1, false, 0.0, 30},
        {RuntimePlatform::IOS, -1, false, 0.0, 30},
        {RuntimePlatform::Desktop, -1, false, 0.0, 60},
        {RuntimePlatform::Desktop, 0, false, 0.0, 60},
        {RuntimePlatform::Android, 45, false, 0.0, 45},
        {RuntimePlatform::Desktop, -1, true, 0.0, 0},
        {RuntimePlatform::Android, 30, true, 0.0, 0},
        {RuntimePlatform::Android, -1, false, 0.1, 0},
    };
    for (const Case& c : cases) {
        Application::facts().platform = c.platform;
        Time::SetTargetFrameRate(c.target);
        Time::SetUnthrottled(c.unthrottled);
        Time::SetFixedStep(c.fixedStep);
        EXPECT_EQ(Time::pacedFrameRate(), c.paced)
            << static_cast<int>(c.platform) << " " << c.target << " " << c.unthrottled;
    }
}

TEST_F(FrameLoopTest, FramesAtTheDefaultRateDoNotSpin) {
    // Before the game sets a rate, the desktop loop runs at the display's 60 frames per second:
    // ten frames take at least 9/60 s, never the microseconds of a busy loop.
    Time::SetFixedStep(0);
    Application::facts().platform = RuntimePlatform::Desktop;
    const auto start = std::chrono::steady_clock::now();
    Frames(10);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
              9.0 / 60.0);
}

TEST_F(FrameLoopTest, FrameCostSplitsTheRebuildFromTheOtherStepsAndLeavesOutThePacing) {
    // A step of 20 ms and a rebuild of 10 ms, paced to 4 frames per second: the wait for the
    // rate (about 220 ms) counts in neither part.
    struct Slow : Component {
        void Update() override {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            MarkForRebuild();
        }
        void Rebuild() override { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }
    };
    SceneObject::Create("slow")->AddComponent<Slow>();
    // The fixture's fixed step switches pacing off, so it has to go before the target rate has any
    // effect.
    Time::SetFixedStep(0);
    Time::SetTargetFrameRate(4);
    Frames(2);
    const FrameCost& cost = Engine::Instance().lastFrameCost();
    EXPECT_GE(cost.steps, 0.020);
    EXPECT_GE(cost.rebuild, 0.010);
    // Four frames per second is 250 ms a frame, and the two sleeps make about 30 ms, so the sum
    // stays under 0.2 only if the wait for the rate is left out.
    EXPECT_LT(cost.steps + cost.rebuild, 0.2);
}

TEST_F(FrameLoopTest, ApplicationStepsReachLiveComponents) {
    struct App : Component {
        Trace t;
        void OnApplicationPause(bool paused) override { t.push_back(paused ? "pause" : "resume"); }
        void OnApplicationQuit() override { t.push_back("quit"); }
    };
    auto a = SceneObject::Create("a")->AddComponent<App>();
    auto off = SceneObject::Create("off");
    auto b = off->AddComponent<App>();
    // The component was live until here, so its empty trace shows that an object switched off
    // before the calls is passed over.
    off->SetActive(false);
    Engine::Instance().SetPaused(true);
    Engine::Instance().SetPaused(false);
    Engine::Instance().NotifyQuit();
    EXPECT_THAT(a->t, ElementsAre("pause", "resume", "quit"));
    EXPECT_TRUE(b->t.empty());
}

}  // namespace
}  // namespace vantrel::engine::testing
