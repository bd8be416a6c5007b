// The update screen's progress slider, text and pop panel.
#include "update/HotUpdateView.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/NullTest.h"

namespace vantrel::update {

// Draws the update flow's progress, messages and pop panel on the screen's widgets, testing each
// for null before use so that a missing one is skipped. `ShowCopyStart` must come before
// `ShowCopied`, which moves the slider without setting its range; `ShowChecking` and
// `ShowDownload` set their own. `shownDownloads_` carries the smoothed file count from one
// `ShowDownload` call to the next.
void HotUpdateView::FitToDevice(const std::string& deviceModel) {
    std::string model = deviceModel;
    std::transform(model.begin(), model.end(), model.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The model was lowered first, so "iPad8,1" matches as "ipad8,1".
    if (model.find("ipad") != std::string::npos && !engine::IsNull(screen_.canvasScaler)) {
        screen_.canvasScaler->SetMatchWidthOrHeight(1.0f);
    }
}

void HotUpdateView::SetText(std::string text) {
    if (!engine::IsNull(screen_.progressTxt)) {
        screen_.progressTxt->SetText(std::move(text));
    }
}

void HotUpdateView::SetBarRange(float max) {
    if (!engine::IsNull(screen_.progressBar)) {
        screen_.progressBar->SetMinValue(0.0f);
        screen_.progressBar->SetMaxValue(max);
    }
}

void HotUpdateView::ShowMessage(int index) {
    SetText(messages_[static_cast<std::size_t>(index)]);
}

void HotUpdateView::ShowCopyStart(int total) {
    SetBarRange(static_cast<float>(total));
}

void HotUpdateView::ShowCopied(int done, int total) {
    if (!engine::IsNull(screen_.progressBar)) {
        screen_.progressBar->SetValue(static_cast<float>(done));
    }
    SetText(FormatMessage(messages_[1], {static_cast<double>(done), static_cast<double>(total)}));
}

void HotUpdateView::ShowChecking() {
    SetBarRange(1.0f);
    if (!engine::IsNull(screen_.progressBar)) {
        screen_.progressBar->SetValue(0.0f);
    }
    ShowMessage(3);
}

double HotUpdateView::ShowDownload(int done, int total, double totalBytes, double frameSeconds) {
    SetBarRange(static_cast<float>(total));
    const double arrived = done;
    if (shownDownloads_ < arrived) {
        // Files per second, at eight times the gap: 3 files behind gives 24, so a 0.02 s frame
        // adds 0.48. The floor of 8 makes the bar reach the count instead of creeping towards it
        // ever more slowly.
        const double speed = std::max(8.0, 8.0 * (arrived - shownDownloads_));
        // Never past the files that have arrived: a long frame must not finish the update
        // while the last file is still on its way.
        shownDownloads_ = std::min(shownDownloads_ + frameSeconds * speed, arrived);
        if (!engine::IsNull(screen_.progressBar)) {
            screen_.progressBar->SetValue(static_cast<float>(shownDownloads_));
        }
    }
    const double megabytes = totalBytes / 1024.0 / 1024.0;
    // The first figure is the shown share of files, not bytes received: 3 of 4 files in a 10 MB
    // update reads 7.50M whatever their sizes. `total` is a divisor and must not be zero.
    SetText(FormatMessage(messages_[4],
                          {shownDownloads_ / static_cast<double>(total) * megabytes, megabytes}));
    return shownDownloads_;
}

void HotUpdateView::OpenPanel(int messageIndex, std::function<void()> onPress) {
    // Without its button the panel could not be answered, so it is not opened at all.
    if (engine::IsNull(screen_.popPanel_btn1)) {
        return;
    }
    // The button is reused for different messages; clearing it first ensures a press runs only the
    // latest action.
    screen_.popPanel_btn1->onClick().RemoveAllListeners();
    screen_.popPanel_btn1->onClick().AddListener(std::move(onPress));
    if (!engine::IsNull(screen_.popPanel_root)) {
        screen_.popPanel_root->SetActive(true);
    }
    if (!engine::IsNull(screen_.popPanel_content)) {
        screen_.popPanel_content->SetText(messages_[static_cast<std::size_t>(messageIndex)]);
    }
    screen_.popPanel_btn1->sceneObject().SetActive(true);
}

void HotUpdateView::HidePanel() {
    if (!engine::IsNull(screen_.popPanel_root)) {
        screen_.popPanel_root->SetActive(false);
    }
}

void HotUpdateView::ShowFinished() {
    if (!engine::IsNull(screen_.progressBar)) {
        screen_.progressBar->sceneObject().SetActive(false);
    }
    ShowMessage(2);
}

}  // namespace vantrel::update
