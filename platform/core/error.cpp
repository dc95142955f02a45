#include "platform/core/error.h"

namespace folha {

// Defined here so that each type's virtual table belongs to the platform and not to a plug-in.
Exception::~Exception() = default;
EConvertError::~EConvertError() = default;
EDatabaseError::~EDatabaseError() = default;
EConstraintError::~EConstraintError() = default;
EAbort::~EAbort() = default;

const char* Exception::what() const noexcept {
  return whole_.empty() ? std::runtime_error::what() : whole_.c_str();
}

void Exception::Attach(std::string_view later) {
  std::string whole;
  whole.append(what()).append(1, '\n').append(later);
  whole_ = std::move(whole);
}

EAbort::EAbort() : Exception("Operação abortada.") {}

}  // namespace folha
