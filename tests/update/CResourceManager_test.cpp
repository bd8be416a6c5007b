// The resource manager driven from scripts: file loads into a CLoadInfo record and asset bundle
// loads, each ending in one call of the script function.
#include "update/CResourceManager.h"

#include <gtest/gtest.h>
#include <zip.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WholeFile.h"
#include "platform/lua/EngineBindings.h"
#include "platform/lua/LuaState.h"
#include "support/ApiDefinitions.h"
#include "support/TempDir.h"
#include "support/TestHost.h"
#include "update/UpdateBindings.h"

namespace vantrel::update {
namespace {

// Members are initialised in declaration order before SetUp runs, so the script state already
// exists when the resource manager starts, and DIR is set before a test runs its first chunk.
class ResourceManagerTest : public test::TestHost {
  protected:
    void SetUp() override {
        host_.appHooks().startResources();
        lua_.SetGlobal("DIR", dir_.path().string());
    }
    /// @brief A script expression's value in Lua's text form.
    std::string Lua(const std::string& expr) {
        // The value passes through the global probe as text, so numbers and booleans are compared
        // as "2" or "true". A global that a callback never set reads as "nil" and fails the
        // comparison instead of raising an error.
        lua_.DoString("probe = tostring(" + expr + ")");
        return lua_.GetGlobal("probe").AsString();
    }

    vantrel::test::TempDir dir_{"res"};
    lua::LuaState& lua_ = StartScripts();
    engine::LogCapture log_;
};

TEST_F(ResourceManagerTest, InitMakesOnePersistentManager) {
    const auto object = engine::SceneObject::FindByName("CResourceManager");
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->survivesSceneChange());
    // The static pointer and the component on the named object must be the same instance; the
    // script then reaches that object through its own binding.
    EXPECT_EQ(CResourceManager::inst, object->GetComponent<CResourceManager>());
    lua_.DoString("managerObject = CResourceManager.inst.sceneObject.name");
    EXPECT_EQ(lua_.GetGlobal("managerObject").AsString(), "CResourceManager");
}

TEST_F(ResourceManagerTest, ImageLoadsFillTheRecordAndCallBackWithTheTableFirst) {
    // The explicit length keeps the zero byte: 3 + 1 + 4 = 8 bytes. Without it the string would
    // end after "PNG", and the size check below could not show that binary data arrives whole.
    engine::WriteFileAtomically(dir_ / "a.png", std::string("PNG\0data", 8));
    lua_.DoString(R"(
        owner = {}
        calls = 0
        info = CLoadInfo.new()
        info.filePath = "file://" .. DIR .. "/a.png"
        CResourceManager.LoadLocalImage(info, function(self, i)
            calls = calls + 1
            same = (self == owner) and (i == info)
            size = #i.bytes
        end, owner)
        -- a second load of the same record in the same frame also calls back
        CResourceManager.LoadLocalImage(info, function(i) calls = calls + 1 end)
        -- without a function the record is only filled
        quiet = CLoadInfo.new()
        quiet.filePath = info.filePath
        CResourceManager.LoadLocalImage(quiet, nil)
    )");
    // The checks wait until frames have run. The expected two calls come from one callback per
    // load of info; the load without a function adds none.
    Frames(3);
    EXPECT_EQ(Lua("calls"), "2");
    EXPECT_EQ(Lua("same"), "true");
    EXPECT_EQ(Lua("size"), "8");
    lua_.DoString("quietSize = #quiet.bytes; quietError = quiet.isError");
    EXPECT_EQ(Lua("quietSize"), "8");
    EXPECT_EQ(Lua("quietError"), "false");
}

TEST_F(ResourceManagerTest, FailedImageLoadLogsAndStillCallsBack) {
    // bytes is filled beforehand so that a failed load that cleared or replaced it would show up
    // in kept.
    lua_.DoString(R"(
        info = CLoadInfo.new()
        info.filePath = "file://" .. DIR .. "/missing.png"
        info.bytes = "kept"
        CResourceManager.LoadLocalImage(info, function(i) failed = i.isError; kept = i.bytes end)
    )");
    Frames(3);
    EXPECT_EQ(Lua("failed"), "true");
    EXPECT_EQ(Lua("kept"), "kept");
    EXPECT_TRUE(log_.Has("[error] Pelko file://" + dir_.path().string() + "/missing.png"));
    EXPECT_TRUE(log_.Contains("[error] Pelko Load local image error : "));
}

TEST_F(ResourceManagerTest, BundleLoadHandsTheFinishedRequestToTheScript) {
    zip_t* archive = zip_open((dir_ / "ui.bundle").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    static const char kAsset[] = "icon";
    // The final 0 leaves the buffer with the caller, so it must stay valid until zip_close writes
    // the archive; static storage ensures that. Length 4 drops the terminating zero, so the script
    // reads exactly "icon".
    zip_file_add(archive, "icons/coin.png", zip_source_buffer(archive, kAsset, 4, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    lua_.DoString(R"(
        CResourceManager.LoadResByAsync(DIR .. "/ui.bundle", function(self, req)
            asset = req.assetBundle:LoadAsset("icons/coin.png")
            fromTable = self.tag
        end, {tag = "t"})
        CResourceManager.LoadResByAsync(DIR .. "/none.bundle", function(req)
            missing = req.isDone and req.assetBundle == nil
        end)
    )");
    Frames(3);
    EXPECT_EQ(Lua("asset"), "icon");
    EXPECT_EQ(Lua("fromTable"), "t");
    EXPECT_EQ(Lua("missing"), "true");
    // Unlike LoadLocalImage, which accepts nil, a bundle load without a function raises a script
    // error.
    EXPECT_THROW(lua_.DoString(R"(CResourceManager.LoadResByAsync(DIR .. "/ui.bundle", nil))"),
                 lua::ScriptError);
}

// Needs no host or running manager: registering the bindings in a bare state is enough for the
// comparison.
TEST(UpdateBindingsTest, DefinitionFileIsUpToDate) {
    lua::LuaState state;
    lua::RegisterEngineBindings(state);
    RegisterUpdateBindings(state);
    test::ExpectDefinitionFileUpToDate(state, "update");
}

}  // namespace
}  // namespace vantrel::update
