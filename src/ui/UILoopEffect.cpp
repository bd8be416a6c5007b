// Loop effects: the sequence of each kind.
#include "ui/UILoopEffect.h"

#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/TweenManager.h"

namespace vantrel::ui {

// Each record is type number, a, b, time, in that order. SetConfigRecords reads by position, so
// both must change together.
std::vector<engine::ui::FieldRecord> UILoopEffect::ConfigRecords() const {
    std::vector<engine::ui::FieldRecord> out;
    for (const Config& c : configs) {
        out.push_back({static_cast<int>(c.type), c.a, c.b, c.time});
    }
    return out;
}

// Replaces the configs but leaves running loops alone; they keep their old values until the next
// start(). An entry holding another kind than expected makes std::get throw.
void UILoopEffect::SetConfigRecords(const std::vector<engine::ui::FieldRecord>& records) {
    configs.clear();
    for (const engine::ui::FieldRecord& r : records) {
        // The number is not checked here; one that matches no enumerator falls through the switch
        // in Begin and animates nothing.
        configs.push_back({static_cast<Config::Type>(std::get<int>(r[0])), std::get<float>(r[1]),
                           std::get<float>(r[2]), std::get<float>(r[3])});
    }
}

// The sequences are left out because they drive the original's object. The copied valid flag lets
// the copy start its own loops in Awake.
UILoopEffect::UILoopEffect(const UILoopEffect& other)
    : CloneableComponent(other), configs(other.configs), valid(other.valid) {}

void UILoopEffect::Awake() {
    EventSender::Awake();
    if (valid) {
        start();
    }
}

// The loops have no end of their own, so they are killed before the base class shuts down.
void UILoopEffect::OnDestroy() {
    stop();
    EventSender::OnDestroy();
}

void UILoopEffect::start() {
    // Loops of an earlier start would run on untracked, out of reach of stop().
    for (const tween::TweenRef& s : sequences) {
        s.Kill();
    }
    sequences.clear();
    valid = true;
    if (destroyed()) {
        return;  // a removed component animates nothing
    }
    // A config may be changed by a script while this runs; the copy stays put.
    const std::vector<Config> current = configs;
    for (const Config& config : current) {
        Begin(config);
    }
}

void UILoopEffect::stop() {
    // Taking the list out first keeps this walk intact should a Kill lead back into start() or
    // stop().
    const std::vector<tween::TweenRef> running = std::move(sequences);
    sequences.clear();
    for (const tween::TweenRef& s : running) {
        s.Kill();
    }
    // Also keeps a later Awake, or that of a copy made from now on, from starting the loops.
    valid = false;
}

void UILoopEffect::Begin(const Config& config) {
    auto owner = sceneObjectPtr();
    if (!owner || owner->destroyed()) {
        return;
    }
    auto& tweens = tween::TweenManager::Instance();
    // Chains both legs into one endless sequence and records it, so that stop() can reach it.
    auto loop = [this, &tweens](tween::Tween& there, tween::Tween& back) {
        tween::Tween& s = tweens.Sequence().Append(there).Append(back).SetLoops(-1);
        sequences.emplace_back(&s);
    };
    engine::RectTransform* rect = owner->rectTransform();
    engine::Transform& t = owner->transform();
    const float a = config.a;
    const float b = config.b;
    const float time = config.time;
    switch (config.type) {
        case Config::Type::MoveX:
        case Config::Type::MoveY: {
            if (rect == nullptr) {
                return;
            }
            const bool x = config.type == Config::Type::MoveX;
            engine::Vector2 at = rect->anchoredPosition();
            // a shifts the object from where it is now and b is the swing: from x 100 with a 20
            // and b 50 it jumps to 120, then moves to 70 and back.
            const float rest = (x ? at.x : at.y) + a;
            (x ? at.x : at.y) = rest;
            rect->SetAnchoredPosition(at);
            if (x) {
                loop(tween::AnchorXTo(*rect, rest - b, time), tween::AnchorXTo(*rect, rest, time));
            } else {
                loop(tween::AnchorYTo(*rect, rest - b, time), tween::AnchorYTo(*rect, rest, time));
            }
            break;
        }
        case Config::Type::Scale:
            // Set at once so that the first leg starts from a, where the way back ends, and the
            // rounds join without a jump.
            t.SetLocalScale({a, a, a});
            loop(tween::ScaleTo(t, {b, b, b}, time), tween::ScaleTo(t, {a, a, a}, time));
            break;
        case Config::Type::Rotate:
            t.SetLocalEulerAngles({0.0f, 0.0f, a});
            loop(tween::LocalRotateTo(t, {0.0f, 0.0f, b}, time),
                 tween::LocalRotateTo(t, {0.0f, 0.0f, a}, time));
            break;
        case Config::Type::Alpha:
            // Unlike the other kinds, nothing is set beforehand: the first leg fades from the
            // current alpha to a, the second to b. An object with both an image and a text gets a
            // sequence for each.
            if (auto image = owner->GetComponent<engine::ui::Image>()) {
                loop(tween::AlphaTo(*image, a, time), tween::AlphaTo(*image, b, time));
            }
            if (auto text = owner->GetComponent<engine::ui::Text>()) {
                loop(tween::AlphaTo(*text, a, time), tween::AlphaTo(*text, b, time));
            }
            break;
        case Config::Type::Unknown:
            break;
    }
}

}  // namespace vantrel::ui
