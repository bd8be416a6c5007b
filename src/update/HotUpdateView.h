// What the update screen shows: the progress slider and text, and the pop panel with its text
// and one button. The flow says what to show; this class knows how the screen's objects show
// it, and that any of them may be missing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "update/HotUpdateMessages.h"

namespace vantrel::update {

/// @brief The objects of the update screen, set when the screen is built.
struct HotUpdateScreen {
    std::shared_ptr<engine::ui::Slider> progressBar;
    std::shared_ptr<engine::ui::Text> progressTxt;
    std::shared_ptr<engine::SceneObject> popPanel_root;
    std::shared_ptr<engine::ui::Text> popPanel_content;
    std::shared_ptr<engine::ui::Button> popPanel_btn1;
    std::shared_ptr<engine::ui::CanvasScaler> canvasScaler;
};

/// @brief Draws the flow's progress on a screen with one message table.
class HotUpdateView {
  public:
    /// @brief Both are read at each call: the screen's references and the table may be set
    /// after the view is made.
    HotUpdateView(const HotUpdateScreen& screen, const MessageTable& messages)
        : screen_(screen), messages_(messages) {}

    /// @brief Tall screens (a device model with "ipad" in it) match the height, not the width.
    void FitToDevice(const std::string& deviceModel);

    /// @brief The progress text shows message `index`.
    void ShowMessage(int index);
    /// @brief Extraction begins: the slider runs from 0 to `total`.
    void ShowCopyStart(int total);
    /// @brief `done` of `total` files are copied.
    void ShowCopied(int done, int total);
    /// @brief The version check: an empty slider and message 3.
    void ShowChecking();

    /// @brief A download begins: the bar starts again from 0.
    void ResetDownload() { shownDownloads_ = 0.0; }
    /// @brief One frame of the download bar, which moves toward the `done` finished files at
    /// least 8 files per second but never past them, over `frameSeconds`; the text shows the
    /// megabytes that the bar stands for out of `totalBytes`. Returns the bar's value.
    double ShowDownload(int done, int total, double totalBytes, double frameSeconds);

    /// @brief Shows the pop panel with message `messageIndex`; pressing its button runs
    /// `onPress` (the button's earlier listeners are removed). Nothing is shown without the
    /// button.
    void OpenPanel(int messageIndex, std::function<void()> onPress);
    void HidePanel();

    /// @brief The hand-over: the slider is hidden and the text shows message 2.
    void ShowFinished();

  private:
    void SetText(std::string text);
    void SetBarRange(float max);

    const HotUpdateScreen& screen_;
    const MessageTable& messages_;
    /// @brief The download bar's value, kept at full precision: at high frame rates one frame's
    /// step is below a float's resolution near the maximum and the bar would stop short of it.
    double shownDownloads_ = 0.0;
};

}  // namespace vantrel::update
