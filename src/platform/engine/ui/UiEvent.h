// UI events: the listener lists of buttons and sliders. Listeners wired in the scene
// (persistent) stay for the control's life; listeners added at run time can be removed one by
// one or all at once. Invoke calls the persistent ones first, then the others in the order they
// were added; a listener may change the list while it runs, the change applies from the next
// invoke. A copy of a control (a cloned object) has the persistent listeners only: those added
// at run time were added for the original and refer to it.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace vantrel::engine::ui {

/// @brief Identifies a listener added at run time.
using ListenerId = int;

/// @brief A list of listeners taking `Args`.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : persistent_(other.persistent_) {}
    UiEvent& operator=(const UiEvent& other) {
        if (this != &other) {
            persistent_ = other.persistent_;
            runtime_.clear();
        }
        return *this;
    }
    UiEvent(UiEvent&&) noexcept = default;
    UiEvent& operator=(UiEvent&&) noexcept = default;
    ~UiEvent() = default;

    /// @brief Adds a run-time listener; returns its id.
    ListenerId AddListener(Listener listener) {
        runtime_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    /// @brief Removes the run-time listener with this id, if present.
    void RemoveListener(ListenerId id) {
        std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; });
    }
    /// @brief Removes every run-time listener; the persistent ones stay.
    void RemoveAllListeners() { runtime_.clear(); }
    /// @brief Adds a listener wired in the scene, which RemoveAllListeners keeps.
    void AddPersistentListener(Listener listener) { persistent_.push_back(std::move(listener)); }

    /// @brief Number of run-time listeners.
    std::size_t listenerCount() const { return runtime_.size(); }
    /// @brief Number of persistent listeners.
    std::size_t persistentListenerCount() const { return persistent_.size(); }

    /// @brief Calls every listener.
    void Invoke(Args... args) const {
        const auto persistent = persistent_;
        const auto runtime = runtime_;
        for (const Listener& l : persistent) {
            l(args...);
        }
        for (const Entry& e : runtime) {
            e.listener(args...);
        }
    }

  private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Listener> persistent_;
    std::vector<Entry> runtime_;
    ListenerId nextId_ = 1;
};

}  // namespace vantrel::engine::ui
