// The scene as text: paths, components, inactive objects and those below them, destroyed
// objects left out; and `vantrel run --dump-scene FILE`, which writes it after the last frame.
#include "cli/SceneTree.h"

#include <gtest/gtest.h>

#include "RunnerProcess.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WholeFile.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/ScopedEngine.h"
#include "support/TempDir.h"
#include "update/ManifestWriter.h"

namespace vantrel::cli {
namespace {

// The whole text is compared, so the order counts as well: a parent comes before its children, and
// `/Canvas`, created first, before `/Empty`.
TEST(SceneTreeTest, ListsEveryLiveObjectWithItsComponentsAndWhyItIsInactive) {
    const vantrel::test::ScopedEngine fresh;
    auto canvas = engine::SceneObject::CreateUI("Canvas");
    auto panel = engine::SceneObject::CreateUI("Panel", canvas.get());
    panel->AddComponent<engine::ui::Image>();
    auto label = engine::SceneObject::CreateUI("Label", panel.get());
    label->AddComponent<engine::ui::Text>();
    // Only the panel is switched off. The label below it keeps its own active flag, which is why
    // the two lines end differently: `(inactive)` and `(inactive in hierarchy)`.
    panel->SetActive(false);
    // No frame runs between Destroy and the dump, so the text has to leave out an object destroyed
    // just now.
    engine::SceneObject::Create("Gone")->Destroy();
    engine::SceneObject::Create("Empty");
    const std::string tree = SceneTreeText();
    EXPECT_EQ(tree,
              "/Canvas [RectTransform]\n"
              "/Canvas/Panel [RectTransform, Image] (inactive)\n"
              "/Canvas/Panel/Label [RectTransform, Text] (inactive in hierarchy)\n"
              "/Empty [Transform]\n");
}

TEST(SceneTreeTest, TheRunnerDumpsTheSceneAfterTheLastFrame) {
    const vantrel::test::TempDir dir("dump-scene");
    const auto assets = dir / "game/StreamingAssets";
    // The two objects mark the moment of the dump: `Marker` exists from the start and must appear,
    // while `Late` is created on quitting and must not.
    engine::WriteFileAtomically(assets / "lua/framework/luaMain.lua",
                                "luaMain = {}\n"
                                "function luaMain:start() SceneObject.Create('Marker') end\n"
                                "function luaMain:onApplicationQuit() SceneObject.Create('Late') "
                                "end\n");
    update::WriteManifest({assets, "1.0.0.0", std::nullopt, "", ""});
    const auto dump = dir / "scene.txt";
    // `--frames 3` makes the run end by itself, and RunVantrel waits for the exit, so the dump is
    // complete when it is read.
    const test::RunnerOutcome run =
        test::RunVantrel({"run", (dir / "game").string(), "--no-update", "--dev", "--frames", "3",
                          "--fps", "0", "--dump-scene", dump.string()},
                         dir.path().string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string tree = engine::ReadWholeFile(dump);
    // The script never creates `App`; it comes from the host.
    EXPECT_NE(tree.find("/App [Transform, CApp]\n"), std::string::npos) << tree;
    EXPECT_NE(tree.find("/Marker [Transform]\n"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("Late"), std::string::npos) << tree;
}

}  // namespace
}  // namespace vantrel::cli
