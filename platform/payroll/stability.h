#pragma once

#include <string>
#include <string_view>

#include "platform/core/date.h"
#include "platform/data/sql_fragment.h"

namespace folha {

/// Throws when another of the employee's job stabilities overlaps the range. The one stored from
/// `ownStart` is the one being changed, and does not count.
void ValidarFuncionarioPossuiEstabilidade(int company, int contract, Date start, Date end,
                                          Date ownStart = {});

/// The kinds of stability that a company uses: its own, and those common to all.
struct TnEstabilEmpresa {
  int company = 0;

  /// Narrows an SQL condition over ESTABILIDADE, which may be empty, to those kinds.
  SqlFragment PegarFiltro(const SqlFragment& filter) const;
};

}  // namespace folha
