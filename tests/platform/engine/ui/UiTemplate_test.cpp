// Templates: a round trip with references and sprites, copies that refer into themselves, scene
// components and layers, loading from an asset bundle, and bad files that name the file and the
// object.
#include "platform/engine/ui/UiTemplate.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "UiFixture.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/ImageFixtures.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/ui/ToggleGroup.h"
#include "platform/engine/ui/UiAssets.h"
#include "support/TempDir.h"
#include "support/ZipFile.h"

namespace vantrel::engine::ui::testing {
namespace {

// Turns JSON templates into live scene objects and back, and checks that bad input ends in a
// TemplateError whose text says where the fault lies. The fixture puts a small image and this
// document into a temporary directory; the tests load from there, from a string or from a bundle,
// then look at the copies Instantiate() makes. The document serves both the copy test and the
// bundle test. Object paths in it count from the root, with "." for the root itself, so "A/Check"
// means the same object in whichever component it is written.
constexpr const char* kScreen = R"({
  "version": 1,
  "root": {
    "name": "Screen",
    "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [
      {"component": "Image", "sprite": {"asset": "panel.png", "border": [1, 1, 1, 1]},
       "type": "Sliced", "color": "#FF000080"},
      {"component": "ToggleGroup"}
    ],
    "children": [
      {"name": "A", "components": [{"component": "Toggle", "graphic": "A/Check", "group": "."}],
       "children": [{"name": "Check", "components": [{"component": "Image"}]}]},
      {"name": "B", "active": false,
       "components": [{"component": "Toggle", "graphic": "B/Check", "group": ".", "isOn": false}],
       "children": [{"name": "Check", "components": [{"component": "Image"}]}]},
      {"name": "List", "scale": [2, 2, 1],
       "components": [{"component": "ScrollView", "content": "List/Content",
                       "movementType": "Clamped", "decelerationRate": 0.5}],
       "children": [{"name": "Content", "rect": {"pivot": [0, 1]}}]},
      {"name": "Choice",
       "components": [{"component": "Dropdown", "template": "Choice/Template",
                       "captionText": "Choice/Label", "itemText": "Choice/Template/Item/Text",
                       "options": ["one", {"text": "two", "sprite": "panel.png"}], "value": 1}],
       "children": [
         {"name": "Label", "components": [{"component": "Text", "alignment": "MiddleCenter"}]},
         {"name": "Template", "active": false, "children": [
           {"name": "Item", "components": [{"component": "Toggle"}],
            "children": [{"name": "Text", "components": [{"component": "Text"}]}]}]}]}
    ]
  }
})";

// Adds files on disk to what UiTest provides. Each test gets its own directory, so one can write
// cut or oversized files without another finding them.
class UiTemplateTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // A side of 4 takes 16 pixels. The tests rely on it: the copy test reads the width back as
        // 4, and the sprite rect [2, 2, 4, 4] is refused because 2 + 4 = 6 reaches past the edge.
        engine::Texture2D texture(4, 4);
        texture.SetPixels(std::vector<engine::Color32>(16, engine::Color32{255, 255, 255, 255}));
        const auto png = texture.EncodeToPNG();
        // The encoded image is kept as a string so that later tests can pack it into a bundle or
        // cut it short. A std::string carries its length, so zero bytes inside the PNG survive.
        pngBytes.assign(png.begin(), png.end());
        Write("panel.png", pngBytes);
        Write("screen.json", kScreen);
    }
    void Write(const std::string& name, const std::string& content) const {
        dir.Write(name, content);
    }
    /// The error message of parsing `json` as "bad.json", or "" when it parses.
    std::string ErrorOf(const std::string& json) const {
        try {
            // Sprites are looked up in the temporary directory, so a case that needs an image file
            // must write it before it parses. Only TemplateError is caught below; an exception of
            // another type escapes and fails the test.
            UiTemplate::Parse(json, "bad.json", UiAssets::FromDirectory(dir.path().string()));
        } catch (const TemplateError& e) {
            return e.what();
        }
        return "";
    }

    vantrel::test::TempDir dir{"ui-template"};
    std::string pngBytes;
};

