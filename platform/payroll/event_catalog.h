#pragma once

#include <string_view>

#include "platform/core/value.h"

namespace folha {

/// Whether the company has marked the event as no longer in use.
bool EhEventoInativo(int company, int event);
/// A column of the income-tax table in force at a date; null before the first table.
Value PegarCampoTabelaIRRF(std::string_view column, Date date);

/// Numbers the events in the order in which they depend on one another: by structure code, totals last.
struct TnOrdenarEventos {
  /// Stores the numbers that have changed.
  static void Processar();
};

}  // namespace folha
