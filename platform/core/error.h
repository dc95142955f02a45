#pragma once

#include <stdexcept>

namespace folha {

/// The general failure, with a message for the user. Every exception type lives in the platform, so
/// that an exception can outlive the plug-in that threw it.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ~Exception() override;
};

/// A text or value that cannot be read as the type asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
  ~EConvertError() override;
};

/// A failure of the database, or of a data set.
class EDatabaseError : public Exception {
 public:
  using Exception::Exception;
  ~EDatabaseError() override;
};

/// Ends the work in hand without a message of its own: whoever throws it has already said why.
class EAbort : public Exception {
 public:
  EAbort();
  ~EAbort() override;
};

}  // namespace folha
