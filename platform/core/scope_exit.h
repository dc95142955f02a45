#pragma once

#include <utility>

#include "platform/core/error.h"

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

/// Runs the clean-up of a body that has failed with `failure`, to which its own failure is attached.
template <typename Cleanup>
void CleanUpAfter(Cleanup& cleanup, Exception* failure) {
  try {
    cleanup();
  } catch (const std::exception& later) {
    if (failure) failure->Attach(later.what());
  } catch (...) {
  }
}

/// Runs `body` and then `cleanup`, also when `body` throws; `body`'s failure is then passed on. `cleanup` may
/// throw: after a successful body its failure is the run's; after a failed one the body's failure stays
/// the run's, and carries the clean-up's message when it is one of the platform's.
template <typename Body, typename Cleanup>
void Finally(Body&& body, Cleanup&& cleanup) {
  try {
    std::forward<Body>(body)();
  } catch (Exception& failure) {
    CleanUpAfter(cleanup, &failure);
    throw;
  } catch (...) {
    CleanUpAfter(cleanup, nullptr);
    throw;
  }
  std::forward<Cleanup>(cleanup)();
}

}  // namespace folha
