// Particle systems: emitters that spawn particles from a shape at a rate and in bursts, move
// them under gravity, age them, and change their colour and size over their life. A system
// steps on scaled game time while it plays (unless its owner drives it); Simulate advances it
// by any amount on demand and leaves it paused. With the same random seed and the same steps,
// a system gives the same particles.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "platform/engine/Renderer.h"

namespace vantrel::engine {

/// @brief A value that is a constant (min == max) or random between two constants.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;
    constexpr MinMax() = default;
    constexpr MinMax(float constant) : min(constant), max(constant) {}  // NOLINT: implicit
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

/// @brief One live particle.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    /// @brief Degrees about the view axis.
    float rotation = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
    /// @brief Colour now, from the start colour and the colour-over-lifetime module.
    Color currentColor = Color::White();
    /// @brief Size now, from the start size and the size-over-lifetime module.
    float currentSize = 1.0f;
};

/// @brief Where particles live once emitted.
enum class SimulationSpace { Local = 0, World = 1, Custom = 2 };
/// @brief How the system's transform scale applies.
enum class ScalingMode { Hierarchy = 0, Local = 1, Shape = 2 };
/// @brief Emitter shapes.
enum class EmitterShape { Cone, Sphere, Box, Circle };
/// @brief How the sheet's tiles are walked.
enum class SheetAnimation { WholeSheet = 0, SingleRow = 1 };
/// @brief How the renderer turns a particle into a quad.
enum class ParticleRenderMode {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4
};

/// @brief A particle emitter.
class ParticleSystem : public CloneableComponent<ParticleSystem> {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMax startLifetime = 5.0f;
        MinMax startSpeed = 5.0f;
        MinMax startSize = 1.0f;
        /// @brief Degrees.
        MinMax startRotation = 0.0f;
        Color startColor = Color::White();
        /// @brief Multiplies the engine's gravity (0, -9.81, 0).
        float gravityModifier = 0.0f;
        SimulationSpace simulationSpace = SimulationSpace::Local;
        ScalingMode scalingMode = ScalingMode::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
    };
    struct Burst {
        float time = 0.0f;
        int count = 1;
    };
    struct EmissionModule {
        bool enabled = true;
        /// @brief Particles per second.
        float rateOverTime = 10.0f;
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        EmitterShape shapeType = EmitterShape::Cone;
        /// @brief Cone: half-angle in degrees of the directions around +z.
        float angle = 25.0f;
        float radius = 1.0f;
        /// @brief Cone and circle: degrees of the circle used.
        float arc = 360.0f;
        Vector3 boxSize = Vector3::One();
    };
    /// @brief Colour from `from` at birth to `to` at death (multiplies the start colour).
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Color from = Color::White();
        Color to = Color::White();
    };
    /// @brief Size factor from `from` at birth to `to` at death.
    struct SizeOverLifetimeModule {
        bool enabled = false;
        float from = 1.0f;
        float to = 1.0f;
    };
    struct TextureSheetAnimationModule {
        bool enabled = false;
        int numTilesX = 1;
        int numTilesY = 1;
        SheetAnimation animation = SheetAnimation::WholeSheet;
        int rowIndex = 0;
        float cycleCount = 1.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    TextureSheetAnimationModule textureSheetAnimation;
    /// @brief Seed of the system's random numbers (used from the next Play after a stop, a
    /// Clear, or a restarting Simulate).
    std::uint32_t randomSeed = 1;
    /// @brief While true, a playing system steps itself every frame by scaled game time. An
    /// owner that drives the system with Simulate on a clock of its own sets it false, so that
    /// one clock alone moves the particles.
    bool stepsOnGameTime = true;

    void Play(bool withChildren = true);
    /// @brief Stops emitting; live particles finish their lives (or vanish with `clear`).
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    /// @brief Removes every live particle.
    void Clear(bool withChildren = true);
    /// @brief Advances by `t` seconds (from the start, emitting, when `restart`), then holds
    /// still (paused) until played again. Without `restart`, a stopped system stays stopped.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// @brief Not playing and no live particles.
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && emitting_; }
    /// @brief Seconds into the current cycle.
    float time() const { return static_cast<float>(time_); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// @brief Copies up to `out.size()` live particles, oldest first; returns the count.
    int GetParticles(std::span<Particle> out) const;
    std::span<const Particle> particles() const { return particles_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    template <class F>
    void ForSystems(bool withChildren, F&& f);
    void Advance(float dt);
    void Emit(int count);
    float Random01();
    float Sample(MinMax v) { return v.min == v.max ? v.min : v.min + (v.max - v.min) * Random01(); }
    void Reseed() { rng_ = randomSeed != 0 ? randomSeed : 0x9E3779B9u; }

    std::vector<Particle> particles_;
    // Sums of steps stay in double so that many small steps add up exactly enough.
    double time_ = 0.0;
    double emitCarry_ = 0.0;
    std::uint32_t rng_ = 1;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    bool seeded_ = false;
};

/// @brief Draws the particles of the system on its object.
class ParticleSystemRenderer : public CloneableComponent<ParticleSystemRenderer, Renderer> {
  public:
    ParticleRenderMode renderMode = ParticleRenderMode::Billboard;
    /// @brief Stretch mode: how far a quad extends along the particle's up direction, in sizes.
    float lengthScale = 2.0f;
};

}  // namespace vantrel::engine
