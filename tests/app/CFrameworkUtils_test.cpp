// Paths by platform, the local version, MD5 digests and file lengths.
#include "app/CFrameworkUtils.h"

#include <gtest/gtest.h>

#include "app/AppBindings.h"
#include "platform/lua/LuaState.h"
#include "support/TestHost.h"

namespace vantrel::test {
namespace {

using engine::RuntimePlatform;

// Checks the path, version, digest and length helpers against two inputs: the shared application
// facts, which a test sets directly, and real files. WriteData puts a file under root_/vantrel,
// the same folder the local version is read from, so the tests write there and then call the
// static helpers. Failures are checked twice, as a C++ exception and as the error a script
// receives.
class CFrameworkUtilsTest : public TestHost {};

TEST_F(CFrameworkUtilsTest, PathsFollowThePlatform) {
    auto& facts = engine::Application::facts();
    facts.persistentDataPath = "/p";
    facts.dataPath = "/d";
    struct Case {
        RuntimePlatform platform;
        const char* content;
        const char* debug;
    };
    // Only the content path and the debug path depend on the platform. The desktop debug path is
    // dataPath with text appended, so its ".." parts stay in the result unresolved.
    const Case cases[] = {
        {RuntimePlatform::Android, "jar:file:///d!/assets/", "/p/vantrel/"},
        {RuntimePlatform::IOS, "/d/Raw/", "/p/vantrel/"},
        {RuntimePlatform::Desktop, "/d/StreamingAssets/",
         "/d/../../resource/Android/StreamingAssets/"},
    };
    for (const Case& c : cases) {
        facts.platform = c.platform;
        EXPECT_EQ(app::CFrameworkUtils::ExternalResPath(false), "/p/vantrel/");
        EXPECT_EQ(app::CFrameworkUtils::ExternalResPath(true), c.debug);
        EXPECT_EQ(app::CFrameworkUtils::AppContentPath(), c.content);
        EXPECT_EQ(app::CFrameworkUtils::LuaPath(), "/p/vantrel/lua");
        EXPECT_EQ(app::CFrameworkUtils::GetPlatform(), 12);
    }
}

TEST_F(CFrameworkUtilsTest, LocalVersionDropsLineBreaksAndTrims) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.2.3.4\r\n", "1.2.3.4"},
        {"1.2\n.3.4", "1.2.3.4"},
        {"  1.0.0.1 \t\n", "1.0.0.1"},
        {"", ""},
    };
    for (const auto& [text, version] : cases) {
        // Each pass overwrites the same file, so a version remembered from an earlier call would
        // fail the next case.
        WriteData("version.txt", text);
        EXPECT_EQ(app::CFrameworkUtils::GetLocalVersion(), version) << text;
    }
}

TEST_F(CFrameworkUtilsTest, MissingFilesAreErrors) {
    EXPECT_THROW(app::CFrameworkUtils::GetLocalVersion(), std::runtime_error);
    EXPECT_THROW(app::CFrameworkUtils::LenOfFile((root_ / "absent").string()), std::runtime_error);
    try {
        app::CFrameworkUtils::Md5file((root_ / "absent").string());
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("md5file() fail, error:Could not open file", 0), 0u)
            << e.what();
    }
    // A script gets the same text, with nothing in front.
    lua::LuaState state;
    app::RegisterAppBindings(state);
    // The path goes in as a global, so it needs no escaping inside the Lua source.
    state.SetGlobal("absent", (root_ / "absent").string());
    state.DoString(R"(
        local ok, err = pcall(CFrameworkUtils.Md5file, absent)
        assert(not ok and err:find("md5file() fail, error:Could not open file", 1, true) == 1, err)
    )");
}

TEST_F(CFrameworkUtilsTest, DigestsAgreeAndMatchKnownValues) {
    // A null digest means no known value: the helpers are then only compared with each other. The
    // explicit length 3 keeps the zero byte, which would otherwise end the text after "a".
    const std::pair<std::string, const char*> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"热更新完成", nullptr},
        {std::string("a\0b", 3), nullptr},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(app::CFrameworkUtils::Md5(text), app::CFrameworkUtils::HashToMD5Hex(text));
        EXPECT_EQ(app::CFrameworkUtils::Md5(text).size(), 32u);
        if (digest != nullptr) {
            EXPECT_EQ(app::CFrameworkUtils::Md5(text), digest);
        }
        WriteData("f.bin", text);
        const std::string file = (root_ / "vantrel" / "f.bin").string();
        EXPECT_EQ(app::CFrameworkUtils::Md5file(file), app::CFrameworkUtils::Md5(text));
        // The length is in bytes, not characters.
        EXPECT_EQ(app::CFrameworkUtils::LenOfFile(file), static_cast<std::int64_t>(text.size()));
    }
}

TEST_F(CFrameworkUtilsTest, FileDigestCoversLargeFiles) {
    // Larger than one read chunk, so the digest is fed in several pieces.
    std::string big(200 * 1024 + 7, 'x');
    // With one odd byte, pieces that are hashed in the wrong order or twice can change the digest.
    // The 7 extra bytes leave a short last piece for any chunk size that divides 200 KiB.
    big[100000] = 'y';
    WriteData("big.bin", big);
    EXPECT_EQ(app::CFrameworkUtils::Md5file((root_ / "vantrel" / "big.bin").string()),
              app::CFrameworkUtils::Md5(big));
}

}  // namespace
}  // namespace vantrel::test
