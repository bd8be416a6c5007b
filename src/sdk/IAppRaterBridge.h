// The store rating bridge and its two implementations.
#pragma once

namespace vantrel::sdk {

/// @brief Shows the store's rating dialog on the current platform.
class IAppRaterBridge {
  public:
    virtual ~IAppRaterBridge() = default;
    /// @brief Asks the platform to show the rating dialog.
    virtual void ShowRatingDialog() = 0;
};

/// @brief The rating bridge of the desktop editor: shows nothing. Instance() picks the bridge
/// for the platform on first use.
class AppRaterBridge : public IAppRaterBridge {
  public:
    /// @brief The bridge of this run, chosen when first asked for.
    static IAppRaterBridge& Instance();
    void ShowRatingDialog() override {}
};

/// @brief The rating bridge of the phone: the channel SDK's Java glue shows the dialog.
class AppRaterBridgeAndroid : public IAppRaterBridge {
  public:
    /// @brief Makes a new glue object over the current activity and asks it for the dialog.
    void ShowRatingDialog() override;
};

}  // namespace vantrel::sdk
