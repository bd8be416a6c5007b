// UI particles: initialisation, the unscaled simulation step and one quad per particle.
#include "ui/CUIParticleSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace vantrel::ui {

namespace {

// Draws a particle system as part of a UI mesh. Initialize finds the components, moves the texture
// over to this graphic, gives the system's renderer the hidden material and caches the sheet
// layout. Update then advances the simulation and marks the vertices dirty, and OnPopulateMesh
// turns the live particles into quads, with ParticleUv choosing the sheet tile. CRealTimeParticle
// is independent of this: it steps an ordinary particle system while the time scale is zero.
std::shared_ptr<engine::Material> HiddenMaterial() {
    return std::make_shared<engine::Material>(
        engine::Shader::Find(CUIParticleSystem::kHiddenShader));
}

// The four corners of a quad, lower left, upper left, upper right, lower right, of a particle
// at `pos` whose half extent along its direction is `r`, written into `quad`'s positions. A
// billboard spans `r` across as well; a stretched quad grows from its lower edge by `stretch`
// times that.
template <bool kBillboard>
void PlaceQuad(engine::ui::UIVertex* quad, engine::Vector2 pos, engine::Vector2 r, float stretch) {
    // The direction a quarter turn on: (cos(a + pi/2), sin(a + pi/2)) = (-sin a, cos a).
    const engine::Vector2 u{-r.y, r.x};
    const engine::Vector2 corners[4] = {
        kBillboard ? pos - r - u : pos - r,
        kBillboard ? pos - r + u : pos - r + u * stretch,
        kBillboard ? pos + r + u : pos + r + u * stretch,
        kBillboard ? pos + r - u : pos + r,
    };
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i].position.x = corners[i].x;
        quad[i].position.y = corners[i].y;
    }
}

// Colours compared bit for bit: equal bits convert alike, and two whole-word compares are
// cheaper than four float ones.
bool SameBits(const engine::Color& a, const engine::Color& b) {
    using Bits = std::array<std::uint64_t, 2>;
    return std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
}

// Sets the colour and the UV rectangle (u min, v min, u max, v max) of a quad's corners.
void PaintQuad(engine::ui::UIVertex* quad, engine::Color32 color, const engine::Vector4& uv) {
    const engine::Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        quad[i] = {{}, color, uvs[i]};
    }
}

}  // namespace

void CUIParticleSystem::SetParticleSprite(const std::shared_ptr<engine::Sprite>& sprite) {
    particleSprite = sprite;
    Initialize();
}

bool CUIParticleSystem::Initialize() {
    if (transform_ == nullptr) {
        transform_ = &transform();
    }
    particleRenderer_ = sceneObject().GetComponent<engine::ParticleSystemRenderer>();
    if (!particleSystem_) {
        particleSystem_ = sceneObject().GetComponent<engine::ParticleSystem>();
        if (!particleSystem_) {
            return false;
        }
        if (!particleRenderer_) {
            particleRenderer_ =
                particleSystem_->sceneObject().AddComponent<engine::ParticleSystemRenderer>();
        }
        const auto material = particleRenderer_->sharedMaterial();
        if (material && material->HasProperty("_MainTex")) {
            particleTexture = material->mainTexture();
        }
        particleSystem_->main.scalingMode = engine::ScalingMode::Local;
        particleLimit_ = 0;
        particleRenderer_->SetSharedMaterial(HiddenMaterial());
    } else if (particleRenderer_ && !particleRenderer_->sharedMaterial()) {
        particleRenderer_->SetSharedMaterial(HiddenMaterial());
    }
    // The UI's real-time step is the system's only clock.
    particleSystem_->stepsOnGameTime = false;
    if (particleLimit_ == 0) {
        particleLimit_ = static_cast<std::size_t>(std::max(0, particleSystem_->main.maxParticles));
    }
    if (particleTexture) {
        uv_ = {0.0f, 0.0f, 1.0f, 1.0f};
    } else if (particleSprite) {
        const engine::Rect r = particleSprite->uv();
        uv_ = {r.xMin(), r.yMin(), r.xMax(), r.yMax()};
    }
    textureSheetAnimation_ = particleSystem_->textureSheetAnimation;
    // A sheet without tiles would divide by zero: it counts as no sheet animation.
    if (textureSheetAnimation_.enabled && textureSheetAnimation_.numTilesX > 0 &&
        textureSheetAnimation_.numTilesY > 0) {
        textureSheetAnimationFrames_ =
            textureSheetAnimation_.numTilesX * textureSheetAnimation_.numTilesY;
        textureSheetAnimationFrameSize_ = {
            1.0f / static_cast<float>(textureSheetAnimation_.numTilesX),
            1.0f / static_cast<float>(textureSheetAnimation_.numTilesY)};
    } else {
        textureSheetAnimation_.enabled = false;
        textureSheetAnimationFrames_ = 0;
        textureSheetAnimationFrameSize_ = {};
    }
    return true;
}

std::shared_ptr<engine::Texture2D> CUIParticleSystem::mainTexture() const {
    if (particleTexture) {
        return particleTexture;
    }
    return particleSprite ? particleSprite->texture : nullptr;
}

void CUIParticleSystem::Awake() {
    MaskableGraphic::Awake();
    if (!Initialize()) {
        SetEnabled(false);
    }
}

