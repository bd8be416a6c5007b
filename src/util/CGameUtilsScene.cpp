// Scene services of CGameUtils: touch on the UI, layers, ray casts, the sky box, textures, the
// transparent screenshot and web requests.
#include <memory>
#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lightmaps.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Texture.h"
#include "platform/engine/WebRequest.h"
#include "util/CGameUtils.h"

namespace vantrel::util {
namespace {

using engine::Camera;
using engine::RenderTexture;
using engine::Texture2D;

// Serves scene queries and image work, mostly by single calls into the engine. Cast turns the
// engine's hit flag and output parameter into an optional, which both ray functions pass to
// CRayCastHit::Filled. ScreenShot is the long path: CameraState saves the camera's settings, Shot
// renders twice, the two pictures are merged into one with alpha, and the settings are put back
// before the PNG is encoded and saved. Shot leaves the camera and the active render target
// changed, so it needs a live CameraState around it.
std::optional<engine::RaycastHit> Cast(const engine::Ray& ray, float distance) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, distance)) {
        return std::nullopt;
    }
    return hit;
}

// Renders the camera into `target` on `background` and reads `rect` of it into a new texture.
std::shared_ptr<Texture2D> Shot(Camera& camera, const std::shared_ptr<RenderTexture>& target,
                                engine::Rect rect, engine::Color background) {
    camera.targetTexture = target;
    camera.backgroundColor = background;
    camera.Render();
    // ReadPixels takes its pixels from the active render target, so this must come before the
    // read.
    RenderTexture::SetActive(target);
    auto shot =
        std::make_shared<Texture2D>(static_cast<int>(rect.width), static_cast<int>(rect.height),
                                    engine::TextureFormat::ARGB32, false);
    shot->ReadPixels(rect, 0, 0);
    shot->Apply();
    return shot;
}

// Restores what a screenshot changes on its camera, also when saving fails.
class CameraState {
  public:
    // Copies the settings as they are now, so it has to be built before anything changes the
    // camera.
    explicit CameraState(Camera& camera)
        : camera_(camera),
          target_(camera.targetTexture),
          flags_(camera.clearFlags),
          background_(camera.backgroundColor) {}
    ~CameraState() {
        camera_.targetTexture = target_;
        camera_.clearFlags = flags_;
        camera_.backgroundColor = background_;
        // Leaves no render target active; one that was active before the screenshot is not brought
        // back.
        RenderTexture::SetActive(nullptr);
    }
    // A copy would write the settings back a second time, at the end of its own life.
    CameraState(const CameraState&) = delete;
    CameraState& operator=(const CameraState&) = delete;

  private:
    // Held by reference, so the camera must outlive this object.
    Camera& camera_;
    std::shared_ptr<RenderTexture> target_;
    engine::CameraClearFlags flags_;
    engine::Color background_;
};

}  // namespace

bool CGameUtils::IsTouchOnUI(const engine::SceneObject* go) {
    using engine::Input;
    if (Input::touchCount() == 0) {
        return false;
    }
    // Only the first touch is looked at, and the count test above ensures that it exists.
    const engine::Touch touch = Input::GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved) {
        return false;
    }
    if (!Input::IsPointerOverUI(touch.fingerId)) {
        return false;
    }
    // Compares object identity; a null go accepts whichever UI element is touched.
    return go == nullptr || Input::selectedObject().get() == go;
}

std::int32_t CGameUtils::MergeLayer(std::span<const int> a) {
    if (a.empty()) {
        throw std::invalid_argument("at least one layer is needed");
    }
    std::uint32_t mask = 0;
    for (const int layer : a) {
        mask |= 1u << (static_cast<std::uint32_t>(layer) & 31u);
    }
    return static_cast<std::int32_t>(mask);
}

engine::Vector3 CGameUtils::Reflect(engine::Vector3 dir, engine::Vector3 normal) {
    // Holds for a normal of length 1: dir (1, -1, 0) on normal (0, 1, 0) has the dot product -1,
    // so (0, 2, 0) is added and the result is (1, 1, 0). Another length scales the correction by
    // its square.
    return dir - normal * (2.0f * engine::Vector3::Dot(dir, normal));
}

