// The advertising tracking consent bridge and this platform's implementation.
#pragma once

#include <cstdint>

namespace vantrel::sdk {

class QXUniIdfa;

/// @brief Asks the platform for consent to use the advertising identifier.
class IIdfaBridge {
  public:
    virtual ~IIdfaBridge() = default;
    /// @brief Binds the bridge to a consent facade.
    virtual void Create(QXUniIdfa& idfa) = 0;
    virtual void requestTrackingAuthorization() = 0;
    /// @brief The authorization status code of the platform.
    virtual std::int32_t getAppTrackingAuthorizationStatus() = 0;
    virtual bool isIDFAGuideCanShow() = 0;
    virtual void showIDFAGuide() = 0;
    virtual void openAppSettings() = 0;
};

/// @brief The consent bridge of this platform, which asks nothing: status -1, guide allowed.
class IdfaBridge : public IIdfaBridge {
  public:
    /// @brief The bridge of this run, made when first asked for.
    static IIdfaBridge& Instance();
    void Create(QXUniIdfa& /*idfa*/) override {}
    void requestTrackingAuthorization() override {}
    std::int32_t getAppTrackingAuthorizationStatus() override { return -1; }
    bool isIDFAGuideCanShow() override { return true; }
    void showIDFAGuide() override {}
    void openAppSettings() override {}
};

}  // namespace vantrel::sdk
