// Test fixture for the UI toolkit: a fresh engine (an empty scene, a fixed 0.1 s frame step), a
// small screen with one canvas over it, the UI event system installed, and helpers to place
// rectangles.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "support/TestEngine.h"

namespace vantrel::engine::ui::testing {

class UiTest : public test::TestEngine {
  protected:
    void SetUp() override {
        engine::Application::facts().screenWidth = 200;
        engine::Application::facts().screenHeight = 100;
        EventSystem::Install();
        canvasObject = engine::SceneObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
    }

    /// A UI object under `parent` (the canvas by default) whose rectangle has its lower left
    /// corner at `x`, `y` of the parent's lower left corner and the size `w` × `h`.
    std::shared_ptr<engine::SceneObject> Rect(const std::string& name, float x, float y, float w,
                                              float h, engine::SceneObject* parent = nullptr) {
        auto o =
            engine::SceneObject::CreateUI(name, parent != nullptr ? parent : canvasObject.get());
        engine::RectTransform* r = o->rectTransform();
        r->SetAnchorMin({0, 0});
        r->SetAnchorMax({0, 0});
        r->SetPivot({0, 0});
        r->SetSizeDelta({w, h});
        r->SetAnchoredPosition({x, y});
        return o;
    }

    engine::LogCapture log;
    std::shared_ptr<engine::SceneObject> canvasObject;
    std::shared_ptr<Canvas> canvas;
};

}  // namespace vantrel::engine::ui::testing
