// Cooperative cancellation: a source that cancels, tokens that observe it, and the exception a
// cancelled wait throws into its awaiter.
#pragma once

#include <exception>
#include <memory>

namespace engine {

class OperationCanceledException : public std::exception {
  public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {
struct CancelState {
    bool canceled = false;
};
}  // namespace detail

// Observes one source. A default token never cancels. Cheap to copy.
class CancellationToken {
  public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->canceled; }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException once the source was cancelled.
    void ThrowIfCancellationRequested() const;

  private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancelState> s) : state_(std::move(s)) {}
    std::shared_ptr<const detail::CancelState> state_;
};

// Copies share one state: cancelling any copy cancels every token handed out. Waits see the
// cancellation at their next resumption (the next frame step that walks them), never at once.
class CancellationTokenSource {
  public:
    CancellationTokenSource() : state_(std::make_shared<detail::CancelState>()) {}

    // Idempotent.
    void Cancel() { state_->canceled = true; }
    bool IsCancellationRequested() const { return state_->canceled; }
    CancellationToken Token() const { return CancellationToken(state_); }

    // Same source (copies compare equal).
    bool operator==(const CancellationTokenSource& o) const { return state_ == o.state_; }

  private:
    std::shared_ptr<detail::CancelState> state_;
};

inline void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

}  // namespace engine
