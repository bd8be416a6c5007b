// Stand-in for the GameAnalytics package: every call goes to the journal, the flow by its name.
#include "platform/vendor/GameAnalytics.h"

#include "platform/vendor/VendorDetail.h"

namespace vantrel::vendor {
namespace {

// Records each analytics call under one journal name with its arguments, keeping no state between
// calls. Resource events pass their flow through FlowName first, so the journal shows a word
// rather than a number.
constexpr std::string_view kSdk = "gameAnalytics";

std::string_view FlowName(ResourceFlowType flow) {
    switch (flow) {
        case ResourceFlowType::Source:
            return "Source";
        case ResourceFlowType::Sink:
            return "Sink";
        // Leaves the switch for the shared return, which also catches a number cast to the enum
        // without a matching member. With no default case, compilers can warn when a new member is
        // not handled.
        case ResourceFlowType::Undefined:
            break;
    }
    return "Undefined";
}

}  // namespace

void GameAnalytics::Initialize() {
    detail::Call(kSdk, "Initialize");
}

void GameAnalytics::NewDesignEvent(const std::string& eventName) {
    detail::Call(kSdk, "NewDesignEvent", eventName);
}

void GameAnalytics::NewDesignEvent(const std::string& eventName, float eventValue) {
    detail::Call(kSdk, "NewDesignEvent", eventName, eventValue);
}

void GameAnalytics::NewResourceEvent(ResourceFlowType flowType, const std::string& currency,
                                     float amount, const std::string& itemType,
                                     const std::string& itemId) {
    detail::Call(kSdk, "NewResourceEvent", FlowName(flowType), currency, amount, itemType, itemId);
}

}  // namespace vantrel::vendor
