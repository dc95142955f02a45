#pragma once

#include <string>
#include <string_view>

#include "platform/core/text.h"

namespace folha {

/// An organisational unit's dotted code cut to its first levels: two of "1.02.003" are "1.02".
inline std::string PontoIdenta(std::string_view unit, int levels) {
  auto groups = Split(unit, '.');
  if (std::ssize(groups) > levels) groups.resize(levels);
  return Join(groups, ".");
}

}  // namespace folha
