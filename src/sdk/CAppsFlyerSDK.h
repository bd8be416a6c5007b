// AppsFlyer event facade reached through static methods of the host activity.
#pragma once

#include <string>

namespace vantrel::sdk {

/// @brief Static facade that forwards attribution events to the native side.
class CAppsFlyerSDK {
  public:
    /// @brief Does nothing: the native side starts the service.
    static void InitSDK();
    /// @brief @{ Events with a text given by the scripts (AFCustomEvent, AFAdView, AFUpgrade,
    /// AFPurchase).
    static void CustomEvent(const std::string& str);
    static void AdView(const std::string& str);
    static void Upgrade(const std::string& str);
    static void Purchase(const std::string& str);
    /// @}
    /// @brief @{ Events without an argument.
    static void RegisterComplete();
    static void LoginEvent();
    static void GuideComplete();
    static void Retention_24h();
    static void Retention_48h();
    /// @}
    /// @brief The attribution identifier (AFGetAppsFlyerId).
    static std::string GetAppsFlyerId();
};

}  // namespace vantrel::sdk
