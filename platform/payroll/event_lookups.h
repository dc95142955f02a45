#pragma once

#include <string_view>
#include <vector>

#include "platform/core/value.h"

namespace folha {

/// Whether the company has marked the event as no longer in use.
bool EhEventoInativo(int company, int event);
/// A column of the income-tax table in force at a date; null before the first table.
Value PegarCampoTabelaIRRF(std::string_view column, Date date);

/// Puts the events in the order in which they depend on one another.
struct TnOrdenarEventos {
  /// The event codes, each after those that it averages. Throws when some average one another.
  static std::vector<int> Processar();
};

}  // namespace folha
