// The native report of failed script calls.
#include "app/ReportedCall.h"

#include <exception>

#include "app/NativeCall.h"

namespace vantrel::app {

void ReportScriptFailure(const std::string& text) {
    try {
        CallActivity("postCatchedException", text);
    } catch (const std::exception&) {
        // The script error that is about to be raised matters more than a failed report.
    }
}

}  // namespace vantrel::app