TEST_F(UiTemplateTest, CopiesReferToThemselvesAndWriteBackUnchanged) {
    const auto templ = UiTemplate::LoadFromFile((dir / "screen.json").string());
    // Two copies come from one template. The references are checked on the second, where a pointer
    // into the first copy or into the template itself would not compare equal.
    const auto first = templ->Instantiate(canvasObject.get());
    const auto second = templ->Instantiate(canvasObject.get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Screen");
    EXPECT_EQ(first->parent(), canvasObject.get());

    const auto group = second->GetComponent<ToggleGroup>();
    const auto toggleA = second->Find("A")->GetComponent<Toggle>();
    EXPECT_EQ(toggleA->group(), group);
    EXPECT_EQ(toggleA->graphic()->sceneObjectPtr(), second->Find("A/Check"));
    // Both toggles belong to the group, the one on the inactive object B too. Just A is active in
    // it: A leaves "isOn" out and counts as on, while B sets it to false.
    EXPECT_EQ(group->toggles().size(), 2U);
    EXPECT_EQ(group->ActiveToggles(), std::vector<std::shared_ptr<Toggle>>{toggleA});
    EXPECT_FALSE(second->Find("B")->activeSelf());
    const auto view = second->Find("List")->GetComponent<ScrollView>();
    EXPECT_EQ(view->content()->sceneObjectPtr(), second->Find("List/Content"));
    EXPECT_EQ(view->movementType(), MovementType::Clamped);
    const auto dropdown = second->Find("Choice")->GetComponent<Dropdown>();
    EXPECT_EQ(dropdown->value(), 1);
    // The options mix a plain string with an object. Index 1 is the object, the one that has a
    // sprite.
    EXPECT_EQ(dropdown->options()[1].image->texture->width(), 4);
    EXPECT_EQ(dropdown->templateObject(), second->Find("Choice/Template"));
    const auto image = first->GetComponent<Image>();
    // "#FF000080" splits into FF, 00, 00 and 80: red is 255 / 255 = 1, green and blue are 0, and
    // alpha is 128 / 255, about 0.5.
    EXPECT_EQ(image->color(), (engine::Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_EQ(image->type(), ImageType::Sliced);
    EXPECT_EQ(image->sprite()->border, (engine::Vector4{1, 1, 1, 1}));
    // Compares pointers across the two copies. The image's sprite has a border and the option's
    // has none, so the texture is shared even where the sprites differ.
    EXPECT_EQ(image->sprite()->texture, dropdown->options()[1].image->texture)
        << "one texture per image file";

    // A frame runs first, so the text is written from objects that have been through one and not
    // straight from Instantiate().
    Frames(1);
    const std::string written = UiTemplate::Write(*first);
    Write("again.json", written);
    const auto again = UiTemplate::LoadFromFile((dir / "again.json").string());
    // The written text is compared with its own second trip and not with kScreen, whose spacing
    // and key order need not come back. This copy has no parent, so the text must not depend on
    // the canvas either.
    EXPECT_EQ(UiTemplate::Write(*again->Instantiate(nullptr)), written);
}

TEST_F(UiTemplateTest, SceneComponentsAndLayersLoadAndWriteBack) {
    // The asset source may be null here because no component names an asset. The test keeps the
    // copy but not the template, so the copy has to work without the test holding on to it.
    const auto copy = UiTemplate::Parse(R"({"version": 1, "root": {"name": "World", "children": [
        {"name": "Cam", "components": [{"component": "Camera", "clearFlags": "Depth",
                                        "cullingMask": 6, "depth": 2}]},
        {"name": "Box", "layer": 7, "components": [{"component": "BoxCollider",
                                                     "size": [2, 3, 4], "isTrigger": true}]},
        {"name": "Wall", "components": [
          {"component": "MeshFilter", "vertices": [{"x": 1}, {"y": 1}, {"z": 1, "u": 0.5}],
           "triangles": [{"a": 0, "b": 1, "c": 2}]},
          {"component": "MeshCollider"}]}]}})",
                                        "world.json", nullptr)
                          ->Instantiate(nullptr);
    const auto camera = copy->Find("Cam")->GetComponent<engine::Camera>();
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::Depth);
    // A bit mask: 6 = 2 + 4, so bits 1 and 2 are set.
    EXPECT_EQ(camera->cullingMask, 6u);
    // No frame runs between Instantiate() and this check, so the camera must be known as the main
    // one as soon as it is loaded.
    EXPECT_EQ(engine::Camera::main(), camera);
    const auto box = copy->Find("Box")->GetComponent<engine::BoxCollider>();
    EXPECT_EQ(box->size(), (engine::Vector3{2, 3, 4}));
    EXPECT_TRUE(box->isTrigger);
    EXPECT_EQ(box->sceneObject().layer(), 7);
    const auto mesh = copy->Find("Wall")->GetComponent<engine::MeshCollider>()->sharedMesh();
    ASSERT_NE(mesh, nullptr) << "the collider takes the filter's mesh when it wakes";
    // Coordinates left out of a vertex are 0: {"z": 1, "u": 0.5} gives the position (0, 0, 1) and
    // the texture coordinate (0.5, 0).
    EXPECT_EQ(mesh->vertices[2], (engine::Vector3{0, 0, 1}));
    EXPECT_EQ(mesh->uv[2], (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(mesh->triangles, (std::vector<int>{0, 1, 2}));

    const std::string written = UiTemplate::Write(*copy);
    // Enumerations are written by name. The cases below show that reading needs the name as well:
    // "clearFlags": 0 is refused.
    EXPECT_NE(written.find(R"("clearFlags": "Depth")"), std::string::npos) << written;
    EXPECT_NE(written.find(R"("layer": 7)"), std::string::npos) << written;
    EXPECT_EQ(
        UiTemplate::Write(*UiTemplate::Parse(written, "again.json", nullptr)->Instantiate(nullptr)),
        written);

    // Each `object` is put behind "name" in the root object, so it holds a key with its value and
    // no comma of its own. Each `error` is a part of the message, not all of it.
    const struct {
        const char* object;
        const char* error;
    } cases[] = {
        {R"("layer": 32)", "\"layer\": expected a layer number 0..31"},
        {R"("layer": "Water")", "\"layer\": expected an integer"},
        {R"("components": [{"component": "Camera", "clearFlags": 0}])",
         "expected one of Skybox, SolidColor, Depth, Nothing"},
        {R"("components": [{"component": "Camera", "clearFlags": "Fog"}])",
         "expected one of Skybox"},
        {R"("components": [{"component": "Collider"}])", "\"Collider\" cannot be added"},
        {R"("components": [{"component": "MeshFilter", "triangles": [{"a": 1.5}]}])",
         "triangles\".a: expected an integer"},
    };
    for (const auto& c : cases) {
        const std::string message =
            ErrorOf(R"({"version": 1, "root": {"name": "R", )" + std::string(c.object) + "}}");
        // ErrorOf() gives "" for text that parses, and no expected part is empty, so a case that
        // loads by mistake fails here too.
        EXPECT_NE(message.find(c.error), std::string::npos) << "got \"" << message << "\"";
    }
}

TEST_F(UiTemplateTest, LoadsFromAnAssetBundleWithItsSprites) {
    const std::string bundlePath = (dir / "ui.bundle").string();
    // The template lies in "ui/" but its image at the top of the bundle. "panel.png" is therefore
    // looked up from the bundle's root, not from the template's folder.
    test::WriteZip(bundlePath, {{"ui/screen.json", kScreen}, {"panel.png", pngBytes}});
    const auto bundle = engine::AssetBundle::LoadFromFile(bundlePath);
    const auto templ = UiTemplate::LoadFromBundle(bundle, "ui/screen.json");
    const auto copy = templ->Instantiate(canvasObject.get());
    EXPECT_NE(copy->GetComponent<Image>()->sprite(), nullptr);
    try {
        UiTemplate::LoadFromBundle(bundle, "ui/none.json");
        FAIL() << "a missing asset loads";
    } catch (const TemplateError& e) {
        // Compares the whole message: the bundle's path, a "!" and the asset's name, so that it
        // tells which entry of which bundle was asked for.
        EXPECT_EQ(std::string(e.what()), bundlePath + "!ui/none.json: no such asset");
    }
}

TEST_F(UiTemplateTest, BadFilesNameTheFileAndTheObject) {
    // Puts the given members into a child named "Panel", so that messages must carry that path and
    // not the root's ".". With "visible": true the child becomes {"name": "Panel", "visible":
    // true}.
    auto doc = [](const std::string& children) {
        return R"({"version": 1, "root": {"name": "Root", "children": [{"name": "Panel", )" +
               children + "}]}}";
    };
    // Both members own their text, since many cases are built by doc() and a pointer into such a
    // temporary would dangle. `message` is looked for as a part of the error.
    struct Case {
        std::string json;
        std::string message;
    };
    // Sprites that are no image: a header declaring a side beyond the limit, a cut file.
    const auto huge = engine::testing::PngHeaderOnly(UiAssets::kMaxImageSide + 1, 1);
    Write("huge.png", std::string(huge.begin(), huge.end()));
    // The closing IEND chunk of a PNG takes 12 bytes, so the other 8 come off the chunk before it.
    // The start of the file stays intact, and the damage shows only further in.
    Write("cut.png", pngBytes.substr(0, pngBytes.size() - 20));
    const auto sprite = [&](const std::string& name) {
        return doc(R"("components": [{"component": "Image", "sprite": ")" + name + "\"}]");
    };
    const Case cases[] = {
        {"{", "bad.json:1:1: not valid JSON: syntax error while parsing object key"},
        {"{\"version\": 1,\n  \"root\": {\"name\": \"R\",}\n}",
         "bad.json:2:24: not valid JSON: syntax error while parsing object key - unexpected '}'"},
        {R"({"version": 1, "root": {"name": "R"}, "roots": 1})",
         "bad.json: unknown key \"roots\"; did you mean \"root\"?"},
        {R"({"version": 1, "root": {"name": "R", "components": [{"component": "Imag"}]}})",
         "bad.json: object \".\": component 1: unknown component type \"Imag\"; did you mean "
         "\"Image\"?"},
        {doc(R"("components": [{"component": "Text", "fontsize": 3}])"),
         "(Text): unknown field \"fontsize\"; did you mean \"fontSize\"?"},
        {sprite("huge.png"), "field \"sprite\": no image \"huge.png\""},
        {sprite("cut.png"), "field \"sprite\": no image \"cut.png\""},
        {R"({"version": 2, "root": {"name": "R"}})", "bad.json: unsupported \"version\""},
        {doc(R"("components": [{"component": "Gizmo"}])"),
         "bad.json: object \"Panel\": component 1: unknown component type \"Gizmo\""},
        {doc(R"("components": [{"component": "Image", "color": "red"}])"),
         "bad.json: object \"Panel\": component 1 (Image), field \"color\": expected \"#RRGGBB\""},
        {doc(R"("components": [{"component": "Image", "fillAmount": [1]}])"),
         "bad.json: object \"Panel\": component 1 (Image), field \"fillAmount\": expected a "
         "number"},
        {doc(R"("components": [{"component": "Image", "type": "Filled", "shine": 1}])"),
         "bad.json: object \"Panel\": component 1 (Image): unknown field \"shine\""},
        {doc(R"("components": [{"component": "ScrollView", "content": "Panel/Gone"}])"),
         "bad.json: object \"Panel\": field \"content\": no object \"Panel/Gone\" in the template"},
        {doc(R"("components": [{"component": "Toggle", "group": "."}])"),
         "bad.json: object \"Panel\": field \"group\": no ToggleGroup on \".\""},
        {doc(R"("components": [{"component": "Image", "sprite": "../secret.png"}])"),
         "bad.json: object \"Panel\": component 1 (Image), field \"sprite\": no image "
         "\"../secret.png\""},
        {doc(R"("components": [{"component": "Image", "sprite": {"asset": "panel.png", "rect": [2, 2, 4, 4]}}])"),
         "with that rect"},
        {doc(R"("components": [{"component": "Slider", "value": "x"}])"),
         "bad.json: object \"Panel\": component 1 (Slider), field \"value\": expected a number"},
        {doc(R"("components": [{"component": "Graphic"}])"), "\"Graphic\" cannot be added"},
        {doc(R"("rect": {"pivot": [0, 0, 0]})"),
         "bad.json: object \"Panel\": \"rect\".pivot: expected"},
        {doc(R"("visible": true)"), "bad.json: object \"Panel\": unknown key \"visible\""},
        {doc(R"("children": [{"components": []}])"),
         "bad.json: object \"Panel\": an object needs a"},
        {std::string(100000, '[') + std::string(100000, ']'), "bad.json: nested too deeply"},
    };
    for (const Case& c : cases) {
        const std::string message = ErrorOf(c.json);
        // The failure output shows 120 characters of the case, because the nested one is 200000
        // long.
        EXPECT_NE(message.find(c.message), std::string::npos)
            << "got \"" << message << "\" for " << c.json.substr(0, 120);
    }
    // The counterpart to the table: valid content in the same surroundings gives no error, so the
    // cases above fail through their own fault and not through what doc() adds.
    EXPECT_EQ(ErrorOf(doc(R"("components": [{"component": "Text", "text": "fine"}])")), "");
    // Nothing is suggested when no name is near.
    const std::string far = ErrorOf(doc(R"("components": [{"component": "Text", "zzz": 3}])"));
    // A hint would stand behind the field's name, where find() would let it pass; ends_with() does
    // not.
    EXPECT_TRUE(far.ends_with("(Text): unknown field \"zzz\"")) << far;
}

