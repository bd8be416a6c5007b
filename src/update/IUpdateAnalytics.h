// Where the hot update flow reports its steps. The flow only names the steps; the application
// that builds the update screen connects them to its analytics services.
#pragma once

#include <string>

namespace vantrel::update {

/// @brief Receiver of the update flow's analytics.
class IUpdateAnalytics {
  public:
    virtual ~IUpdateAnalytics() = default;

    /// @brief Starts the service that receives the "login" steps (on the first frame).
    virtual void InitSDK() = 0;
    /// @brief One named event of the flow ("dot_10" to "dot_17").
    virtual void CustomEvent(const std::string& name) = 0;
    /// @brief The "login" event with its step number.
    virtual void LoginStep(int step) = 0;
};

}  // namespace vantrel::update
