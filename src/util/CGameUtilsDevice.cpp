// Device and network facts, time, and the native calls of CGameUtils.
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <chrono>
#include <cstring>
#include <memory>

#include "app/AppConst.h"
#include "platform/engine/Application.h"
#include "platform/engine/RunTape.h"
#include "platform/native/Journal.h"
#include "util/CGameUtils.h"

namespace vantrel::util {
namespace {

// Answers device, network and time questions from three sources: Java methods reached through the
// two CallNativeFunction wrappers, the engine's Application facts, and the operating system's
// interface list and clock. Nothing is cached here, so each call asks its source again.
constexpr const char* kDeviceUtilsClass = "com.example.zorandroidutils.ZorAndroidUtils";

}  // namespace

std::string CGameUtils::DeviceID() {
    return CallNativeFunction2(app::AppConst::NativeActivity, "NativeGetUUID", std::nullopt);
}

std::string CGameUtils::GetIPhoneNotchScreenHeight() {
    return CallNativeFunction2(app::AppConst::NativeActivity, "getIPhoneNotchScreenHeight",
                               std::nullopt);
}

void CGameUtils::NativeShake(int t) {
    CallNativeFunction(kDeviceUtilsClass, "SetVibrator", std::to_string(t));
}

void CGameUtils::OpenURL(const std::string& address) {
    engine::Application::OpenURL(address);
    // Written after the URL is handed over, so no line appears if opening throws. Quote has to
    // supply the quotation marks, as the text around it adds none.
    native::Journal::Shared().WriteLine(R"({"type":"open-url","url":)" +
                                        native::Journal::Quote(address) + "}");
}

bool CGameUtils::IsWifi() {
    return engine::Application::facts().reachability ==
           engine::NetworkReachability::ViaLocalAreaNetwork;
}

bool CGameUtils::NetAvailable() {
    // Tests for anything but NotReachable, so it also holds whenever IsWifi does.
    return engine::Application::facts().reachability != engine::NetworkReachability::NotReachable;
}

int CGameUtils::GetSystemLanguage() {
    return static_cast<int>(engine::Application::facts().systemLanguage);
}

std::string CGameUtils::getPlatform() {
    return "ANDROID";
}

std::string CGameUtils::GetClientIP() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return "";
    }
    // getifaddrs allocates the list; the owner frees it on return, also when assigning the text
    // throws.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(list, &freeifaddrs);
    std::string last;
    for (const ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        // An interface can come without an address, so the null test must stay ahead of the family
        // test.
        if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_INET) {
            continue;
        }
        sockaddr_in address{};
        // Copied instead of read through a cast pointer, which keeps clear of alignment and
        // aliasing rules.
        std::memcpy(&address, it->ifa_addr, sizeof address);
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &address.sin_addr, text, sizeof text) != nullptr) {
            last = text;
        }
    }
    return last;
}

std::int32_t CGameUtils::GetTimeStamp() {
    // A wall clock: a recorded run keeps the reading, its replay gives it back.
    return static_cast<std::int32_t>(engine::RunTape::Reading(engine::TapeChannel::Clock, [] {
        const auto since = std::chrono::system_clock::now().time_since_epoch();
        return static_cast<double>(std::chrono::duration_cast<std::chrono::seconds>(since).count());
    }));
}

}  // namespace vantrel::util
