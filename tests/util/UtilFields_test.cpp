// The utilities' components as registered types: templates carry their fields (renderer records
// by path, lightmap textures by asset), written back the same way, and scripts add them by name
// and misuse them (wrong kinds, destroyed objects, twice) without reaching the host.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>

#include "UtilFixture.h"
#include "platform/engine/Lightmaps.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/ui/UiTemplate.h"
#include "util/CAnimationEvent.h"
#include "util/CTemplateLightmapData.h"
#include "util/TemplateLightmapData.h"
#include "util/UtilBindings.h"

namespace vantrel::util {
namespace {

// Takes the components through two routes, JSON templates and Lua scripts, and checks the fields
// that arrive. A template is parsed, instantiated, possibly run for a frame, then written and
// parsed again, so references stored as paths or asset names have to survive the round trip.
// Scripts add the same components by name, fill their fields and call their methods, first
// correctly and then with wrong values or after destruction. Objects held in Lua globals carry
// over from one chunk to the next within a test, so the order of the chunks matters.
class UtilFieldsTest : public test::UtilFixture {
  protected:
    // Holds plain pointers and owns nothing; the cases use string literals, which outlive the
    // call.
    struct ErrorCase {
        const char* code;
        const char* message;
    };
    /// Each chunk raises an error containing its message.
    void ExpectErrors(std::initializer_list<ErrorCase> cases) {
        for (const ErrorCase& c : cases) {
            // The message is matched as a part of the error. A chunk that raises nothing yields
            // "", in which no non-empty message is found, so the check fails. On failure the chunk
            // runs a second time to print its error, so its side effects may happen twice.
            EXPECT_NE(ErrorOf(c.code).find(c.message), std::string::npos)
                << c.code << "\n  got: " << ErrorOf(c.code);
        }
    }
};

// The records stand before the MeshRenderer and the child they refer to, so paths can be resolved
// only once the objects and components exist. "Rock" is a child, "." is the object itself and
// "Nowhere" matches nothing.
constexpr const char* kPiece = R"({"version": 1, "root": {"name": "Piece",
    "components": [{"component": "TemplateLightmapData",
        "m_RendererInfo": [{"renderer": "Rock", "lightmapIndex": 0, "scaleX": 0.5},
                           {"renderer": ".", "lightmapIndex": 0},
                           {"renderer": "Nowhere", "lightmapIndex": 0}]},
        {"component": "MeshRenderer"}, {"component": "CAnimationEvent"}],
    "children": [{"name": "Rock", "components": [{"component": "MeshRenderer"}]},
                 {"name": "eff", "active": false}]}})";

TEST_F(UtilFieldsTest, TemplatesCarryRendererRecordsByPathAndWriteThemBack) {
    const auto piece =
        engine::ui::UiTemplate::Parse(kPiece, "piece.json", nullptr)->Instantiate(nullptr);
    const auto data = piece->GetComponent<TemplateLightmapData>();
    ASSERT_EQ(data->m_RendererInfo.size(), 3u);
    EXPECT_EQ(data->m_RendererInfo[0].renderer,
              piece->Find("Rock")->GetComponent<engine::Renderer>());
    // The record gives just scaleX, so the other parts take their defaults: scale y is 1 and both
    // offsets are 0.
    EXPECT_EQ(data->m_RendererInfo[0].lightmapOffsetScale, (engine::Vector4{0.5f, 1, 0, 0}));
    EXPECT_EQ(data->m_RendererInfo[1].renderer, piece->GetComponent<engine::Renderer>());
    // A path that matches no object leaves a null renderer and keeps the record, so the list still
    // has three entries.
    EXPECT_EQ(data->m_RendererInfo[2].renderer, nullptr);
    // Started: the animation event found its effect child.
    engine::Engine::Instance().RunFrame();
    EXPECT_EQ(piece->GetComponent<CAnimationEvent>()->effect(), piece->Find("eff"));

    const std::string written = engine::ui::UiTemplate::Write(*piece);
    EXPECT_NE(written.find(R"("renderer": "Rock")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("renderer": ".")"), std::string::npos) << written;
    // The unresolved record is written with an empty path: the field holds a null pointer by now,
    // and the name "Nowhere" is lost.
    EXPECT_NE(written.find(R"("renderer": "")"), std::string::npos) << written;
    // The template never set this field. It was filled when the component started, so writing
    // after a frame stores the found child.
    EXPECT_NE(written.find(R"("obj": "eff")"), std::string::npos) << written;
    const auto again =
        engine::ui::UiTemplate::Parse(written, "again.json", nullptr)->Instantiate(nullptr);
    // The path has to resolve inside the new tree, hence the comparison with its own child and not
    // with the first piece's.
    EXPECT_EQ(again->GetComponent<TemplateLightmapData>()->m_RendererInfo[0].renderer,
              again->Find("Rock")->GetComponent<engine::Renderer>());
}

