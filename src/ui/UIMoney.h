// Money counter: a text that counts up from one amount to another in a few quick steps. After
// goldAnim the text shows the start amount; once the pause (0.8 s at first) has run out on game
// time, it shows `maxTimes` new amounts 0.1 s apart, each `addMoney` more than the last, where
// `addMoney` is the added amount divided by `maxTimes` (so a remainder is never shown).
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ui/Text.h"

namespace vantrel::ui {

/// @brief Counts a text up in `maxTimes` steps.
class UIMoney : public engine::CloneableComponent<UIMoney> {
  public:
    /// @brief Seconds between two shown amounts.
    static constexpr float kStepTime = 0.1f;
    /// @brief Seconds from the end of a count to the first step of the next.
    static constexpr float kPauseTime = 0.8f;

    /// @brief Where the amount is shown; nothing is shown while it is missing or destroyed.
    std::shared_ptr<engine::ui::Text> moneyText;
    /// @brief Added per step.
    int addMoney = 0;
    /// @brief The amount shown last.
    int startMoney = 0;
    /// @brief Seconds until the next step.
    float cdTime = kPauseTime;
    /// @brief True while counting.
    bool isStart = false;
    /// @brief Steps done in this count.
    int index = 0;
    /// @brief Steps per count.
    int maxTimes = 8;

    /// @brief Shows `startAmount` and counts up by `addedAmount`. A count already running goes
    /// on from the new amount with its step count and pause.
    void goldAnim(int startAmount, int addedAmount);

    /// @brief A copy shows the amount in the copy of its text.
    void RemapReferences(const engine::CloneMap& map) override;

  protected:
    void Update() override;

  private:
    void Show() const;
};

}  // namespace vantrel::ui
