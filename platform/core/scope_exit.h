#pragma once

#include <utility>

namespace folha {

/// Runs an action, which must not throw, when its scope ends. For a clean-up that may itself fail, such as a
/// commit, use `Finally`.
template <typename Action>
class ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

/// Runs `body` and then `cleanup`, also when `body` throws; `body`'s failure is then passed on. `cleanup` may
/// throw: after a successful body its failure is the run's; after a failed one it takes that one's place.
template <typename Body, typename Cleanup>
void Finally(Body&& body, Cleanup&& cleanup) {
  try {
    std::forward<Body>(body)();
  } catch (...) {
    cleanup();
    throw;
  }
  std::forward<Cleanup>(cleanup)();
}

}  // namespace folha
