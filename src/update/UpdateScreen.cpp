// Builds the update screen from its template and wires it to the hot update component.
#include "update/UpdateScreen.h"

#include "platform/engine/ui/UiTemplate.h"

namespace vantrel::update {

std::shared_ptr<CHotUpdateManager> BuildUpdateScreen(
    const std::shared_ptr<engine::SceneObject>& appObject) {
    // The template is part of the host: a fault in it is a fault of the build.
    static const auto templ =
        engine::ui::UiTemplate::Parse(kUpdateScreenTemplate, "UpdateScreen.json", nullptr);
    const auto root = templ->Instantiate(nullptr);
    auto part = [&root](const char* path) { return root->Find(path); };
    auto manager = root->AddComponent<CHotUpdateManager>();
    manager->AppObject = appObject;
    manager->progressBar = part("progressBar")->GetComponent<engine::ui::Slider>();
    manager->progressTxt = part("progressTxt")->GetComponent<engine::ui::Text>();
    manager->popPanel_root = part("popPanel_root");
    manager->popPanel_content =
        part("popPanel_root/popPanel_content")->GetComponent<engine::ui::Text>();
    manager->popPanel_btn1 =
        part("popPanel_root/popPanel_btn1")->GetComponent<engine::ui::Button>();
    manager->canvasScaler = root->GetComponent<engine::ui::CanvasScaler>();
    if (appObject) {
        appObject->SetActive(false);
    }
    return manager;
}

}  // namespace vantrel::update
