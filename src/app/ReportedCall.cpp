// The native report of failed script calls.
#include "app/ReportedCall.h"

#include <exception>

#include "app/AppConst.h"
#include "util/CGameUtils.h"

namespace vantrel {

void ReportScriptFailure(const std::string& text) {
    try {
        CGameUtils::CallNativeFunction(AppConst::NativeActivity, "postCatchedException", text);
    } catch (const std::exception&) {
        // The script error that is about to be raised matters more than a failed report.
    }
}

}  // namespace vantrel
