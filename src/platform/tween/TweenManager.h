// The tweening library's runtime: the pool of tweens, the list of running ones, the library's
// settings, and the step of every running tween in the engine's tween phase. Each engine has
// its own, made on first use and hooked into that engine. Main thread only.
//
// Tweens made during the tween phase (from a callback) take their first step in the next
// frame; tweens made earlier in a frame take theirs in that frame. Killed tweens go back to the
// pool at the end of the phase, so a warm frame allocates nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace vantrel::tween {

/// @brief Library-wide defaults for new tweens.
struct TweenSettings {
    /// @brief The ease of tweens whose ease is Unset.
    Ease defaultEase = Ease::OutQuad;
    /// @brief Whether new tweens are killed when they complete.
    bool defaultAutoKill = true;
    /// @brief The loop type of loops set without one.
    LoopType defaultLoopType = LoopType::Restart;
};

/// @brief The pool and the runner of all tweens.
class TweenManager {
  public:
    /// @brief The runtime of the current engine, hooked into its tween phase.
    static TweenManager& Instance() { return engine::Engine::Instance().Service<TweenManager>(); }

    /// @brief A runtime that steps its tweens in the tween phase of `engine`.
    explicit TweenManager(engine::Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    TweenSettings& settings() { return settings_; }

    /// @brief A new value tween from the target's current value to `end` over `duration`
    /// seconds, read and written through `get` and `set` (captureless functions that find the
    /// target through the tween: target(), context()).
    Tween& Start(Blend blend, Tween::Getter get, Tween::Setter set, const Value& end,
                 float duration);
    /// @brief The same with a component target, kept alive and linked (its object's
    /// destruction stops the tween) and used as the target key.
    Tween& Start(std::shared_ptr<engine::Component> target, Blend blend, Tween::Getter get,
                 Tween::Setter set, const Value& end, float duration);
    /// @brief A value tween through any getter and setter.
    Tween& Start(Blend blend, std::function<Value()> get, std::function<void(const Value&)> set,
                 const Value& end, float duration);
    /// @brief A float tween of a variable that outlives the tween.
    Tween& Start(float* variable, float end, float duration);
    /// @brief A tween of a value of its own, from `from` to `to` (read it through value()).
    Tween& StartFree(Blend blend, const Value& from, const Value& to, float duration);
    /// @brief A new empty sequence (its timeline runs linearly unless given an ease).
    Tween& Sequence();

    /// @brief Steps every running tween by the frame time (the engine calls this).
    void Update();
    /// @brief Kills every tween; with `complete` each first jumps to its end.
    void KillAll(bool complete = false);
    /// @brief Kills every tween whose target key is `key` (inside sequences too); returns how
    /// many.
    int KillTarget(const void* key, bool complete = false);
    /// @brief Number of tweens that are active at top level.
    int activeCount() const;
    /// @brief Number of slots made so far (active or free).
    std::size_t poolSize() const { return blocks_.size() * kBlock; }

    /// @brief Random numbers for shakes and scrambled text (seedable for tests).
    std::uint32_t NextRandom();
    void SeedRandom(std::uint32_t seed) { random_ = seed == 0 ? 1 : seed; }

  private:
    friend class Tween;

    Tween& Take();
    /// Returns a tween (and the children of a sequence) to the pool.
    void Release(Tween& tween);
    /// Moves the killed top-level tweens back to the pool (not while any tween is stepping or
    /// running a callback).
    void Sweep();

    /// Slots are made in blocks, so that the tweens of a frame sit close together.
    static constexpr std::size_t kBlock = 64;

    TweenSettings settings_;
    std::vector<std::unique_ptr<Tween[]>> blocks_;
    std::vector<std::unique_ptr<Tween::Cold[]>> coldBlocks_;
    std::vector<Tween*> free_;
    std::vector<Tween*> running_;
    std::uint64_t nextSerial_ = 1;
    std::uint32_t random_ = 0x9e3779b9u;
    /// Tweens stepping right now (nested through sequences and callbacks).
    int busy_ = 0;
    /// A tween was killed or went into a sequence since the last sweep.
    bool sweepDue_ = false;
    engine::Engine& engine_;
    int hook_ = 0;
};

}  // namespace vantrel::tween
