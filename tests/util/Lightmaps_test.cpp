// Lightmap restoration on instantiated templates: replacing and merging the scene's lightmap
// set, renderer remapping, and stored data that does not fit.
#include "platform/engine/Lightmaps.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "support/TestHost.h"
#include "util/CTemplateLightmapData.h"
#include "util/ReloadingShader.h"
#include "util/TemplateLightmapData.h"

namespace vantrel::util {
namespace {

using engine::LightmapSettings;
using engine::MeshRenderer;
using engine::SceneObject;
using engine::Texture2D;

// Builds small templates with stored lightmap records, clones and activates them, and checks the
// scene's global lightmap set and the copies' renderers. Activation is the step that applies the
// records: TemplateLightmapData merges its textures into the set and shifts the indices, while
// CTemplateLightmapData replaces the set and keeps the indices as stored. The tests share the
// static LightmapSettings, so those that depend on earlier content first set it themselves. Saving
// in the other direction, from scene to records, and the remapping of a particle system reference
// in a clone are covered as well.
class LightmapsTest : public test::TestHost {
  protected:
    /// An inactive template with two lightmapped renderers using its textures 0 and 1.
    template <class Data>
    std::shared_ptr<SceneObject> MakeTemplate(std::shared_ptr<Data>& data) {
        auto piece = SceneObject::Create("piece");
        // The template has to be inactive before its data is added and filled, so that nothing is
        // applied to the template itself. The clone starts inactive too and is switched on in
        // Instantiate.
        piece->SetActive(false);
        auto child = SceneObject::Create("child");
        child->SetParent(piece.get());
        auto first = piece->AddComponent<MeshRenderer>();
        auto second = child->AddComponent<MeshRenderer>();
        data = piece->AddComponent<Data>();
        // The second value is an index into the template's own textures, not into the scene's set.
        // The four numbers are scale x, scale y, offset x and offset y.
        typename Data::RendererInfo a{first, 0, {1, 1, 0, 0}};
        typename Data::RendererInfo b{second, 1, {0.5f, 0.5f, 0.5f, 0}};
        // The two data classes name their fields differently, so the branch must be chosen at
        // compile time. The replacing class is given no direction textures.
        if constexpr (std::is_same_v<Data, TemplateLightmapData>) {
            data->m_RendererInfo = {a, b};
            data->m_Lightmaps = {texA, texB};
            data->m_Lightmaps2 = {dirA, dirB};
        } else {
            data->mRendererInfoList = {a, b};
            data->lightmapTexs = {texA, texB};
        }
        return piece;
    }
    static std::shared_ptr<SceneObject> Instantiate(const SceneObject& piece) {
        auto copy = piece.Clone();
        copy->SetActive(true);
        return copy;
    }
    // Returns the root's index first, then that of its first child. Both must have a MeshRenderer,
    // because the pointers are not checked.
    static std::vector<int> Indices(const SceneObject& copy) {
        return {copy.GetComponent<MeshRenderer>()->lightmapIndex, copy.transform()
                                                                      .GetChild(0)
                                                                      ->sceneObject()
                                                                      .GetComponent<MeshRenderer>()
                                                                      ->lightmapIndex};
    }
    static std::shared_ptr<Texture2D> Tex() { return std::make_shared<Texture2D>(2, 2); }

    // The textures have the same size, so the tests tell them apart by pointer identity, not by
    // content.
    std::shared_ptr<Texture2D> texA = Tex(), texB = Tex(), dirA = Tex(), dirB = Tex();
    engine::LogCapture log;
};

TEST_F(LightmapsTest, MergingAddsATemplatesLightmapsOnce) {
    auto other = Tex();
    // One entry is already in place, so the template's textures land at 1 and 2, and the stored
    // indices 0 and 1 each move up by one.
    LightmapSettings::SetLightmaps({{other, nullptr}});
    std::shared_ptr<TemplateLightmapData> data;
    auto piece = MakeTemplate(data);

    auto first = Instantiate(*piece);
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 3u);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapColor, texA);
    EXPECT_EQ(LightmapSettings::lightmaps()[2].lightmapDir, dirB);
    EXPECT_EQ(Indices(*first), (std::vector<int>{1, 2}));
    const auto scaleOffset = first->transform()
                                 .GetChild(0)
                                 ->sceneObject()
                                 .GetComponent<MeshRenderer>()
                                 ->lightmapScaleOffset;
    EXPECT_EQ(scaleOffset, (engine::Vector4{0.5f, 0.5f, 0.5f, 0}));
    // The template's own renderers are untouched.
    EXPECT_EQ(piece->GetComponent<MeshRenderer>()->lightmapIndex, -1);

    // The second copy finds both textures already in the set, so the set stays at three entries
    // and the indices match the first copy's.
    auto second = Instantiate(*piece);
    EXPECT_EQ(LightmapSettings::lightmaps().size(), 3u);
    EXPECT_EQ(Indices(*second), (std::vector<int>{1, 2}));
}

TEST_F(LightmapsTest, MergingReusesTheEntryThatHoldsATexture) {
    // texB already sits at index 1 and texA is missing. texA is appended at 2, so stored indices 0
    // and 1 become 2 and 1: each record is mapped by its texture, not by a fixed shift.
    LightmapSettings::SetLightmaps({{Tex(), nullptr}, {texB, dirB}});
    std::shared_ptr<TemplateLightmapData> data;
    auto copy = Instantiate(*MakeTemplate(data));
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 3u);
    EXPECT_EQ(LightmapSettings::lightmaps()[2].lightmapColor, texA);
    EXPECT_EQ(Indices(*copy), (std::vector<int>{2, 1}));
}

