// The update flow's analytics as the game sends them: named events to the UMeng service and
// the "login" steps to the ThinkingAnalytics service.
#pragma once

#include "update/IUpdateAnalytics.h"

namespace vantrel::cli {

/// @brief Sends the update flow's steps to the analytics facades.
class SdkUpdateAnalytics : public update::IUpdateAnalytics {
  public:
    void InitSDK() override;
    void CustomEvent(const std::string& name) override;
    void LoginStep(int step) override;
};

}  // namespace vantrel::cli