void CUIParticleSystem::Update() {
    // The pointer can outlive the engine object, so both checks are needed.
    if (!particleSystem_ || particleSystem_->destroyed()) {
        return;
    }
    particleSystem_->Simulate(engine::Time::unscaledDeltaTime(), false, false);
    SetVerticesDirty();
}

engine::Vector4 CUIParticleSystem::SheetUv(const engine::Particle& p) const {
    const auto& sheet = textureSheetAnimation_;
    const float life = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
    const float cycles = life * sheet.cycleCount;
    const float progress = cycles - std::floor(cycles);
    int frame = 0;
    if (sheet.animation == engine::SheetAnimation::WholeSheet) {
        frame = static_cast<int>(
            std::floor(progress * static_cast<float>(textureSheetAnimationFrames_)));
    } else if (sheet.animation == engine::SheetAnimation::SingleRow) {
        frame = static_cast<int>(std::floor(progress * static_cast<float>(sheet.numTilesX))) +
                sheet.rowIndex * sheet.numTilesX;
    }
    frame %= textureSheetAnimationFrames_;
    const int column = frame % sheet.numTilesX;
    const int row = frame / sheet.numTilesX;
    const engine::Vector2 size = textureSheetAnimationFrameSize_;
    const float uMin = size.x * static_cast<float>(column);
    const float vMin = size.y * static_cast<float>(row);
    return {uMin, vMin, uMin + size.x, vMin + size.y};
}

void CUIParticleSystem::OnPopulateMesh(engine::ui::VertexHelper& vh) {
    vh.Clear();
    if (!sceneObject().ActiveInHierarchy() || !particleSystem_ || particleSystem_->destroyed()) {
        return;
    }
    // The live particles are read where the system keeps them, up to the count read at
    // initialisation.
    const std::span<const engine::Particle> all = particleSystem_->particles();
    const std::span<const engine::Particle> live = all.first(std::min(all.size(), particleLimit_));
    if (live.empty()) {
        return;
    }
    const auto& main = particleSystem_->main;
    // Everything the loop reads besides the particles is read once into locals: the byte-wide
    // colour stores could alias it, and the compiler would reload it for every particle.
    const bool world = main.simulationSpace != engine::SimulationSpace::Local;
    const bool shape = main.scalingMode == engine::ScalingMode::Shape;
    const bool sheet = textureSheetAnimation_.enabled;
    const engine::Vector4 fixedUv = uv_;
    const engine::Transform* const transform = transform_;
    float canvasScale = 1.0f;
    if (shape) {
        const auto canvas = sceneObject().GetComponentInParent<engine::ui::Canvas>();
        canvasScale = canvas && canvas->scaleFactor() != 0.0f ? canvas->scaleFactor() : 1.0f;
    }
    const bool billboard = !particleRenderer_ ||
                           particleRenderer_->renderMode == engine::ParticleRenderMode::Billboard;
    const float stretch = 2.0f * (particleRenderer_ ? particleRenderer_->lengthScale : 1.0f);
    const std::span<engine::ui::UIVertex> quads = vh.AddQuads(live.size());
    // Neighbouring particles mostly share their colour and rotation: each conversion is made
    // once per run of equal values (the angle compared bit for bit, so -0 stays -0). Each quad
    // starts as a copy of the run's one, which holds everything but the corners' places.
    engine::Color lastColor = live[0].currentColor;
    engine::ui::UIVertex run[4];
    PaintQuad(run, engine::Color32::From(lastColor), fixedUv);
    auto lastAngle = ~std::bit_cast<std::uint32_t>(-live[0].rotation * 0.017453292f);
    engine::Vector2 turn;
    for (std::size_t k = 0; k < live.size(); ++k) {
        const engine::Particle& p = live[k];
        engine::Vector3 at = world ? transform->InverseTransformPoint(p.position) : p.position;
        engine::Vector2 pos = at.xy();
        const float angle = -p.rotation * 0.017453292f;
        if (std::bit_cast<std::uint32_t>(angle) != lastAngle) {
            lastAngle = std::bit_cast<std::uint32_t>(angle);
            turn = {std::cos(angle), std::sin(angle)};
        }
        if (!SameBits(p.currentColor, lastColor)) {
            lastColor = p.currentColor;
            PaintQuad(run, engine::Color32::From(lastColor), fixedUv);
        }
        if (shape) {
            pos = pos / canvasScale;
        }
        if (sheet) {
            PaintQuad(run, run[0].color, SheetUv(p));
        }
        const engine::Vector2 r = turn * (p.currentSize * 0.5f);
        engine::ui::UIVertex* quad = &quads[4 * k];
        std::memcpy(quad, run, sizeof run);
        if (billboard) {
            PlaceQuad<true>(quad, pos, r, stretch);
        } else {
            PlaceQuad<false>(quad, pos, r, stretch);
        }
    }
}

void CRealTimeParticle::Awake() {
    particle = sceneObject().GetComponent<engine::ParticleSystem>();
}

void CRealTimeParticle::Update() {
    // A time scale within a millionth of zero counts as paused; at other scales this component
    // leaves the system alone.
    if (!particle || particle->destroyed() || !(std::fabs(engine::Time::timeScale()) < 1e-6f)) {
        return;
    }
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    deltaTime = now - timeAtLastFrame;
    timeAtLastFrame = now;
    particle->Simulate(deltaTime, false, false);
    particle->Play(false);
}

}  // namespace vantrel::ui
