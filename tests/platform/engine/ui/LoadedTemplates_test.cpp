// Templates read again from their files: every live template read from a file builds its later
// copies from the new content; a bad new file changes none of them.
#include "platform/engine/ui/LoadedTemplates.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiTemplate.h"
#include "support/TempDir.h"

namespace vantrel::engine::ui::testing {
namespace {

// Writes small template files, loads them through UiTemplate and checks which loaded templates a
// reload reaches. Screen makes the JSON for a root with one child, so two calls with different
// names give an old and a new content that can be told apart by name. The fixture turns tracking
// on and writes the old content before each test; a test then loads, overwrites the file, calls
// Reload and instantiates again.
std::string Screen(const std::string& rootName, const std::string& child) {
    return R"({"version": 1, "root": {"name": ")" + rootName + R"(", "children": [{"name": ")" +
           child + R"("}]}})";
}

class LoadedTemplatesTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        LoadedTemplates::SetTracking(true);
        dir_.Write("ui/screen.json", Screen("Screen", "Title"));
    }
    void TearDown() override {
        // Tracking is a static setting that outlives the fixture, so it is switched off here to
        // keep it from reaching later tests.
        LoadedTemplates::SetTracking(false);
        UiTest::TearDown();
    }

    // Must stay declared above path_, whose initializer reads it.
    vantrel::test::TempDir dir_{"templates"};
    std::string path_ = (dir_ / "ui/screen.json").string();
};

TEST_F(LoadedTemplatesTest, EveryHeldTemplateBuildsLaterCopiesFromTheNewFile) {
    const auto a = UiTemplate::LoadFromFile(path_);
    // The same file written another way is the same file.
    const auto b = UiTemplate::LoadFromFile((dir_ / "ui/../ui//screen.json").string());
    const auto before = a->Instantiate(nullptr);
    { const auto dropped = UiTemplate::LoadFromFile(path_); }
    dir_.Write("ui/screen.json", Screen("NewScreen", "Banner"));
    // Two are counted, a and b; the one loaded in the inner scope has already been released.
    EXPECT_EQ(LoadedTemplates::Reload(path_), 2U);
    for (const auto& t : {a, b}) {
        const auto copy = t->Instantiate(nullptr);
        EXPECT_EQ(copy->name(), "NewScreen");
        EXPECT_NE(copy->Find("Banner"), nullptr);
    }
    EXPECT_EQ(a->file(), path_) << "keeps the name it was loaded by";
    EXPECT_EQ(before->name(), "Screen") << "copies built before stay as they are";

    // Valid JSON, but the name is a number, so the reload throws and both templates keep the
    // content of the previous reload.
    dir_.Write("ui/screen.json", R"({"version": 1, "root": {"name": 5}})");
    EXPECT_THROW(LoadedTemplates::Reload(path_), TemplateError);
    EXPECT_EQ(a->Instantiate(nullptr)->name(), "NewScreen");
    EXPECT_EQ(b->Instantiate(nullptr)->name(), "NewScreen");
}

TEST_F(LoadedTemplatesTest, OnlyTemplatesReadFromTheFileWhileTrackingFollowIt) {
    const auto parsed = UiTemplate::Parse(Screen("Screen", "Title"), path_, nullptr);
    LoadedTemplates::SetTracking(false);
    const auto untracked = UiTemplate::LoadFromFile(path_);
    LoadedTemplates::SetTracking(true);
    dir_.Write("ui/screen.json", Screen("NewScreen", "Banner"));
    // Both templates are alive, yet neither counts: one was parsed from text and merely given the
    // path, the other was loaded while tracking was off, and turning tracking on again does not
    // pick it up.
    EXPECT_EQ(LoadedTemplates::Reload(path_), 0U);
    EXPECT_EQ(parsed->Instantiate(nullptr)->name(), "Screen");
    EXPECT_EQ(untracked->Instantiate(nullptr)->name(), "Screen");
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
