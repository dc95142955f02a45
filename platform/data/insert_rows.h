#pragma once

#include <string_view>

#include "platform/core/value.h"

namespace folha {

/// Inserts rows on the shared connection, many to a statement. `columns` is separated by commas, and each
/// row has one value for each of them.
void InsertRows(std::string_view table, std::string_view columns, const Rows& rows);

/// The date, or null for the zero date.
inline Value DateOrNull(Date date) { return date.IsZero() ? Value() : Value(date); }

}  // namespace folha
