// UI particles: a particle system drawn as part of the UI. Every frame the system advances on
// unscaled time (so effects play on while the game is paused) and each live particle becomes
// one textured, coloured, rotated quad in this graphic's mesh, which sorts and masks like any
// other UI element; the system's own renderer gets a material that draws nothing.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Texture.h"
#include "platform/engine/ui/MaskableGraphic.h"

namespace vantrel::ui {

/// @brief Draws the particle system of its object in the UI.
class CUIParticleSystem
    : public engine::CloneableComponent<CUIParticleSystem, engine::ui::MaskableGraphic> {
  public:
    /// @brief The shader of the material that keeps the system's own renderer from drawing.
    static constexpr const char* kHiddenShader = "UI/Particles/Hidden";

    /// @brief Texture drawn on every particle.
    std::shared_ptr<engine::Texture2D> particleTexture;
    /// @brief Used when there is no texture: its texture and UV rectangle.
    std::shared_ptr<engine::Sprite> particleSprite;
    /// @brief Sets the sprite and initialises again, so that its sheet takes effect.
    void SetParticleSprite(const std::shared_ptr<engine::Sprite>& sprite);

    /// @brief Finds the particle system and its renderer, hides the renderer's own drawing and
    /// reads the sheet animation; false when the object has no particle system.
    bool Initialize();
    /// @brief The particle texture, else the sprite's texture, else none.
    std::shared_ptr<engine::Texture2D> mainTexture() const override;
    const std::shared_ptr<engine::ParticleSystem>& particleSystem() const {
        return particleSystem_;
    }
    const std::shared_ptr<engine::ParticleSystemRenderer>& particleRenderer() const {
        return particleRenderer_;
    }

  protected:
    void Awake() override;
    void Update() override;
    void OnPopulateMesh(engine::ui::VertexHelper& vh) override;

  private:
    /// @brief The UV rectangle (u min, v min, u max, v max) of particle `p`'s tile on the
    /// sheet (only with the sheet animation on).
    engine::Vector4 SheetUv(const engine::Particle& p) const;

    engine::Transform* transform_ = nullptr;
    std::shared_ptr<engine::ParticleSystem> particleSystem_;
    std::shared_ptr<engine::ParticleSystemRenderer> particleRenderer_;
    // How many live particles are drawn at most: the maximum when initialised.
    std::size_t particleLimit_ = 0;
    engine::Vector4 uv_;
    engine::ParticleSystem::TextureSheetAnimationModule textureSheetAnimation_;
    int textureSheetAnimationFrames_ = 0;
    engine::Vector2 textureSheetAnimationFrameSize_;
};

/// @brief Keeps an ordinary particle system playing on real time while the game is paused.
class CRealTimeParticle : public engine::CloneableComponent<CRealTimeParticle> {
  public:
    std::shared_ptr<engine::ParticleSystem> particle;
    /// @brief Seconds of the last real-time step.
    float deltaTime = 0.0f;
    /// @brief Real time of the last real-time step.
    float timeAtLastFrame = 0.0f;

  protected:
    void Awake() override;
    void Update() override;
};

}  // namespace vantrel::ui
