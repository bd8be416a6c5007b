// Textures (PNG/JPEG decoding and encoding, texel access) and asset bundles from zip files.
#include "platform/engine/Texture.h"

#include <zip.h>

#include <filesystem>

#include "EngineFixture.h"
#include "platform/engine/AssetBundle.h"
#include "support/TempDir.h"

namespace vantrel::engine::testing {
namespace {

using TextureTest = EngineTest;

// Checks textures by sending texels through encoders and back, and asset bundles by building a
// small zip with libzip and loading it. The texture tests work in memory and need no frame, while
// bundle requests finish only when a frame runs. Failed loads are part of the contract: a bad
// image returns false, and a missing bundle file ends in a finished request with a null bundle.
TEST_F(TextureTest, PngRoundTripKeepsSizeAndTexels) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, Color(1, 0, 0, 1));
    // The two coloured texels sit in opposite corners, so a flip along either axis would break the
    // comparison below.
    t.SetPixel(2, 1, Color(0, 0, 1, 0.5f));
    const auto png = t.EncodeToPNG();
    Texture2D back(1, 1);
    ASSERT_TRUE(back.LoadImage(png));
    EXPECT_EQ(back.width(), 3);
    EXPECT_EQ(back.height(), 2);
    EXPECT_EQ(back.pixels(), t.pixels());  // row 0 stays at the bottom
    // JPEG is lossy and has no alpha, so the size is checked and not the texels.
    const auto jpg = t.EncodeToJPG(90);
    Texture2D fromJpg(1, 1);
    ASSERT_TRUE(fromJpg.LoadImage(jpg));
    EXPECT_EQ(fromJpg.width(), 3);
}

TEST_F(TextureTest, UnreadableBytesLeaveTheTextureUnchanged) {
    Texture2D t(4, 4);
    const std::vector<std::uint8_t> junk = {0x89, 'P', 'N', 'G', 1, 2, 3};
    EXPECT_FALSE(t.LoadImage(junk));
    EXPECT_FALSE(t.LoadImage({}));
    EXPECT_EQ(t.width(), 4);
}

TEST_F(TextureTest, Alpha8KeepsOnlyAlphaAndSpriteUvCoversItsRect) {
    Texture2D a(2, 2, TextureFormat::Alpha8);
    a.SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(a.GetPixel(1, 1), Color(0, 0, 0, 1));
    auto tex = std::make_shared<Texture2D>(200, 100);
    auto s = Sprite::Create(tex, Rect(0, 0, 100, 50), {0.5f, 0.5f});
    // The uv is the rect divided by the texture size: 100/200 and 50/100. The pivot goes in as a
    // fraction of the rect and is kept in pixels, 0.5 of 100 by 50.
    EXPECT_EQ(s->uv(), Rect(0, 0, 0.5f, 0.5f));
    EXPECT_EQ(s->pivot, Vector2(50, 25));
}

TEST_F(TextureTest, BundleLoadsInTheNextFrameAndMissingFilesGiveNoBundle) {
    const vantrel::test::TempDir dir("bundle");
    const std::string path = (dir / "ui.bundle").string();
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    static const char kJson[] = "{\"name\":\"panel\"}";
    // libzip reads the buffer only in zip_close, so it must live until then; the last argument of
    // zip_source_buffer, 0, keeps libzip from freeing it.
    zip_file_add(z, "prefabs/panel.json", zip_source_buffer(z, kJson, sizeof kJson - 1, 0), 0);
    // A directory entry, which must not show up among the asset names.
    zip_dir_add(z, "icons", 0);
    zip_close(z);

    auto req = AssetBundleRequest::LoadFromFileAsync(path);
    auto missing = AssetBundleRequest::LoadFromFileAsync((dir / "none.bundle").string());
    EXPECT_FALSE(req->isDone());
    Frames(1);
    ASSERT_TRUE(req->isDone());
    auto bundle = req->bundle();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->assetNames(), std::vector<std::string>{"prefabs/panel.json"});
    const auto asset = bundle->LoadAsset("prefabs/panel.json");
    ASSERT_TRUE(asset.has_value());
    EXPECT_EQ(std::string(asset->begin(), asset->end()), kJson);
    EXPECT_FALSE(bundle->LoadAsset("other").has_value());
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->bundle(), nullptr);
}

}  // namespace
}  // namespace vantrel::engine::testing
