// The pool and the per-frame step of the tweening library.
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace vantrel::tween {

namespace {

// The float's address sits in the tween's context, put there by the `float*` overload of Start;
// the pointer is not checked.
Value ReadVariable(Tween& t) {
    return Pack(*static_cast<float*>(t.context()));
}
void WriteVariable(Tween& t, const Value& v) {
    *static_cast<float*>(t.context()) = v[0];
}

Value ReadOwn(Tween& t) {
    return t.extra();
}
// StartFree has no outside target, so there is nothing to write.
void WriteOwn(Tween& /*t*/, const Value& /*v*/) {}

}  // namespace

// The hook captures `this`. `hook_` is declared last, so the pool and lists exist before the
// engine can call Update.
TweenManager::TweenManager(engine::Engine& engine)
    : engine_(engine), hook_(engine.AddHook(engine::FramePhase::Tween, [this] { Update(); })) {}

TweenManager::~TweenManager() {
    // The hook must go first, or the engine could call into a destroyed manager.
    engine_.RemoveHook(hook_);
}

Tween& TweenManager::Take() {
    if (free_.empty()) {
        auto block = std::make_unique<Tween[]>(kBlock);
        auto cold = std::make_unique<Tween::Cold[]>(kBlock);
        // Filled from 63 down to 0, so that `free_.back()` hands out slot 0 first and a fresh
        // block is used in address order.
        for (std::size_t i = kBlock; i-- > 0;) {
            block[i].cold_ = &cold[i];
            free_.push_back(&block[i]);
        }
        // Moving the pointer leaves the array in place, so addresses in `free_` stay valid. Blocks
        // live as long as the manager, which lets a TweenRef compare serials on a recycled slot.
        blocks_.push_back(std::move(block));
        coldBlocks_.push_back(std::move(cold));
    }
    Tween* t = free_.back();
    free_.pop_back();
    t->state_ = Tween::State::Active;
    t->autoKill_ = settings_.defaultAutoKill;
    running_.push_back(t);
    return *t;
}

// Recurses through nested sequences, children first; items without a child are skipped. The last
// slot released is the next one taken.
void TweenManager::Release(Tween& tween) {
    for (Tween::Item& item : tween.cold_->items) {
        if (item.child != nullptr) {
            Release(*item.child);
        }
    }
    tween.Recycle();
    free_.push_back(&tween);
}

Tween& TweenManager::Start(Blend blend, Tween::Getter get, Tween::Setter set, const Value& end,
                           float duration) {
    Tween& t = Take();
    t.SetupValue(blend, get, set, end, duration);
    t.current_ = end;
    return t;
}

Tween& TweenManager::Start(std::shared_ptr<engine::Component> target, Blend blend,
                           Tween::Getter get, Tween::Setter set, const Value& end, float duration) {
    Tween& t = Start(blend, get, set, end, duration);
    // The key is read before `target` is moved from.
    t.cold_->key = target.get();
    t.link_ = target->sceneObjectPtr();
    t.cold_->target = std::move(target);
    // Read only now, because the getter finds its target through the tween.
    t.current_ = get(t);
    return t;
}

Tween& TweenManager::Start(Blend blend, std::function<Value()> get,
                           std::function<void(const Value&)> set, const Value& end,
                           float duration) {
    // Captureless lambdas forward to the two functions, which are stored just after; neither may
    // run before then.
    Tween& t = Start(
        blend, [](Tween& self) { return self.cold_->userGet(); },
        [](Tween& self, const Value& v) { self.cold_->userSet(v); }, end, duration);
    t.cold_->userGet = std::move(get);
    t.cold_->userSet = std::move(set);
    return t;
}

Tween& TweenManager::Start(float* variable, float end, float duration) {
    Tween& t = Start(Blend::Float, &ReadVariable, &WriteVariable, Pack(end), duration);
    t.context_ = variable;
    t.cold_->key = variable;
    t.current_ = Pack(*variable);
    return t;
}

Tween& TweenManager::StartFree(Blend blend, const Value& from, const Value& to, float duration) {
    Tween& t = Start(blend, &ReadOwn, &WriteOwn, to, duration);
    // ReadOwn returns this as the start value.
    t.cold_->extra = from;
    t.current_ = from;
    return t;
}

Tween& TweenManager::Sequence() {
    Tween& t = Take();
    t.sequence_ = true;
    t.cold_->nesting = 1;
    t.ease_ = Ease::Linear;  // the timeline runs evenly unless eased on purpose
    return t;
}

void TweenManager::Update() {
    const double scaled = engine::Time::deltaTime();
    const double unscaled = engine::Time::unscaledDeltaTime();
    // Tweens started by callbacks of this pass wait for the next frame.
    Tween::StepTopLevel(running_, running_.size(), scaled, unscaled);
    Sweep();
}

void TweenManager::Sweep() {
    // While a tween is stepping, slots must stay put; `sweepDue_` remains set, so a later sweep
    // does the work.
    if (busy_ > 0 || !sweepDue_) {
        return;
    }
    sweepDue_ = false;
    // Compacts in place and keeps the order: active, killed, active becomes two entries, with the
    // third moved to index 1.
    std::size_t kept = 0;
    for (Tween* t : running_) {
        if (t->owner_ != nullptr) {
            continue;  // now stepped by its sequence
        }
        if (t->active()) {
            running_[kept++] = t;
        } else {
            Release(*t);
        }
    }
    running_.resize(kept);
}

void TweenManager::KillAll(bool complete) {
    // Kill may run callbacks that start tweens and grow `running_`, so the loop uses indices and a
    // count fixed beforehand; newcomers survive.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (running_[i]->owner_ == nullptr) {
            running_[i]->Kill(complete);
        }
    }
    Sweep();
}

int TweenManager::KillTarget(const void* key, bool complete) {
    if (key == nullptr) {
        return 0;
    }
    int killed = 0;
    // The lambda receives itself as `self` to recurse. A matching sequence counts as one kill, and
    // its children are not visited.
    const auto visit = [&](auto& self, Tween& t) -> void {
        if (!t.active()) {
            return;
        }
        if (t.cold_->key == key) {
            t.Kill(complete);
            ++killed;
            return;
        }
        for (const Tween::Item& item : t.cold_->items) {
            if (item.child != nullptr) {
                self(self, *item.child);
            }
        }
    };
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (running_[i]->owner_ == nullptr) {
            visit(visit, *running_[i]);
        }
    }
    // No sweep here: killed tweens keep their places in `running_` until the next one.
    return killed;
}

int TweenManager::activeCount() const {
    // Killed tweens and newly adopted children can linger in the list until a sweep, hence both
    // tests.
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](const Tween* t) {
        return t->owner_ == nullptr && t->active();
    }));
}

// State 0 would yield 0 forever, which is why SeedRandom turns 0 into 1. From state 1 the steps
// give 8193, 8193, then 270369.
std::uint32_t TweenManager::NextRandom() {
    // xorshift32
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    return random_;
}

}  // namespace vantrel::tween
