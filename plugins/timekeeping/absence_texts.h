#pragma once

#include <array>
#include <span>
#include <string>

#include "platform/core/date.h"

namespace folha::timekeeping {

struct Absence {
  Date start;
  Date end;  ///< Zero while it lasts.
  int type = 0;
  int paidDays = 0;
  int startTime = 0;
  int endTime = 0;  ///< 0 is the end of the day.
  std::string description;
};

/// A day with its first entry and exit and its second entry and exit, in minutes; 0 for a missing one.
struct TParametroBuscar {
  Date ADataBatidaPonto;
  std::array<int, 4> punches{};
};

/// What stands in the places of those four punches.
struct TInfoAfastamento {
  bool ATemAfastamentoNaData = false;
  std::array<std::string, 4> texts;
};

/// The texts that an employee's absences, in the order of their starts, give to a day.
TInfoAfastamento PegarDescricaoAfastamento(std::span<const Absence> absences, const TParametroBuscar& day);

}  // namespace folha::timekeeping
