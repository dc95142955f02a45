#pragma once

#include <optional>
#include <string_view>

#include "plugins/pay_envelope/employee.h"
#include "plugins/pay_envelope/envelope.h"
#include "plugins/pay_envelope/options.h"

namespace folha::envelope {

inline constexpr std::string_view kBankPrefix = "Banco: ";

/// The message, bank account, service takers and birthday greeting of the current employee, as far as
/// there are lines for them.
Observations ComposeObservations(const Options& options, const Employee& employee,
                                 const std::optional<Taker>& taker);

}  // namespace folha::envelope
