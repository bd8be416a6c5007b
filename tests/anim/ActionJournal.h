// Test helpers for action trees: a frame clock, a journal of what ran on which frame, and a
// wrapper that records when its child first steps and when it finishes.
#pragma once

#include <string>
#include <vector>

#include "anim/CDelayAction.h"
#include "anim/CEventAction.h"
#include "anim/CRepeatContainer.h"
#include "anim/CRepeatForeverContainer.h"
#include "anim/CSequenceContainer.h"
#include "anim/CSpawnContainer.h"
#include "anim/IAction.h"
#include "core/CDefaultPool.h"

namespace vantrel::testing {

/// @brief "label@frame" entries in the order they happened.
class ActionJournal {
  public:
    int frame = 0;
    std::vector<std::string> entries;

    void Note(const std::string& label) { entries.push_back(label + "@" + std::to_string(frame)); }

    /// @brief An event action that notes `label`.
    anim::CEventAction* Event(std::string label) {
        return anim::CEventAction::Allocate([this, label = std::move(label)] { Note(label); });
    }
};

/// @brief Wraps a child: notes "<label>:step" on its first step and "<label>:done" when it
/// finishes. Not pooled: deletes itself on Dispose.
class Recorder final : public anim::IAction {
  public:
    Recorder(ActionJournal& journal, std::string label, anim::IAction* child)
        : mJournal(journal), mLabel(std::move(label)), mChild(child) {}

    bool OnExecute(float t) override {
        if (!mStepped) {
            mStepped = true;
            mJournal.Note(mLabel + ":step");
        }
        const bool done = mChild->OnExecute(t);
        if (done) {
            mJournal.Note(mLabel + ":done");
        }
        return done;
    }
    void Reset() override {
        mStepped = false;
        mChild->Reset();
    }
    void Dispose() override {
        mChild->Dispose();
        delete this;
    }

  private:
    ActionJournal& mJournal;
    std::string mLabel;
    anim::IAction* mChild;
    bool mStepped = false;
};

/// @brief Lifts the cache limits of the six action pools while it lives, so that a disposed
/// action surely stays cached (and can be inspected); puts back the scheduler's limit of 5.
class UnboundedActionPools {
  public:
    UnboundedActionPools() { SetLimits(0); }
    ~UnboundedActionPools() { SetLimits(5); }
    UnboundedActionPools(const UnboundedActionPools&) = delete;
    UnboundedActionPools& operator=(const UnboundedActionPools&) = delete;

    static void SetLimits(int limit) {
        core::CDefaultPool<anim::CSequenceContainer>::Instance().SetMaxCount(limit);
        core::CDefaultPool<anim::CSpawnContainer>::Instance().SetMaxCount(limit);
        core::CDefaultPool<anim::CRepeatContainer>::Instance().SetMaxCount(limit);
        core::CDefaultPool<anim::CRepeatForeverContainer>::Instance().SetMaxCount(limit);
        core::CDefaultPool<anim::CDelayAction>::Instance().SetMaxCount(limit);
        core::CDefaultPool<anim::CEventAction>::Instance().SetMaxCount(limit);
    }
};

}  // namespace vantrel::testing
