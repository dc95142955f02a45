#pragma once

#include "platform/report/base_dll.h"
#include "plugins/averages/main_row.h"
#include "plugins/averages/options.h"
#include "plugins/averages/sheet.h"
#include "plugins/averages/traits.h"

namespace folha::averages {

/// What every part of a run works with.
struct Context {
  TnrwBaseDll& report;
  const AveragesTraits& traits;
  const Options& options;
  const MainRow& row;
  Sheet& sheet;

  /// The current row's company, contract and one further column.
  Values ContractAnd(std::string_view column) const {
    return {row.company.GetValue(), row.contract.GetValue(), report.MainDataSet()[column]};
  }
};

}  // namespace folha::averages
