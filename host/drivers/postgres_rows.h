#pragma once

#include <libpq-fe.h>

#include <optional>
#include <string>
#include <vector>

#include "host/drivers/cells.h"
#include "platform/data/connection.h"

namespace folha::host {

/// Leaves a parameter's type for the server to infer from its place.
inline constexpr Oid kInferredType = 0;
inline constexpr Oid kTextType = 25;

/// The server's type for a value. That of a text, a Boolean or a null is inferred.
Oid ParameterType(const Value& value);

/// The text to send for a parameter of that type; nothing for null.
std::optional<std::string> ParameterText(const Value& value, Oid type);

std::vector<Column> ResultColumns(const PGresult* rows);
void AppendRows(const PGresult* rows, TextPool& texts, QueryResult& result);

}  // namespace folha::host
