// Script-side entry of the store rating dialog.
#pragma once

namespace vantrel::sdk {

/// @brief Shows the store's rating dialog through the platform's rating bridge.
class QXUniAppRater {
  public:
    /// @brief AppRaterBridge::Instance().ShowRatingDialog().
    static void ShowRatingDialog();
};

}  // namespace vantrel::sdk
