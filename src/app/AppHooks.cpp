// The application host's hooks.
#include "app/AppHooks.h"

namespace vantrel {

AppHooks& AppHooks::Current() {
    static AppHooks hooks;
    return hooks;
}

}  // namespace vantrel
