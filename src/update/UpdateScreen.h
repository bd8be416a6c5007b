// The update screen of the start scene, built from its UI template (UpdateScreen.json): a
// canvas with the screen-size scaler and the hot update component, a progress slider and
// text, and a hidden pop panel with a text and one button. The runner builds it next to the
// inactive application object.
#pragma once

#include <memory>

#include "platform/engine/SceneObject.h"
#include "update/CHotUpdateManager.h"

namespace vantrel::update {

/// @brief Name of the update screen's root object; its children are "progressBar",
/// "progressTxt" and "popPanel_root" (with "popPanel_content" and "popPanel_btn1").
inline constexpr const char* kUpdateScreenName = "UpdateScreen";

/// @brief The update screen's UI template (the JSON text of UpdateScreen.json).
extern const char* const kUpdateScreenTemplate;

/// @brief Builds the update screen at the scene root with its `CHotUpdateManager`, whose
/// `AppObject` is `appObject` (kept inactive until the hand-over). The flow starts on the next
/// frame; set `hotUpdatePath` and `testModel` on the result before that.
std::shared_ptr<CHotUpdateManager> BuildUpdateScreen(
    const std::shared_ptr<engine::SceneObject>& appObject);

}  // namespace vantrel::update
