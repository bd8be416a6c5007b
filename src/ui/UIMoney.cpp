// Money counter: the start of a count and its per-frame steps on game time.
#include "ui/UIMoney.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/engine/CloneRemap.h"
#include "platform/engine/NullTest.h"
#include "platform/engine/Time.h"

namespace vantrel::ui {
namespace {

// Amounts stop at the ends of the int range instead of wrapping round.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void UIMoney::goldAnim(int startAmount, int addedAmount) {
    startMoney = startAmount;
    Show();
    isStart = true;
    // 64-bit, so that the smallest int divided by -1 cannot overflow.
    addMoney = maxTimes == 0 ? 0 : ClampToInt(std::int64_t{addedAmount} / maxTimes);
}

void UIMoney::RemapReferences(const engine::CloneMap& map) {
    moneyText = engine::Remapped(map, moneyText);
}

void UIMoney::Update() {
    if (!isStart) {
        return;
    }
    cdTime -= engine::Time::deltaTime();
    if (cdTime > 0.0f) {
        return;
    }
    startMoney = ClampToInt(std::int64_t{startMoney} + addMoney);
    Show();
    cdTime = kStepTime;
    ++index;
    // At or past the end: a step count of 0 (or less) ends after one step.
    if (index >= maxTimes) {
        isStart = false;
        index = 0;
        cdTime = kPauseTime;
    }
}

void UIMoney::Show() const {
    if (!engine::IsNull(moneyText)) {
        moneyText->SetText(std::to_string(startMoney));
    }
}

}  // namespace vantrel::ui
