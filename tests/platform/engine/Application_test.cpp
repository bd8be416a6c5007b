// Device and application facts: the runner's names for platforms, languages and reachability,
// opened URLs and the quit request.
#include "platform/engine/Application.h"

#include "EngineFixture.h"

namespace vantrel::engine::testing {
namespace {

using ApplicationTest = EngineTest;

TEST_F(ApplicationTest, NamesParseToTheirValues) {
    EXPECT_EQ(ParseRuntimePlatform("android"), RuntimePlatform::Android);
    EXPECT_EQ(ParseRuntimePlatform("IOS"), RuntimePlatform::IOS);
    EXPECT_EQ(ParseRuntimePlatform("windows"), std::nullopt);
    EXPECT_EQ(ParseNetworkReachability("carrier"), NetworkReachability::ViaCarrier);
    EXPECT_EQ(ParseNetworkReachability("none"), NetworkReachability::NotReachable);
    // The three Chinese variants are told apart, and each name maps back to itself.
    for (const auto lang :
         {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified,
          SystemLanguage::ChineseTraditional, SystemLanguage::English, SystemLanguage::Indonesian,
          SystemLanguage::Japanese, SystemLanguage::Korean, SystemLanguage::Spanish}) {
        EXPECT_EQ(ParseSystemLanguage(SystemLanguageName(lang)), lang);
    }
    EXPECT_EQ(ParseSystemLanguage("chinesesimplified"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(ParseSystemLanguage("Klingon"), std::nullopt);
}

TEST_F(ApplicationTest, OpenUrlIsLoggedAndQuitIsRecorded) {
    Application::OpenURL("https://example.com/store");
    EXPECT_TRUE(log.Has("[info] open URL: https://example.com/store"));
    EXPECT_EQ(Application::openedUrls().size(), 1u);
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    Application::facts().platform = RuntimePlatform::Android;
    Engine::Instance().Reset();
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_EQ(Application::facts().platform, RuntimePlatform::Desktop);
}

}  // namespace
}  // namespace vantrel::engine::testing
