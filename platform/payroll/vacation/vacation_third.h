#pragma once

#include "platform/data/command_block.h"

namespace folha {

/// The statements that hold a receipt's one-third back for a later payment, or release it again. They
/// write the receipt's movement, where a third typed with no value is not paid.
struct TnPylUtilFeriasUmTerco {
  int company = 0;
  int contract = 0;
  Date periodStart;
  Date start;
  int sequence = 1;
  double days = 0;
  double soldDays = 0;

  /// Whether the receipt pays days taken, or sold days, and so has a third on them.
  bool PagaFerias() const { return days > 0; }
  bool PagaAbono() const { return soldDays > 0; }

  SqlCommand GetSQLMergeFeriasFeriasMovim() const;
  SqlCommand GetSQLMergeAbonoFeriasMovim() const;
  SqlCommand GetSQLDeleteFerias() const;
  SqlCommand GetSQLDeleteAbono() const;
};

}  // namespace folha
