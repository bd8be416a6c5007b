// Engines one after another and one inside another: the current engine, the services each keeps
// and the hooks those register on it.
#include "platform/engine/Engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/SceneObject.h"

namespace vantrel::engine::testing {
namespace {

using ::testing::ElementsAre;

// Checks what becomes of services, hooks and the current engine when engines are nested or
// replaced. Counter and SceneNote write their making and their end into one list that lives as
// long as the process, so the fixture empties it before each test. The tests make engines in an
// inner block and then look at what their destructors left behind.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// A service that counts the frames of its engine and notes when it is made and goes.
template <int N>
struct Counter {
    explicit Counter(Engine& engine) : engine_(engine) {
        Events().push_back("make " + std::to_string(N));
        // The callback captures this, so the hook must be removed before the counter goes; a later
        // frame would otherwise write to a dead object.
        hook_ = engine.AddHook(FramePhase::FrameEnd, [this] { ++frames; });
    }
    ~Counter() {
        engine_.RemoveHook(hook_);
        Events().push_back("destroy " + std::to_string(N));
    }
    // A copy would share hook_ and remove it a second time, while the callback went on counting
    // into the original.
    Counter(const Counter&) = delete;
    Counter& operator=(const Counter&) = delete;

    int frames = 0;

  private:
    Engine& engine_;
    int hook_ = 0;
};

// Notes when the scene takes it down.
struct SceneNote : Component {
    void OnDestroy() override { Events().emplace_back("scene"); }
};

class EngineInstanceTest : public EngineTest {
  protected:
    void SetUp() override { Events().clear(); }
};

TEST_F(EngineInstanceTest, AnEngineMadeCurrentGivesWayToThePreviousOneWhenItGoes) {
    Engine& outer = Engine::Instance();
    Counter<1>& outerCounter = outer.Service<Counter<1>>();
    auto kept = SceneObject::Create("kept");
    {
        Engine inner;
        inner.MakeCurrent();
        EXPECT_EQ(&Engine::Instance(), &inner);
        EXPECT_TRUE(inner.roots().empty());
        SceneObject::Create("inner");
        Counter<1>& innerCounter = Engine::Instance().Service<Counter<1>>();
        EXPECT_NE(&innerCounter, &outerCounter);
        EXPECT_EQ(&inner.Service<Counter<1>>(), &innerCounter)
            << "one service of a type per engine";
        inner.RunFrames(3);
        EXPECT_EQ(innerCounter.frames, 3);
    }
    EXPECT_EQ(&Engine::Instance(), &outer);
    EXPECT_EQ(outerCounter.frames, 0) << "the inner engine's frames are its own";
    ASSERT_EQ(outer.roots().size(), 1U);
    EXPECT_EQ(outer.roots()[0], kept);
    Frames(2);
    EXPECT_EQ(outerCounter.frames, 2) << "the inner service's hook left with its engine";
}

TEST_F(EngineInstanceTest, AnEngineThatGoesOutOfTurnIsNotCurrentAgain) {
    Engine& outer = Engine::Instance();
    {
        auto first = std::make_unique<Engine>();
        first->MakeCurrent();
        Engine second;
        second.MakeCurrent();
        // second became current while first was, so the engine before it is gone by the time it
        // ends; Instance() then has to pass over first and fall back to outer.
        first.reset();
        EXPECT_EQ(&Engine::Instance(), &second);
    }
    EXPECT_EQ(&Engine::Instance(), &outer);
}

TEST_F(EngineInstanceTest, PartsGoInTheReverseOrderOfTheirMakingAfterTheScene) {
    {
        Engine engine;
        engine.MakeCurrent();
        // Made in the order 2, 1, 3, which is sorted neither way, so the expected 3, 1, 2 comes
        // from undoing the order of making and not from sorting by number.
        engine.Service<Counter<2>>();
        engine.Service<Counter<1>>();
        engine.Service<Counter<3>>();
        SceneObject::Create("noted")->AddComponent<SceneNote>();
    }
    EXPECT_THAT(Events(), ElementsAre("make 2", "make 1", "make 3", "scene", "destroy 3",
                                      "destroy 1", "destroy 2"));
}

}  // namespace
}  // namespace vantrel::engine::testing
