// Dropdown: options, the caption and the popup list.
#include "platform/engine/ui/Dropdown.h"

#include <algorithm>
#include <optional>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace vantrel::engine::ui {
namespace {

// The full-screen catcher below an open list: a click on it closes the list.
class DropdownBlocker : public engine::Component {
  public:
    // Keeps a dropdown's chosen index, mirrors it in the caption, and builds and removes the popup
    // list. Set does the clamping, the caption refresh and the notification for index changes,
    // while ClearOptions resets the index itself. Show puts a blocker and a copy of the template
    // on the canvas and lets BuildItems fill the copy with items. Clicks on the blocker or on an
    // item come back through weak references to the dropdown and end in Hide, which destroys both
    // objects and forgets them.
    explicit DropdownBlocker(std::weak_ptr<Dropdown> owner) : owner_(std::move(owner)) {}
    void OnPointerClick(const engine::PointerEvent& /*e*/) override {
        if (auto d = owner_.lock()) {
            d->Hide();
        }
    }
    engine::PointerKinds handledPointerKinds() const override {
        return {engine::PointerEventKind::Click};
    }

  private:
    std::weak_ptr<Dropdown> owner_;
};

// The path of `o` below `root` ("a/b"), or nothing when it is not below it.
std::optional<std::string> PathBelow(const engine::SceneObject& root,
                                     const engine::SceneObject& o) {
    std::string path;
    // Names are put in front while climbing, so a text "Label" under "Item" gives "Item/Label".
    // When `o` is the root itself the path is empty, which callers must tell apart from no path at
    // all.
    for (const engine::SceneObject* p = &o; p != &root; p = p->parent()) {
        if (p == nullptr) {
            return std::nullopt;
        }
        path = path.empty() ? p->name() : std::string(p->name()).append("/").append(path);
    }
    return path;
}

// The item object of a list copy: the nearest object with a toggle above the item text (or
// the text's parent).
engine::SceneObject* ItemOf(engine::SceneObject& root, engine::SceneObject& text) {
    // Stops before the list's root, so a toggle on the list itself is not taken for an item.
    for (engine::SceneObject* p = &text; p != nullptr && p != &root; p = p->parent()) {
        if (p->GetComponent<Toggle>()) {
            return p;
        }
    }
    // Without a toggle the text's parent is the item, unless that is the list root; then the text
    // itself is the item.
    return text.parent() != nullptr && text.parent() != &root ? text.parent() : &text;
}

}  // namespace

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
    options_ = std::move(options);
    // Clamps the old index to the new options: index 4 with two options becomes 1, and listeners
    // hear of it.
    Set(value_, true);
    // Set returns early when the index stays the same, yet the option behind it may have a new
    // text or sprite.
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) {
        options_.push_back({t, nullptr});
    }
    // The index does not move, but options added to an empty dropdown give index 0 something to
    // show.
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    // Written directly rather than through Set, so listeners are not told.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::Set(int index, bool notify) {
    // With no options the range is 0 to 0, which keeps the clamp valid and turns any index into 0.
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    index = std::clamp(index, 0, last);
    if (index == value_) {
        return;
    }
    value_ = index;
    // The value and the caption are updated before the listeners run, so they see the new state.
    RefreshShownValue();
    if (notify) {
        onValueChanged_.Invoke(index);
    }
}

void Dropdown::SetCaptionText(const std::shared_ptr<Text>& t) {
    captionText_ = t;
    RefreshShownValue();
}

void Dropdown::SetCaptionImage(const std::shared_ptr<Image>& i) {
    captionImage_ = i;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const DropdownOption* shown = value_ >= 0 && static_cast<std::size_t>(value_) < options_.size()
                                      ? &options_[static_cast<std::size_t>(value_)]
                                      : nullptr;
    if (auto t = captionText_.lock(); t && !t->destroyed()) {
        t->SetText(shown != nullptr ? shown->text : std::string());
    }
    if (auto i = captionImage_.lock(); i && !i->destroyed()) {
        i->SetSprite(shown != nullptr ? shown->image : nullptr);
        // An option without a sprite switches the caption image off; a later one with a sprite
        // switches it on again.
        i->SetEnabled(shown != nullptr && shown->image != nullptr);
    }
}

bool Dropdown::IsExpanded() const {
    return !engine::IsNull(list_.lock());
}

void Dropdown::OnPointerClick(const engine::PointerEvent& e) {
    if (e.button != engine::PointerButton::Left || !IsInteractable()) {
        return;
    }
    if (IsExpanded()) {
        Hide();
    } else {
        Show();
    }
}

