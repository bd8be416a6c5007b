// Playing input scripts: fingers at screen positions go through the UI raycast, fingers on
// object paths go to the object's centre, drags spread over frames, typed text reaches the
// input, and events that cannot apply are logged with their line.
#include "cli/InputPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/engine/ui/UiFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/Image.h"

namespace vantrel::cli {
namespace {

using engine::PointerEvent;
using engine::PointerEventKind;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Notes every pointer event with the frame and position it came in.
class Recorder : public engine::CloneableComponent<Recorder> {
  public:
    explicit Recorder(std::vector<std::string>* trace) : trace_(trace) {}
    engine::PointerKinds handledPointerKinds() const override {
        return engine::PointerKinds::All();
    }
    void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
    void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
    void OnDrag(const PointerEvent& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEvent& e) override { Note("end", e); }

  private:
    void Note(const char* what, const PointerEvent& e) {
        trace_->push_back(std::to_string(engine::Engine::Instance().frameCount()) + " " + what +
                          " " + std::to_string(static_cast<int>(e.position.x)) + "," +
                          std::to_string(static_cast<int>(e.position.y)) + " #" +
                          std::to_string(e.pointerId));
    }
    std::vector<std::string>* trace_;
};

class InputPlayerTest : public engine::ui::testing::UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The box covers x 50..150 and y 10..90 of the 200 x 100 screen.
        box_ = Rect("Box", 50, 10, 100, 80);
        box_->AddComponent<engine::ui::Image>();
        box_->AddComponent<Recorder>(&trace_);
    }

    /// Plays `script` over `frames` frames.
    void Play(const std::string& script, int frames) {
        InputPlayer player(ParseInputScript(script, "in.txt"), "in.txt");
        for (int i = 0; i < frames; ++i) {
            player.ApplyDue();
            engine::Engine::Instance().RunFrame();
            typed_.push_back(engine::Input::inputString());
        }
        EXPECT_FALSE(player.pending());
    }

    std::shared_ptr<engine::SceneObject> box_;
    std::vector<std::string> trace_;
    std::vector<std::string> typed_;
};

TEST_F(InputPlayerTest, FingersPressMoveAndReleaseWhereTheScriptSays) {
    Play(
        "frame 0 press 60 70\n"
        "frame 1 press 10 10 finger 1\n"  // over nothing
        "frame 2 move 100 70\n"
        "frame 3 release\n"  // where finger 0 is
        "frame 4 press Canvas/Box finger 2\n"
        "frame 5 release 149 89 finger 2\n"
        "frame 5 release finger 1\n",
        7);
    EXPECT_THAT(trace_, ElementsAre("0 down 60,70 #0", "2 begin 100,70 #0", "2 drag 100,70 #0",
                                    "3 end 100,70 #0", "3 up 100,70 #0", "4 down 100,50 #2",
                                    "5 up 149,89 #2", "5 click 149,89 #2"));
    EXPECT_THAT(log.lines(), ElementsAre());
}

TEST_F(InputPlayerTest, DragsMoveOncePerFrameThenRelease) {
    Play("frame 1 drag Canvas/Box 0 -40 steps 4\n", 8);
    // Each move is 10 pixels, the drag threshold: the drag begins with the first.
    EXPECT_THAT(trace_, ElementsAre("1 down 100,50 #0", "2 begin 100,40 #0", "2 drag 100,40 #0",
                                    "3 drag 100,30 #0", "4 drag 100,20 #0", "5 drag 100,10 #0",
                                    "6 end 100,10 #0", "6 up 100,10 #0"));
}

// A tap goes through the hit test as a player's finger does, so a covered button is not hit;
// a click by path reaches the object whatever covers it.
TEST_F(InputPlayerTest, TapsHitWhatAPlayerWouldAndClicksByPathDoNot) {
    Play("frame 0 tap Canvas/Box\n", 3);
    EXPECT_THAT(trace_, ElementsAre("0 down 100,50 #0", "1 up 100,50 #0", "1 click 100,50 #0"));
    trace_.clear();
    // A cover over the box's left half, drawn after it.
    Rect("Cover", 50, 10, 50, 80)->AddComponent<engine::ui::Image>();
    Play("frame 4 tap 60 50\nframe 4 tap 140 50 finger 1\nframe 6 click Canvas/Box\n", 8);
    EXPECT_THAT(trace_, ElementsAre("4 down 140,50 #1", "5 up 140,50 #1", "5 click 140,50 #1",
                                    "6 down 100,50 #-1", "6 up 100,50 #-1", "6 click 100,50 #-1"));
}

TEST_F(InputPlayerTest, TypedTextArrivesInItsFrame) {
    Play("frame 1 type héllo 世界\n", 3);
    EXPECT_THAT(typed_, ElementsAre("", "héllo 世界", ""));
}

TEST_F(InputPlayerTest, EventsThatCannotApplyAreLoggedWithTheirLine) {
    Play(
        "frame 0 press Canvas/Missing\n"
        "frame 0 release finger 3\n"
        "frame 1 click Nowhere\n",
        2);
    EXPECT_TRUE(trace_.empty());
    EXPECT_THAT(log.lines(),
                ElementsAre(HasSubstr("input in.txt:1: no active scene object at 'Canvas/Missing'"),
                            HasSubstr("input in.txt:2: finger 3 is not down"),
                            HasSubstr("input in.txt:3: no active scene object at 'Nowhere'")));
}

}  // namespace
}  // namespace vantrel::cli
