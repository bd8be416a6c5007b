// Builds the update screen's scene objects and wires them to the hot update component.
#include "update/UpdateScreen.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Image.h"

namespace vantrel {

std::shared_ptr<CHotUpdateManager> BuildUpdateScreen(
    const std::shared_ptr<engine::SceneObject>& appObject) {
    using engine::SceneObject;
    using engine::Vector2;
    const auto root = SceneObject::CreateUI(kUpdateScreenName);
    root->rectTransform()->SetSizeDelta({1280.0f, 720.0f});
    const auto scaler = root->AddComponent<ui::CanvasScaler>();
    scaler->SetReferenceResolution({1280.0f, 720.0f});
    scaler->SetMatchWidthOrHeight(0.0f);

    const auto bar = SceneObject::CreateUI("progressBar", root.get());
    bar->rectTransform()->SetSizeDelta({800.0f, 24.0f});
    bar->rectTransform()->SetAnchoredPosition({0.0f, -260.0f});
    const auto slider = bar->AddComponent<ui::Slider>();
    slider->SetInteractable(false);

    const auto txt = SceneObject::CreateUI("progressTxt", root.get());
    txt->rectTransform()->SetSizeDelta({800.0f, 40.0f});
    txt->rectTransform()->SetAnchoredPosition({0.0f, -220.0f});
    const auto text = txt->AddComponent<ui::Text>();
    text->SetAlignment(ui::TextAnchor::MiddleCenter);
    text->SetFontSize(24);

    const auto panel = SceneObject::CreateUI("popPanel_root", root.get());
    panel->rectTransform()->SetSizeDelta({640.0f, 360.0f});
    panel->AddComponent<ui::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.8f});
    const auto content = SceneObject::CreateUI("popPanel_content", panel.get());
    content->rectTransform()->SetSizeDelta({560.0f, 200.0f});
    content->rectTransform()->SetAnchoredPosition({0.0f, 40.0f});
    const auto contentText = content->AddComponent<ui::Text>();
    contentText->SetAlignment(ui::TextAnchor::MiddleCenter);
    contentText->SetFontSize(26);
    const auto btn = SceneObject::CreateUI("popPanel_btn1", panel.get());
    btn->rectTransform()->SetSizeDelta({200.0f, 64.0f});
    btn->rectTransform()->SetAnchoredPosition(Vector2{0.0f, -120.0f});
    btn->AddComponent<ui::Image>();
    const auto button = btn->AddComponent<ui::Button>();
    const auto label = SceneObject::CreateUI("Text", btn.get());
    label->AddComponent<ui::Text>("OK")->SetAlignment(ui::TextAnchor::MiddleCenter);
    panel->SetActive(false);

    auto manager = root->AddComponent<CHotUpdateManager>();
    manager->AppObject = appObject;
    manager->progressBar = slider;
    manager->progressTxt = text;
    manager->popPanel_root = panel;
    manager->popPanel_content = contentText;
    manager->popPanel_btn1 = button;
    manager->canvasScaler = scaler;
    if (appObject) {
        appObject->SetActive(false);
    }
    return manager;
}

}  // namespace vantrel
