// Particle systems: emission, motion, ageing and the play state. Long steps are cut into equal
// sub-steps of at most 1/30 s (at most 10,000 of them), so that a long step moves and emits
// like the frames it stands for.
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace vantrel::engine {

namespace {

// Runs emitters as a small state machine over a list of live particles. Play, Stop, Pause and
// Simulate set playing_, paused_ and emitting_ on this system and, on request, on the systems
// below it. Time enters through Advance, called by Update on game time or by Simulate on demand.
// Advance works out how many particles are due, Emit creates them, and Advance then ages, moves
// and recolours the list. Random values come from one generator per system, so the order of draws
// is part of the result.
constexpr float kGravity = -9.81f;
constexpr double kMaxStep = 1.0 / 30.0;
// Reached at about 333 s; beyond that the sub-steps grow longer than kMaxStep instead of more
// numerous.
constexpr double kMaxSubSteps = 10000.0;
constexpr float kTwoPi = 6.28318530718f;

// Depth first, and it descends through children without a system too, so a system deeper down is
// still reached.
void ForChildSystems(Transform& t, const std::function<void(ParticleSystem&)>& f) {
    for (std::size_t i = 0; i < t.childCount(); ++i) {
        Transform* child = t.GetChild(i);
        if (auto system = child->sceneObject().GetComponent<ParticleSystem>()) {
            f(*system);
        }
        ForChildSystems(*child, f);
    }
}

}  // namespace

template <class F>
void ParticleSystem::ForSystems(bool withChildren, F&& f) {
    f(*this);
    if (withChildren && sceneObjectPtr()) {
        ForChildSystems(transform(), f);
    }
}

// A 32-bit xorshift. Its state must not be 0, which would repeat for ever; Reseed replaces a zero
// seed for that reason. The top 24 bits fit a float exactly, so the result is at least 0 and stays
// below 1.
float ParticleSystem::Random01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

void ParticleSystem::Start() {
    if (main.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    // Also runs after Stop while particles remain, so that they can live out their time.
    if (stepsOnGameTime && !paused_ && (playing_ || !particles_.empty())) {
        Advance(Time::deltaTime());
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) {
        // Only a fresh start rewinds the clock; a paused system, including one left paused by
        // Simulate, goes on from where it was.
        if (!s.playing_ && !s.paused_) {
            s.time_ = 0.0f;
            s.emitCarry_ = 0.0f;
            if (!s.seeded_) {
                s.Reseed();
                s.seeded_ = true;
            }
        }
        s.playing_ = true;
        s.paused_ = false;
        s.emitting_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSystems(withChildren, [clear](ParticleSystem& s) {
        s.playing_ = false;
        // Clearing the pause lets Update age the particles that are left.
        s.paused_ = false;
        s.emitting_ = false;
        if (clear) {
            s.particles_.clear();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSystems(withChildren, [t, restart](ParticleSystem& s) {
        // Rewinding and reseeding make the result depend on the settings, the seed and t alone.
        // With t = 0 Advance returns at once, leaving an empty system at its start.
        if (restart) {
            s.particles_.clear();
            s.time_ = 0.0;
            s.emitCarry_ = 0.0;
            s.Reseed();
            s.seeded_ = true;
            s.playing_ = true;
            s.emitting_ = true;
        }
        if (s.playing_ || !s.particles_.empty()) {
            s.Advance(t);
        }
        // A system that is still alive holds still until played again; a finished one stops.
        s.paused_ = s.playing_ || !s.particles_.empty();
    });
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles_.size());
    std::copy_n(particles_.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::Advance(float dt) {
    // Written as a negation so that NaN is turned away too.
    if (!(dt > 0.0f) || !std::isfinite(dt)) {
        return;
    }
    // Equal sub-steps computed in double, so that their sum is the time asked for.
    const double steps =
        std::min(std::ceil(static_cast<double>(dt) / kMaxStep - 1e-9), kMaxSubSteps);
    const auto stepCount = static_cast<long long>(steps);
    const auto step = static_cast<float>(static_cast<double>(dt) / steps);
    for (long long k = 0; k < stepCount; ++k) {
        if (playing_ && emitting_) {
            const double prev = time_;
            time_ += static_cast<double>(dt) / steps;
            int count = 0;
            // The window includes its start but not its end, so a burst on the border of two steps
            // fires once.
            const auto burstsIn = [this](double from, double to) {
                int n = 0;
                for (const Burst& b : emission.bursts) {
                    if (b.time >= from && b.time < to) {
                        n += std::max(0, b.count);
                    }
                }
                return n;
            };
            if (emission.enabled) {
                count += burstsIn(prev, std::min(time_, static_cast<double>(main.duration)));
                // The fraction carries over: at 10 per second and steps of 1/30 s each step adds a
                // third, and every third step emits one particle.
                emitCarry_ += std::max(0.0, static_cast<double>(emission.rateOverTime) *
                                                static_cast<double>(dt) / steps);
                // A hair of slack absorbs the rounding of steps that should sum to a whole.
                const double whole = std::floor(emitCarry_ + 1e-9);
                emitCarry_ -= whole;
                // The cap keeps the conversion within the range of int.
                count += static_cast<int>(std::min(whole, 1e6));
            }
            if (time_ >= main.duration - 1e-9) {
                if (main.loop && main.duration > 0.0f) {
                    // Keeps the overshoot, so cycles do not drift. With a duration of 5, a step
                    // from 4.98 to 5.01 fires bursts in 4.98..5 above, wraps to 0.01 and then
                    // fires those in 0..0.01.
                    time_ = std::max(
                        0.0, std::fmod(time_ - main.duration, static_cast<double>(main.duration)));
                    if (emission.enabled) {
                        count += burstsIn(0.0, time_);
                    }
                } else {
                    time_ = main.duration;
                    emitting_ = false;
                }
            }
            Emit(count);
        }
        // New particles age by this full step as well, so one whose lifetime is no longer than the
        // step is gone before it is ever shown.
        std::erase_if(particles_, [step](Particle& p) {
            p.remainingLifetime -= step;
            return p.remainingLifetime <= 0.0f;
        });
        const float fall = kGravity * main.gravityModifier * step;
        for (Particle& p : particles_) {
            // Velocity changes before position, so the new speed already counts in this step.
            p.velocity.y += fall;
            p.position += p.velocity * step;
        }

        // The system counts as playing until its last particle has died, not just until emission
        // ends.
        if (!emitting_ && particles_.empty()) {
            playing_ = false;
        }
    }
    // Done once after all sub-steps, since colour and size depend only on the final age. With 1 s
    // left of 4 the age is 0.75, and a size going from 1 to 0 is then a quarter of its start.
    for (Particle& p : particles_) {
        const float age =
            p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 1.0f;
        p.currentColor =
            colorOverLifetime.enabled
                ? p.startColor * Color::Lerp(colorOverLifetime.from, colorOverLifetime.to, age)
                : p.startColor;
        p.currentSize = sizeOverLifetime.enabled
                            ? p.startSize * (sizeOverLifetime.from +
                                             (sizeOverLifetime.to - sizeOverLifetime.from) * age)
                            : p.startSize;
    }
}

void ParticleSystem::Emit(int count) {
    // Particles beyond the limit are dropped, not postponed. The lower bound covers a limit
    // reduced below the number alive.
    const int room = std::max(0, main.maxParticles - static_cast<int>(particles_.size()));
    count = std::min(count, room);
    // Custom space is handled like World.
    const bool world = main.simulationSpace != SimulationSpace::Local && sceneObjectPtr();
    for (int k = 0; k < count; ++k) {
        Vector3 position;
        // Used as it is by the box and when the shape is off.
        Vector3 direction{0.0f, 0.0f, 1.0f};
        if (shape.enabled) {
            const float arc = std::clamp(shape.arc, 0.0f, 360.0f) * kDegToRad;
            switch (shape.shapeType) {
                case EmitterShape::Cone: {
                    const float phi = arc * Random01();
                    // The square root spreads points evenly over the disc: a draw of 0.25 gives
                    // half the radius, which encloses a quarter of the area. The same factor
                    // scales the tilt, so particles leave straight at the centre and at the full
                    // angle at the rim.
                    const float spread = std::sqrt(Random01());
                    position =
                        Vector3(std::cos(phi), std::sin(phi), 0.0f) * (shape.radius * spread);
                    const float tilt = std::clamp(shape.angle, 0.0f, 90.0f) * kDegToRad * spread;
                    direction = Vector3(std::cos(phi) * std::sin(tilt),
                                        std::sin(phi) * std::sin(tilt), std::cos(tilt));
                    break;
                }
                case EmitterShape::Sphere: {
                    // An even z and an even angle around it give directions spread evenly over the
                    // sphere.
                    const float z = 2.0f * Random01() - 1.0f;
                    const float phi = kTwoPi * Random01();
                    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
                    direction = Vector3(ring * std::cos(phi), ring * std::sin(phi), z);
                    // The cube root does for volume what the square root does for area: a draw of
                    // 0.125 gives half the radius.
                    position = direction * (shape.radius * std::cbrt(Random01()));
                    break;
                }
                case EmitterShape::Box:
                    position = Vector3((Random01() - 0.5f) * shape.boxSize.x,
                                       (Random01() - 0.5f) * shape.boxSize.y,
                                       (Random01() - 0.5f) * shape.boxSize.z);
                    break;
                case EmitterShape::Circle: {
                    const float phi = arc * Random01();
                    direction = Vector3(std::cos(phi), std::sin(phi), 0.0f);
                    position = direction * (shape.radius * std::sqrt(Random01()));
                    break;
                }
            }
        }
        Particle p;
        // Sample draws a random number only when min and max differ, so making a constant a range,
        // or reordering these calls, changes the later particles for the same seed.
        p.velocity = direction * Sample(main.startSpeed);
        p.position = position;
        if (world) {
            p.position = transform().TransformPoint(position);
            // Rotated only, so the transform's scale does not alter the start speed.
            p.velocity = transform().rotation() * p.velocity;
        }
        p.startLifetime = std::max(0.0f, Sample(main.startLifetime));
        p.remainingLifetime = p.startLifetime;
        p.startSize = Sample(main.startSize);
        p.rotation = Sample(main.startRotation);
        p.startColor = main.startColor;
        p.currentColor = p.startColor;
        p.currentSize = p.startSize;
        particles_.push_back(p);
    }
}

}  // namespace vantrel::engine
