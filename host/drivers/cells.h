#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/value.h"

// How values travel to and from a database, whichever it is.

namespace folha::host {

/// "yyyy-mm-dd", followed by " hh:nn:ss" unless it is midnight. A day thus has one spelling, and these
/// texts sort as their moments do.
std::string ToIsoText(DateTime moment);
/// Reads what ToIsoText writes; the time may be midnight and may have a fraction, which is dropped.
std::optional<DateTime> FromIsoText(std::string_view text);

/// A number with a decimal point, to 15 significant digits.
std::string ToSqlNumber(double number);
std::optional<double> FromSqlNumber(std::string_view text);

/// The value at `index`. Throws EDatabaseError when it is missing, or is one that not every database can
/// hold: a text that is not UTF-8 or has a NUL, a number that is not finite, a year beyond 9999.
const Value& BoundValue(std::span<const Value> values, std::size_t index);

/// The cells of a result of one column, such as a list of names, as texts.
std::vector<std::string> TextsOf(std::span<const Value> cells);

/// Throws an EDatabaseError that gives the database's own reason.
[[noreturn]] void ThrowDatabaseError(std::string_view reason);
/// The same for a row that a constraint of the table refused.
[[noreturn]] void ThrowConstraintError(std::string_view reason, EConstraintError::Kind kind,
                                       std::string table, std::string object);

/// Hands out one shared value for a text that keeps coming back, such as an event's description.
class TextPool {
 public:
  Value Share(std::string_view text);

 private:
  std::array<Value, 4096> recent_;
};

}  // namespace folha::host
