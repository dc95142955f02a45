#pragma once

#include <string>
#include <string_view>

#include "platform/data/params.h"
#include "platform/report/parameters.h"

namespace folha {

/// A main query's SQL with its directives ({in}, {companies}, {when}, {use}) carried out. No text that
/// the user typed gets into it: code lists are parsed, and other values stay bound.
SqlFragment ExpandQuery(std::string_view sql, const NameMap<std::string>& fragments, TnpqPowerParam& params);

/// What a main query may bind: each parameter, and the two ends of the month of each date parameter.
TParams QueryValues(TnpqPowerParam& params);

}  // namespace folha
