// The tracking consent bridge of this platform.
#include "sdk/IIdfaBridge.h"

namespace vantrel::sdk {

IIdfaBridge& IdfaBridge::Instance() {
    static IdfaBridge bridge;
    return bridge;
}

}  // namespace vantrel::sdk
