// Test fixture: a fresh engine (an empty scene, a fixed 0.1 s frame step) and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

namespace vantrel::engine::testing {

class EngineTest : public test::TestEngine {
  protected:
    LogCapture log;
    /// Steps noted by Recorder components; outlives the scene, which goes in TearDown.
    std::vector<std::string> trace;
};

/// @brief A component that notes each pointer event it handles ("Down", "Up", "Click",
/// "BeginDrag", "Drag", "EndDrag", "Scroll") through `Derived::Note`.
template <class Derived>
class PointerTracer : public CloneableComponent<Derived> {
  public:
    void OnPointerDown(const PointerEvent&) override { Self().Note("Down"); }
    void OnPointerUp(const PointerEvent&) override { Self().Note("Up"); }
    void OnPointerClick(const PointerEvent&) override { Self().Note("Click"); }
    void OnBeginDrag(const PointerEvent&) override { Self().Note("BeginDrag"); }
    void OnDrag(const PointerEvent&) override { Self().Note("Drag"); }
    void OnEndDrag(const PointerEvent&) override { Self().Note("EndDrag"); }
    void OnScroll(const PointerEvent&) override { Self().Note("Scroll"); }

  private:
    Derived& Self() { return static_cast<Derived&>(*this); }
};

/// A component that writes each step it receives into a shared trace.
class Recorder : public PointerTracer<Recorder> {
  public:
    explicit Recorder(std::vector<std::string>* trace, std::string tag = "c")
        : trace_(trace), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Rebuild() override { Note("Rebuild"); }
    PointerKinds handledPointerKinds() const override { return PointerKinds::All(); }
    void Note(const std::string& step) { trace_->push_back(tag_ + ":" + step); }

  private:
    std::vector<std::string>* trace_;
    std::string tag_;
};

}  // namespace vantrel::engine::testing