void CGameUtils::SetLayerCollision(int layer1, int layer2, bool isIgnore) {
    engine::Physics::IgnoreLayerCollision(layer1, layer2, isIgnore);
}

void CGameUtils::SetSkyBox(std::shared_ptr<engine::Material> mat) {
    engine::RenderSettings::SetSkybox(std::move(mat));
}

CRayCastHit CGameUtils::Raycast(const engine::Ray& ray, CRayCastHit ret, float distance) {
    return CRayCastHit::Filled(std::move(ret), Cast(ray, distance));
}

CRayCastHit CGameUtils::RaycastByPostion(engine::Vector3 startPosition, engine::Vector3 direction,
                                         CRayCastHit ret) {
    return CRayCastHit::Filled(std::move(ret),
                               Cast({startPosition, direction}, engine::Physics::kInfinity));
}

std::shared_ptr<engine::Sprite> CGameUtils::TransToSprite(std::shared_ptr<Texture2D> t) {
    if (!t) {
        throw std::invalid_argument("no texture");
    }
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(t->width()),
                             static_cast<float>(t->height()));
    return engine::Sprite::Create(std::move(t), whole, {0.0f, 0.0f});
}

std::shared_ptr<Texture2D> CGameUtils::BytesToTextre2D(std::span<const std::uint8_t> bytes,
                                                       int width, int height) {
    if (width < 0 || height < 0 || width > Texture2D::kMaxImageSide ||
        height > Texture2D::kMaxImageSide) {
        throw std::invalid_argument("width and height must be 0.." +
                                    std::to_string(Texture2D::kMaxImageSide));
    }
    auto texture = std::make_shared<Texture2D>(width, height);
    if (!texture->LoadImage(bytes)) {
        engine::Log::Error("CGameUtils.BytesToTextre2D: not a readable image, or too large");
    }
    return texture;
}

std::shared_ptr<Texture2D> CGameUtils::ScreenShot(Camera& gameCamera, engine::Rect rect,
                                                  const std::string& folderPath,
                                                  const std::string& fileName) {
    const int w = static_cast<int>(rect.width);
    const int h = static_cast<int>(rect.height);
    if (w < 1 || h < 1 || w > RenderTexture::kMaxSize || h > RenderTexture::kMaxSize) {
        throw std::invalid_argument("the rectangle must be 1.." +
                                    std::to_string(RenderTexture::kMaxSize) + " pixels a side");
    }
    const auto& facts = engine::Application::facts();
    std::shared_ptr<Texture2D> black;
    {
        const CameraState restore(gameCamera);
        // Both targets have the screen's size, so `rect` picks the same pixels the screen
        // shows there.
        auto first = std::make_shared<RenderTexture>(facts.screenWidth, facts.screenHeight, 24);
        auto second = std::make_shared<RenderTexture>(facts.screenWidth, facts.screenHeight, 24);
        gameCamera.clearFlags = engine::CameraClearFlags::SolidColor;
        black = Shot(gameCamera, first, rect, engine::Color::Black());
        const auto white = Shot(gameCamera, second, rect, engine::Color::White());
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const engine::Color b = black->GetPixel(x, y);
                const float alpha = b.r - white->GetPixel(x, y).r + 1.0f;
                black->SetPixel(x, y,
                                alpha > 0.1f ? engine::Color(b.r, b.g, b.b, alpha)
                                             : engine::Color(0.0f, 0.0f, 0.0f, alpha));
            }
        }
        black->Apply();
    }
    const auto png = black->EncodeToPNG();
    SaveFile(png, folderPath, fileName);
    return black;
}

std::shared_ptr<engine::WebRequest> CGameUtils::GetWWW(const std::string& url,
                                                       const std::string& jsonData,
                                                       const Headers& headers) {
    auto request =
        jsonData.empty() ? engine::WebRequest::Get(url) : engine::WebRequest::Post(url, jsonData);
    // Headers go on before Send, which starts the request; the caller receives it already started.
    for (const auto& [name, value] : headers) {
        request->SetRequestHeader(name, value);
    }
    request->Send();
    return request;
}

}  // namespace vantrel::util
