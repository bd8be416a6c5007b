// Test fixture for the SDK facades: a fresh host whose scripts hold a recording table, a fresh
// vendor desk, the journal as JSON values and the captured log.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/lua/LuaState.h"
#include "platform/native/JavaSide.h"
#include "platform/native/Journal.h"
#include "platform/vendor/VendorDesk.h"
#include "support/TestHost.h"

namespace vantrel::test {

using Json = nlohmann::json;

class SdkTest : public TestHost {
  protected:
    void SetUp() override {
        vendor::Configure("");
        // Every function of `t` records "name arg1 arg2 ..." (self checked) in `calls`.
        state->DoString(R"lua(
            calls = {}
            t = {}
            for _, name in ipairs({
                "initSDKResult", "loginResult", "payResult", "productListInfoResult",
                "getRestorePurchaseResult", "gameSaveData", "logout", "showInterstitialAdSuccess",
                "onInterstitialAdClose", "numberOfVideosWatched", "showADResult", "onMessage"}) do
                t[name] = function(self, ...)
                    local parts = { name }
                    if self ~= t then parts[1] = name .. "(bad self)" end
                    for i = 1, select("#", ...) do parts[#parts + 1] = tostring((select(i, ...))) end
                    calls[#calls + 1] = table.concat(parts, " ")
                end
            end)lua");
        table = state->GetTable("t");
        ResetStatics();
    }

    void TearDown() override {
        ResetStatics();
        vendor::Configure("");
        table.Reset();
        TestHost::TearDown();
    }

    /// Puts the static state of the facade under test back to its start-up values.
    virtual void ResetStatics() {}

    /// The script calls recorded so far, then forgotten.
    std::vector<std::string> TakeCalls() {
        std::vector<std::string> out = ScriptStrings("calls");
        state->DoString("calls = {}");
        return out;
    }

    /// The journal lines of one type ("vendor", "java-call"), as JSON values.
    static std::vector<Json> Journal(const std::string& type) {
        std::vector<Json> out;
        for (const std::string& line : native::Journal::Shared().lines()) {
            Json value = Json::parse(line);
            if (value["type"] == type) {
                out.push_back(std::move(value));
            }
        }
        return out;
    }

    /// "sdk.call" of every vendor call, in order.
    static std::vector<std::string> VendorCalls() {
        std::vector<std::string> out;
        for (const Json& line : Journal("vendor")) {
            out.push_back(line["sdk"].get<std::string>() + "." + line["call"].get<std::string>());
        }
        return out;
    }

    /// "method(arg)" of every Java call ("method" when it had no argument), in order.
    static std::vector<std::string> JavaCalls() {
        std::vector<std::string> out;
        for (const Json& line : Journal("java-call")) {
            std::string call = line["method"];
            if (!line["arg"].is_null()) {
                // Appended piece by piece: `"(" + std::string` trips a false -Wrestrict of
                // GCC 12 at -O3.
                call += '(';
                call += line["arg"].get<std::string>();
                call += ')';
            }
            out.push_back(call);
        }
        return out;
    }

    lua::LuaState* state = &StartScripts();
    engine::LogCapture log;
    lua::LuaTable table;
};

}  // namespace vantrel::test
