#include "platform/core/error.h"

namespace folha {

// Defined here so that each type's virtual table belongs to the platform and not to a plug-in.
Exception::~Exception() = default;
EConvertError::~EConvertError() = default;
EDatabaseError::~EDatabaseError() = default;
EConstraintError::~EConstraintError() = default;
EAbort::~EAbort() = default;

EAbort::EAbort() : Exception("Operação abortada.") {}

}  // namespace folha
