// Scene set-up of the SDK components.
#include "sdk/SdkScene.h"

#include "platform/engine/SceneObject.h"
#include "sdk/CQxGameSDK.h"
#include "sdk/CSDKManager.h"

namespace vantrel::sdk {

void AddSdkSceneObjects() {
    const auto manager = engine::SceneObject::Create(kSdkManagerObjectName);
    manager->AddComponent<CSDKManager>();
    manager->DontDestroyOnLoad();
    // CQxGameSDK marks its own object to survive on its first frame.
    engine::SceneObject::Create(kQxGameSdkObjectName)->AddComponent<CQxGameSDK>();
}

}  // namespace vantrel::sdk
