// Script-side entry of the store rating dialog.
#include "sdk/QXUniAppRater.h"

#include "sdk/IAppRaterBridge.h"

namespace vantrel::sdk {

void QXUniAppRater::ShowRatingDialog() {
    AppRaterBridge::Instance().ShowRatingDialog();
}

}  // namespace vantrel::sdk
