// Stand-in for the channel SDK's Java glue object and its engine-side entry QXUniSDKAPI.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::vendor {

/// @brief The channel SDK's Java glue object, made over an activity with a frame rectangle.
class ChannelGlue {
  public:
    /// @brief Makes the glue object over `activity` (a Java class name) with x, y, width, height.
    ChannelGlue(const std::string& activity, std::int32_t x, std::int32_t y, std::int32_t width,
                std::int32_t height);
    /// @brief Starts the channel's attribution tracking.
    void appsFlyerstart();
    /// @brief Shows the store's rating dialog over `activity`.
    void appsRater(const std::string& activity);
};

/// @brief Engine-side entry of the channel SDK's Java glue.
class QXUniSDKAPI {
  public:
    /// @brief Makes a glue object over `activity` with 10, 10, 400, 500 and starts attribution.
    static void SetAfStart(const std::string& activity);
};

}  // namespace vantrel::vendor