void Dropdown::Show() {
    const auto templ = template_.lock();
    // The copy's rect transform is used unchecked further down, so a template without one is
    // refused here.
    if (IsExpanded() || !IsInteractable() || engine::IsNull(templ) ||
        templ->rectTransform() == nullptr) {
        return;
    }
    const auto canvas = sceneObject().GetComponentInParent<Canvas>();
    engine::SceneObject* top = canvas ? &canvas->sceneObject() : nullptr;
    if (top == nullptr) {
        return;
    }
    // The blocker covers the canvas under the list.
    auto blocker = engine::SceneObject::CreateUI("Blocker", top);
    engine::RectTransform* br = blocker->rectTransform();
    // Anchors in opposite corners with no extra size stretch the blocker over its whole parent.
    br->SetAnchorMin({0, 0});
    br->SetAnchorMax({1, 1});
    br->SetSizeDelta({0, 0});
    blocker->AddComponent<Image>()->SetColor(engine::Color::Clear());
    blocker->AddComponent<DropdownBlocker>(std::static_pointer_cast<Dropdown>(shared_from_this()));
    blocker_ = blocker;

    auto list = templ->Clone(templ->parent());
    list->SetName("Dropdown List");
    BuildItems(*list);
    // Keep the list's size and place while moving it to the top of the canvas.
    engine::RectTransform* lr = list->rectTransform();
    // Read before the move, because the size and position depend on the parent and the anchors.
    // With both anchors on one point afterwards, the size delta is the full size, so the saved
    // size can be set directly.
    const engine::Vector2 size = lr->rect().size();
    const engine::Vector3 at = lr->position();
    list->SetParent(top, false);
    lr->SetAnchorMin({0.5f, 0.5f});
    lr->SetAnchorMax({0.5f, 0.5f});
    lr->SetSizeDelta(size);
    lr->SetLocalScale(engine::Vector3::One());
    lr->SetPosition(at);
    // Switched on last, once the items are built and the list is in place, since the template it
    // was copied from is kept inactive.
    list->SetActive(true);
    list_ = list;
}

void Dropdown::BuildItems(engine::SceneObject& list) {
    const auto templ = template_.lock();
    const auto text = itemText_.lock();
    // The item text belongs to the template, not to the copy, so its path is taken in the template
    // and looked up again in the copy.
    const auto textPath = text ? PathBelow(*templ, text->sceneObject()) : std::nullopt;
    const auto textCopy = textPath ? list.Find(*textPath) : nullptr;
    if (!textCopy) {
        return;  // without an item text the list shows its template as it is
    }
    engine::SceneObject* item = ItemOf(list, *textCopy);
    engine::SceneObject* content = item->parent();
    const auto textInItem = PathBelow(*item, *textCopy);
    const auto image = itemImage_.lock();
    const auto imagePath = image ? PathBelow(*templ, image->sceneObject()) : std::nullopt;
    const auto imageCopy = imagePath ? list.Find(*imagePath) : nullptr;
    // Stays empty when no image is set or it lies outside the item; the copies then keep whatever
    // sprite the template has.
    const auto imageInItem = imageCopy ? PathBelow(*item, *imageCopy) : std::nullopt;

    engine::RectTransform* ir = item->rectTransform();
    const float height = ir != nullptr ? ir->rect().height : 0.0f;
    const engine::Vector2 first = ir != nullptr ? ir->anchoredPosition() : engine::Vector2{};
    const auto self = std::static_pointer_cast<Dropdown>(shared_from_this());
    for (std::size_t i = 0; i < options_.size(); ++i) {
        auto copy = item->Clone(content);
        copy->SetName("Item " + std::to_string(i) + ": " + options_[i].text);
        copy->SetActive(true);
        if (engine::RectTransform* r = copy->rectTransform()) {
            // y points up, so later items go down: with height 20 and the first at -10, item 2
            // lands at -50.
            r->SetAnchoredPosition(first - engine::Vector2{0.0f, height * static_cast<float>(i)});
        }
        // An empty path means the item is itself the text object.
        const auto label = textInItem && !textInItem->empty() ? copy->Find(*textInItem) : copy;
        if (auto t = label ? label->GetComponent<Text>() : nullptr) {
            t->SetText(options_[i].text);
        }
        if (imageInItem) {
            const auto icon = imageInItem->empty() ? copy : copy->Find(*imageInItem);
            if (auto im = icon ? icon->GetComponent<Image>() : nullptr) {
                im->SetSprite(options_[i].image);
                im->SetEnabled(options_[i].image != nullptr);
            }
        }
        if (auto toggle = copy->GetComponent<Toggle>()) {
            toggle->SetGroup(nullptr);
            // Set silently and before the listener is added, so building the list chooses nothing.
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value_);
            const int index = static_cast<int>(i);
            toggle->onValueChanged().AddListener(
                [weak = std::weak_ptr<Dropdown>(self), index](bool) {
                    if (auto d = weak.lock(); d && !d->destroyed()) {
                        // Closing first means listeners of the new index find the list already
                        // closed.
                        d->Hide();
                        d->SetValue(index);
                    }
                });
        }
    }
    if (engine::RectTransform* cr = content != nullptr ? content->rectTransform() : nullptr) {
        // Makes room for all the items: five of height 20 give 100.
        cr->SetSizeWithCurrentAnchors(engine::Axis::Vertical,
                                      height * static_cast<float>(options_.size()));
    }
    // The pattern item is hidden only after copying, and each copy is switched on explicitly
    // above.
    item->SetActive(false);
}

void Dropdown::Hide() {
    // Does nothing when no list is open, so disabling and destroying can both call it.
    if (auto list = list_.lock()) {
        list->Destroy();
    }
    if (auto blocker = blocker_.lock()) {
        blocker->Destroy();
    }
    // Cleared at once, so IsExpanded is false even if someone still holds the list object.
    list_.reset();
    blocker_.reset();
}

void Dropdown::RemapReferences(const engine::CloneMap& map) {
    template_ = engine::Remapped(map, template_.lock());
    captionText_ = engine::Remapped(map, captionText_);
    captionImage_ = engine::Remapped(map, captionImage_);
    itemText_ = engine::Remapped(map, itemText_);
    itemImage_ = engine::Remapped(map, itemImage_);
    // These point to the list opened by the original. Dropping them starts the clone closed and
    // keeps its Hide from destroying the original's list.
    list_.reset();
    blocker_.reset();
}

}  // namespace vantrel::engine::ui
