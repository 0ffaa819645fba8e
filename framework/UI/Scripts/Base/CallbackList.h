// CallbackList: an authored list of parameterless callbacks (copied with its owner, raised in order).
#pragma once

#include <functional>
#include <vector>

namespace Orvik {

class CallbackList {
  public:
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int GetPersistentEventCount() const { return static_cast<int>(listeners_.size()); }
    // Runs every listener in the order added; a listener added while raising waits for the next raise.
    void Invoke() const {
        auto snapshot = listeners_;
        for (auto& fn : snapshot)
            if (fn) fn();
    }

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace Orvik
