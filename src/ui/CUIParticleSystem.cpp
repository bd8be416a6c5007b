// UI particles: initialisation, the unscaled simulation step and one quad per particle.
#include "ui/CUIParticleSystem.h"

#include <cmath>

#include "platform/engine/Material.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Canvas.h"

namespace vantrel {

namespace {

std::shared_ptr<engine::Material> HiddenMaterial() {
    return std::make_shared<engine::Material>(
        engine::Shader::Find(CUIParticleSystem::kHiddenShader));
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
        particles_.clear();
        particleRenderer_->SetSharedMaterial(HiddenMaterial());
    } else if (particleRenderer_ && !particleRenderer_->sharedMaterial()) {
        particleRenderer_->SetSharedMaterial(HiddenMaterial());
    }
    // The UI's real-time step is the system's only clock.
    particleSystem_->stepsOnGameTime = false;
    if (particles_.empty()) {
        particles_.resize(
            static_cast<std::size_t>(std::max(0, particleSystem_->main.maxParticles)));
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
    if (!particleSystem_ || particleSystem_->destroyed()) {
        return;
    }
    particleSystem_->Simulate(engine::Time::unscaledDeltaTime(), false, false);
    SetVerticesDirty();
}

engine::Vector4 CUIParticleSystem::ParticleUv(const engine::Particle& p) const {
    if (!textureSheetAnimation_.enabled) {
        return uv_;
    }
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

void CUIParticleSystem::OnPopulateMesh(ui::VertexHelper& vh) {
    vh.Clear();
    if (!sceneObject().ActiveInHierarchy() || !particleSystem_ || particleSystem_->destroyed()) {
        return;
    }
    const int count = particleSystem_->GetParticles(particles_);
    if (count == 0) {
        return;
    }
    const auto& main = particleSystem_->main;
    const bool world = main.simulationSpace != engine::SimulationSpace::Local;
    float canvasScale = 1.0f;
    if (main.scalingMode == engine::ScalingMode::Shape) {
        const auto canvas = sceneObject().GetComponentInParent<ui::Canvas>();
        canvasScale = canvas && canvas->scaleFactor() != 0.0f ? canvas->scaleFactor() : 1.0f;
    }
    const bool billboard = !particleRenderer_ ||
                           particleRenderer_->renderMode == engine::ParticleRenderMode::Billboard;
    const float lengthScale = particleRenderer_ ? particleRenderer_->lengthScale : 1.0f;
    vh.Reserve(static_cast<std::size_t>(count) * 4, static_cast<std::size_t>(count) * 6);
    for (int k = 0; k < count; ++k) {
        const engine::Particle& p = particles_[static_cast<std::size_t>(k)];
        engine::Vector3 at = world ? transform_->InverseTransformPoint(p.position) : p.position;
        engine::Vector2 pos = at.xy();
        const float angle = -p.rotation * 0.017453292f;
        const engine::Color32 color = engine::Color32::From(p.currentColor);
        if (main.scalingMode == engine::ScalingMode::Shape) {
            pos = pos / canvasScale;
        }
        const engine::Vector4 uv = ParticleUv(p);
        const engine::Vector2 uvs[4] = {{uv.x, uv.y}, {uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}};
        const float h = p.currentSize * 0.5f;
        const engine::Vector2 r = engine::Vector2(std::cos(angle), std::sin(angle)) * h;
        // The direction a quarter turn on: (cos(a + pi/2), sin(a + pi/2)) = (-sin a, cos a).
        const engine::Vector2 u{-r.y, r.x};
        const engine::Vector2 corners[4] = {
            billboard ? pos - r - u : pos - r,
            billboard ? pos - r + u : pos - r + u * (2.0f * lengthScale),
            billboard ? pos + r + u : pos + r + u * (2.0f * lengthScale),
            billboard ? pos + r - u : pos + r,
        };
        for (std::size_t i = 0; i < 4; ++i) {
            quad_[i] = ui::UIVertex{};
            quad_[i].position = engine::Vector3(corners[i], 0.0f);
            quad_[i].color = color;
            quad_[i].uv0 = uvs[i];
        }
        vh.AddUIVertexQuad(quad_);
    }
}

void CRealTimeParticle::Awake() {
    particle = sceneObject().GetComponent<engine::ParticleSystem>();
}

void CRealTimeParticle::Update() {
    if (!particle || particle->destroyed() || !(std::fabs(engine::Time::timeScale()) < 1e-6f)) {
        return;
    }
    const auto now = static_cast<float>(engine::Time::realtimeSinceStartup());
    deltaTime = now - timeAtLastFrame;
    timeAtLastFrame = now;
    particle->Simulate(deltaTime, false, false);
    particle->Play(false);
}

}  // namespace vantrel
