#pragma once

#include <utility>

namespace folha {

/// Raises a flag for its lifetime.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag), previous_(std::exchange(flag, true)) {}
  ~RaisedFlag() { flag_ = previous_; }
  RaisedFlag(const RaisedFlag&) = delete;
  RaisedFlag& operator=(const RaisedFlag&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace folha