TEST_F(UiTemplateTest, FilesThatCannotBeReadOrAreTooLargeAreRefused) {
    // Like ErrorOf(), but it goes through LoadFromFile(), as these cases are about the file and
    // not about its text.
    auto errorOfFile = [](const std::string& path) -> std::string {
        try {
            UiTemplate::LoadFromFile(path);
        } catch (const TemplateError& e) {
            return e.what();
        }
        return "";
    };
    const std::string missing = (dir / "missing.json").string();
    EXPECT_EQ(errorOfFile(missing), missing + ": cannot be read");
    // One byte over the limit of 4 * 1024 * 1024 = 4194304. Spaces alone are no valid JSON either,
    // so the message also shows that the size is judged before the syntax.
    Write("huge.json", std::string(UiTemplate::kMaxBytes + 1, ' '));
    EXPECT_EQ(errorOfFile((dir / "huge.json").string()),
              (dir / "huge.json").string() + ": larger than 4194304 bytes");
    // A sprite that is not a regular file is refused at once, with the reason in the log.
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    // The pipe has no writer, and a plain blocking open for reading would wait for one. A loader
    // that opened the file before looking at its kind would hang here.
    Write("pipe.json", R"({"version": 1, "root": {"name": "R", "components": [
        {"component": "Image", "sprite": "pipe.png"}]}})");
    EXPECT_NE(errorOfFile((dir / "pipe.json").string()).find("no image \"pipe.png\""),
              std::string::npos);
    EXPECT_TRUE(log.Has("[error] UI assets: cannot read " + dir.path().string() +
                        "/pipe.png: not a regular file"));
}

}  // namespace
}  // namespace vantrel::engine::ui::testing
