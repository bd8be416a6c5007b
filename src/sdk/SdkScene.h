// Scene set-up of the SDK components: the objects the Java side sends its messages to.
#pragma once

namespace vantrel::sdk {

/// @brief Name of the object carrying CSDKManager (receiver of "ListenCallBack").
inline constexpr const char* kSdkManagerObjectName = "SDKManager";
/// @brief Name of the object carrying CQxGameSDK (receiver of the store messages and SetOAID).
inline constexpr const char* kQxGameSdkObjectName = "QxGameSDK";

/// @brief Adds the two SDK objects to the start scene; both survive scene changes.
void AddSdkSceneObjects();

}  // namespace vantrel::sdk
