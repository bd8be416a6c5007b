// Loop effects: endless attention loops on the object's own rectangle (sway, bob, pulse,
// wobble, blink), each config one tween sequence there and back that repeats for ever on game
// time with the tween library's default ease and loop type. They start when the component
// wakes (configs set in a template are in place by then) and run until stop() or until the
// component or its object is destroyed.
#pragma once

#include <vector>

#include "platform/engine/ui/FieldRegistry.h"
#include "platform/tween/TweenRef.h"
#include "ui/EventSender.h"

namespace vantrel::ui {

/// @brief Endless tween loops configured per kind.
class UILoopEffect : public engine::CloneableComponent<UILoopEffect, EventSender> {
  public:
    /// @brief One loop.
    struct Config {
        /// @brief What the loop animates.
        enum class Type { Unknown = 0, MoveX = 1, MoveY = 2, Scale = 3, Rotate = 4, Alpha = 5 };
        Type type = Type::Unknown;
        /// @brief MoveX/MoveY: the offset added to the anchored position, where the loop rests;
        /// Scale: the uniform scale at rest; Rotate: degrees about z at rest; Alpha: the alpha
        /// faded to first.
        float a = 0.0f;
        /// @brief MoveX/MoveY: how far back the loop swings; Scale: the scale pulsed to;
        /// Rotate: the degrees turned to; Alpha: the alpha faded to second.
        float b = 0.0f;
        /// @brief Seconds of each half of the loop.
        float time = 1.0f;
    };

    UILoopEffect() = default;
    /// @brief A copy keeps the configs and starts loops of its own.
    UILoopEffect(const UILoopEffect& other);

    std::vector<Config> configs;
    /// @brief The configs as template records: {type, a, b, time} each.
    std::vector<engine::ui::FieldRecord> ConfigRecords() const;
    /// @brief Replaces the configs with those of template records.
    void SetConfigRecords(const std::vector<engine::ui::FieldRecord>& records);
    /// @brief The running sequences (references that find nothing once a sequence ended).
    std::vector<tween::TweenRef> sequences;
    /// @brief Whether the loops run (true until stop()).
    bool valid = true;

    /// @brief Stops the running loops, then starts one per config from the current pose.
    void start();
    /// @brief Kills the loops where they are.
    void stop();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Begin(const Config& config);
};

}  // namespace vantrel::ui
