// Test fixture for the vendor stand-ins: a fresh desk and the journal as JSON values.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/native/Journal.h"
#include "platform/vendor/VendorDesk.h"

namespace vantrel::vendor::test {

using Json = nlohmann::json;

class VendorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Configure("");
        native::Journal::Shared().Clear();
    }
    void TearDown() override { Configure(""); }

    /// Every journal line written since SetUp, parsed.
    std::vector<Json> Journal() const {
        std::vector<Json> lines;
        for (const std::string& line : native::Journal::Shared().lines()) {
            lines.push_back(Json::parse(line));
        }
        return lines;
    }

    /// The calls recorded for `sdk`, as "call" names in order.
    std::vector<std::string> Calls(const std::string& sdk) const {
        std::vector<std::string> calls;
        for (const Json& line : Journal()) {
            if (line["sdk"] == sdk) {
                calls.push_back(line["call"]);
            }
        }
        return calls;
    }
};

}  // namespace vantrel::vendor::test
