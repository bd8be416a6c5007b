// Choice of the store rating bridge and the phone's implementation.
#include <memory>

#include "app/AppConst.h"
#include "platform/engine/Application.h"
#include "platform/vendor/ChannelGlue.h"
#include "sdk/IAppRaterBridge.h"

namespace vantrel::sdk {

IAppRaterBridge& AppRaterBridge::Instance() {
    static const std::unique_ptr<IAppRaterBridge> bridge =
        []() -> std::unique_ptr<IAppRaterBridge> {
        if (engine::Application::facts().platform == engine::RuntimePlatform::Desktop) {
            return std::make_unique<AppRaterBridge>();
        }
        return std::make_unique<AppRaterBridgeAndroid>();
    }();
    return *bridge;
}

void AppRaterBridgeAndroid::ShowRatingDialog() {
    // The current activity is the host activity class; each dialog gets its own glue object.
    const std::string& activity = app::AppConst::NativeActivity;
    vendor::ChannelGlue(activity, 10, 10, 400, 500).appsRater(activity);
}

}  // namespace vantrel::sdk
