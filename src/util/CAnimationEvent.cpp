// The effect restart of CAnimationEvent.
#include "util/CAnimationEvent.h"

#include "platform/engine/SceneObject.h"

namespace vantrel::util {
namespace {

// Start looks the child up once and keeps a weak reference; ReceiveMessage routes the event by
// method name to the callback, which does nothing before Start or once the child is gone.
constexpr std::string_view kEffectName = "eff";

}  // namespace

void CAnimationEvent::Start() {
    obj = sceneObject().Find(kEffectName);
}

void CAnimationEvent::AnimationEventCallBack(std::string_view str) {
    const auto effect = obj.lock();
    if (str != kEffectName || !effect || effect->destroyed()) {
        return;
    }
    // Off comes first, so the child ends up active even if it was inactive before the event.
    effect->SetActive(false);
    effect->SetActive(true);
}

bool CAnimationEvent::ReceiveMessage(std::string_view method, std::string_view arg) {
    if (method != "AnimationEventCallBack") {
        return false;
    }
    AnimationEventCallBack(arg);
    return true;
}

}  // namespace vantrel::util
