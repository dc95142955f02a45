#pragma once

#include "platform/core/error.h"

namespace folha::host {

enum class ExitCode { Done = 0, Failed = 1, WrongUsage = 2, Notices = 3 };

/// A command that cannot be carried out as it was given.
class UsageError : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace folha::host
