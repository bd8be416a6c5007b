// Which children the containers accept.
#include "anim/ChildRules.h"

#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "platform/engine/Log.h"

namespace vantrel::anim {

// Decides which actions may become children, testing the run-time type with dynamic_cast. The
// repeat rule runs the list rule first and then adds its own test, so null is refused silently and
// each refused container logs one text.
bool AcceptsListChild(IAction* action, std::string_view foreverText) {
    if (action == nullptr) {
        return false;
    }
    if (dynamic_cast<CRepeatForeverContainer*>(action) != nullptr) {
        engine::Log::Error(foreverText);
        return false;
    }
    return true;
}

bool AcceptsRepeatChild(IAction* action, std::string_view foreverText,
                        std::string_view repeatText) {
    if (!AcceptsListChild(action, foreverText)) {
        return false;
    }
    if (dynamic_cast<CRepeatContainer*>(action) != nullptr) {
        engine::Log::Error(repeatText);
        return false;
    }
    return true;
}

}  // namespace vantrel::anim
