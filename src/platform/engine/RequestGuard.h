// Ties a web request to the scope that waits for it. When the scope ends, normally or because
// the routine holding it was stopped (its component disabled, deactivated or destroyed), the
// request is disposed: an abandoned download stops instead of filling memory in the
// background.
#pragma once

#include <memory>
#include <utility>

#include "platform/engine/WebRequest.h"

namespace vantrel::engine {

/// @brief Disposes a web request when it goes out of scope.
class RequestGuard {
  public:
    explicit RequestGuard(std::shared_ptr<WebRequest> request) : request_(std::move(request)) {}
    ~RequestGuard() {
        if (request_) {
            request_->Dispose();
        }
    }
    RequestGuard(const RequestGuard&) = delete;
    RequestGuard& operator=(const RequestGuard&) = delete;

    /// @brief The guarded request.
    const std::shared_ptr<WebRequest>& request() const { return request_; }

  private:
    std::shared_ptr<WebRequest> request_;
};

}  // namespace vantrel::engine
