// Script-side entry of the store rating dialog.
#include "sdk/QXUniAppRater.h"

#include "sdk/IAppRaterBridge.h"

namespace vantrel {

void QXUniAppRater::ShowRatingDialog() {
    AppRaterBridge::Instance().ShowRatingDialog();
}

}  // namespace vantrel