TEST_F(LightmapsTest, ReplacingSetsTheTemplatesLightmapsAsTheScenesWholeSet) {
    LightmapSettings::SetLightmapsMode(engine::LightmapsMode::CombinedDirectional);
    // Three old entries tell replacing from merging: replacing leaves the template's two, merging
    // would give five.
    LightmapSettings::SetLightmaps({{Tex(), nullptr}, {Tex(), nullptr}, {Tex(), nullptr}});
    auto earlier = SceneObject::Create("earlier")->AddComponent<MeshRenderer>();
    earlier->lightmapIndex = 2;
    std::shared_ptr<CTemplateLightmapData> data;
    auto copy = Instantiate(*MakeTemplate(data));
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, texA);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapDir, nullptr);
    // The scene was set to the directional mode above; loading a set without direction textures
    // switches it back.
    EXPECT_EQ(LightmapSettings::lightmapsMode(), engine::LightmapsMode::NonDirectional);
    EXPECT_EQ(Indices(*copy), (std::vector<int>{0, 1}));
    // Renderers outside the copy are not remapped, so this one keeps index 2 although the new set
    // ends at 1.
    EXPECT_EQ(earlier->lightmapIndex, 2);
}

TEST_F(LightmapsTest, NoRecordsLeaveTheScenesLightmapsAlone) {
    const auto kept = Tex();
    LightmapSettings::SetLightmaps({{kept, nullptr}});
    std::shared_ptr<CTemplateLightmapData> replace;
    auto piece = MakeTemplate(replace);
    // The textures stay in the template and just the records go, which shows that an empty record
    // list alone stops the whole step, for the replacing and the merging class alike.
    replace->mRendererInfoList.clear();
    Instantiate(*piece);
    std::shared_ptr<TemplateLightmapData> merge;
    auto other = MakeTemplate(merge);
    merge->m_RendererInfo.clear();
    Instantiate(*other);
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 1u);
    EXPECT_EQ(LightmapSettings::lightmaps()[0].lightmapColor, kept);
}

TEST_F(LightmapsTest, SavingCapturesLightmappedRenderersAndTheScenesTextures) {
    auto root = SceneObject::Create("root");
    auto lit = root->AddComponent<MeshRenderer>();
    // Index 3 lies past the two scene textures set below, yet it is saved as it stands: saving
    // does not check the range.
    lit->lightmapIndex = 3;
    lit->lightmapScaleOffset = {2, 2, 0.1f, 0.2f};
    auto unlit = SceneObject::Create("unlit");
    unlit->SetParent(root.get());
    unlit->AddComponent<MeshRenderer>();
    auto hidden = SceneObject::Create("hidden");
    hidden->SetParent(root.get());
    // This renderer has a valid index, but its object is inactive, so saving passes over it. The
    // unlit one is passed over because it has no lightmap index.
    hidden->SetActive(false);
    hidden->AddComponent<MeshRenderer>()->lightmapIndex = 1;
    LightmapSettings::SetLightmaps({{texA, dirA}, {texB, nullptr}});
    auto data = root->AddComponent<CTemplateLightmapData>();
    data->SaveLightmap();
    ASSERT_EQ(data->mRendererInfoList.size(), 1u);
    EXPECT_EQ(data->mRendererInfoList[0].renderer, lit);
    EXPECT_EQ(data->mRendererInfoList[0].lightmapIndex, 3);
    // The colour textures are stored in the scene's order, so saved indices keep their meaning;
    // the direction texture dirA is not part of this list.
    EXPECT_EQ(data->lightmapTexs, (std::vector<std::shared_ptr<Texture2D>>{texA, texB}));
}

TEST_F(LightmapsTest, StoredDataThatDoesNotFitIsSkipped) {
    std::shared_ptr<TemplateLightmapData> data;
    auto piece = MakeTemplate(data);
    // The template has two textures, so index 7 fits neither: that renderer keeps its -1, a
    // message is logged and the first record is still applied.
    data->m_RendererInfo[1].lightmapIndex = 7;
    // Direction textures pair with colour textures by position. With dirB removed, the second
    // entry gets a null direction and its colour texture is still added.
    data->m_Lightmaps2.pop_back();
    auto copy = Instantiate(*piece);
    EXPECT_EQ(Indices(*copy), (std::vector<int>{0, -1}));
    ASSERT_EQ(LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(LightmapSettings::lightmaps()[1].lightmapDir, nullptr);
    EXPECT_TRUE(
        log.Contains("TemplateLightmapData: lightmap index 7 names no lightmap of the template"));
}

TEST_F(LightmapsTest, ShaderMarkersKeepTheirParticleSystemInTheCopy) {
    auto piece = SceneObject::Create("piece");
    auto system = piece->AddComponent<engine::ParticleSystem>();
    auto marker = piece->AddComponent<CUIReloadingShader>();
    // The reference points into the template; cloning has to redirect it to the copy's own
    // particle system, or the copy would act on the template's.
    marker->ps = system;
    auto copy = piece->Clone();
    EXPECT_EQ(copy->GetComponent<CUIReloadingShader>()->ps,
              copy->GetComponent<engine::ParticleSystem>());
}

}  // namespace
}  // namespace vantrel::util
