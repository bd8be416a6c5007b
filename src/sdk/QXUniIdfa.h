// Advertising tracking consent facade over the platform's consent bridge.
#pragma once

#include <cstdint>
#include <functional>

namespace vantrel::sdk {

/// @brief Forwards the tracking consent questions to IdfaBridge::Instance().
class QXUniIdfa {
  public:
    /// @brief Receives the authorization status; kept for the bridge, which may call it.
    std::function<void(std::int32_t)> QXIdfaStatusResponser;

    /// @brief Binds the facade to the bridge, except in the desktop editor.
    QXUniIdfa();
    void requestTrackingAuthorization();
    std::int32_t getAppTrackingAuthorizationStatus();
    bool isIDFAGuideCanShow();
    void showIDFAGuide();
    void openAppSettings();
};

}  // namespace vantrel::sdk