TEST_F(UtilFieldsTest, LightmapTexturesComeFromImageAssetsOncePerLoad) {
    engine::Texture2D image(2, 2);
    const auto png = image.EncodeToPNG();
    // The temporary stream closes at the end of the statement, so the image is complete on disk
    // before the template is loaded.
    std::ofstream(dir_ / "lm.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    std::ofstream(dir_ / "room.json") << R"({"version": 1, "root": {"name": "Room",
        "components": [{"component": "CTemplateLightmapData", "lightmapTexs": ["lm.png", null]},
                       {"component": "TemplateLightmapData", "m_Lightmaps": ["lm.png"]}]}})";
    const auto templ = engine::ui::UiTemplate::LoadFromFile((dir_ / "room.json").string());
    const auto room = templ->Instantiate(nullptr);
    // This is a reference into the component, so the room must stay alive while it is used.
    const auto& textures = room->GetComponent<CTemplateLightmapData>()->lightmapTexs;
    ASSERT_EQ(textures.size(), 2u);
    // A null entry keeps its place in the list, so the lightmap indices after it would not shift.
    EXPECT_EQ(textures[1], nullptr);
    // Both components name the same asset and get the same texture object, as does a second
    // instance of the template below. Merging finds textures by identity, so separate copies would
    // be added twice.
    EXPECT_EQ(textures[0], room->GetComponent<TemplateLightmapData>()->m_Lightmaps[0]);
    EXPECT_EQ(templ->Instantiate(nullptr)->GetComponent<CTemplateLightmapData>()->lightmapTexs[0],
              textures[0]);
    // The comma is part of the search text, so it matches the list where another entry follows,
    // not the one-entry list.
    EXPECT_NE(engine::ui::UiTemplate::Write(*room).find(R"("lm.png",)"), std::string::npos);
}

TEST_F(UtilFieldsTest, TemplateMistakesNameTheField) {
    // The cases are a plain string in place of a list, an image that cannot be found, a number in
    // place of a path, and a path to an existing object that lacks the needed component.
    const struct {
        const char* components;
        const char* error;
    } cases[] = {
        {R"({"component": "TemplateLightmapData", "m_Lightmaps": "lm.png"})",
         R"(field "m_Lightmaps": expected an array of asset names)"},
        {R"({"component": "TemplateLightmapData", "m_Lightmaps": ["lm.png"]})",
         R"(no image "lm.png")"},
        {R"({"component": "CTemplateLightmapData", "mRendererInfoList": [{"renderer": 3}]})",
         R"("mRendererInfoList".renderer: expected a string)"},
        {R"({"component": "CUIReloadingShader", "ps": "."})", "no ParticleSystem on \".\""},
    };
    for (const auto& c : cases) {
        const std::string json =
            std::string(R"({"version": 1, "root": {"name": "R", "components": [)") + c.components +
            "]}}";
        try {
            // Parsing alone must raise the error; no instance is made. Reaching the next line
            // means the mistake was accepted, and an exception of another type is not caught here
            // and also fails the test.
            engine::ui::UiTemplate::Parse(json, "t.json", nullptr);
            ADD_FAILURE() << c.components << " loaded";
        } catch (const engine::ui::TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

TEST_F(UtilFieldsTest, ScriptsAddTheComponentsAndMisuseRaises) {
    // No textures are stored, so index 5 fits nothing. Apply skips the record, while LoadLightmap
    // copies the index unchecked; the final 5 therefore comes from the replacing component, and
    // the set stays empty. Variables without "local" are globals that the later chunks rely on.
    Run(R"lua(
        plain = SceneObject.Create("Plain")
        fx = SceneObject.Create("fx", plain)
        ev = plain:AddComponent("CAnimationEvent")
        ev.obj = fx
        assert(ev.obj == fx)
        ev:AnimationEventCallBack("eff")
        ev:AnimationEventCallBack("eff")
        assert(fx.activeSelf)
        merging = plain:AddComponent("TemplateLightmapData")
        replacing = plain:AddComponent("CTemplateLightmapData")
        plain:AddComponent("ReloadingShader")
        renderer = plain:AddComponent("MeshRenderer")
        local info = LightmapRendererInfo.new()
        info.renderer, info.lightmapIndex, info.lightmapOffsetScale = renderer, 5, {1, 1, 0, 0}
        merging.m_RendererInfo = {info}
        -- An index past the textures is logged and skipped, twice over.
        merging:Apply()
        merging:Apply()
        replacing.mRendererInfoList = {info}
        replacing:LoadLightmap()
        replacing:LoadLightmap()
        assert(renderer.lightmapIndex == 5 and LightmapSettings.count == 0)
        fx:Destroy()
    )lua");
    // Most of these messages are just the field's name, so a script author can see which
    // assignment was refused. The vector case fails because it has two numbers where four are
    // needed.
    ExpectErrors({
        {"plain:AddComponent('CUIReloadingShader')", "UI components go on UI objects"},
        {"ev.obj = 5", "obj"},
        {"LightmapRendererInfo.new().lightmapOffsetScale = {1, 2}", "lightmapOffsetScale"},
        {"merging.m_Lightmaps = {renderer}", "m_Lightmaps"},
        {"merging.m_RendererInfo = 'all'", "m_RendererInfo"},
        {"replacing.lightmapTexs = 3", "lightmapTexs"},
    });
    // The effect object was destroyed: the event does nothing, the field reads nil.
    Run(R"lua(
        ev:AnimationEventCallBack("eff")
        assert(ev.obj == nil)
        plain:Destroy()
    )lua");
    // Calling a method or reading a field of a destroyed component raises, unlike a field of a
    // living component whose target is gone, which reads nil. No frame runs in between, so
    // destruction is visible to scripts at once.
    ExpectErrors({
        {"ev:AnimationEventCallBack('eff')", "CAnimationEvent was destroyed"},
        {"merging:Apply()", "TemplateLightmapData was destroyed"},
        {"return replacing.mRendererInfoList", "was destroyed"},
    });
}

}  // namespace
}  // namespace vantrel::util
