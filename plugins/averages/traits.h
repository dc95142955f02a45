#pragma once

#include <string_view>

#include "platform/data/data_set.h"
#include "platform/payroll/averages/averages_query.h"

namespace folha::averages {

enum class FooterStyle {
  PerDivisor,  ///< One for each divisor of the event, in the variables E1 to E8; only the last has figures.
  PerEvent,    ///< One in all, in the variables C1 to C8.
};

/// All in which the two averages reports differ. Lists of columns are separated by ";".
struct AveragesTraits {
  Caption errorCaption;
  /// The columns that the main data set must have, besides those of MainRow.
  std::string_view columns;
  /// The sort columns that follow the company, and those that follow the contract.
  std::string_view sortAfterCompany;
  std::string_view sortAfterContract;
  /// The parameter that sorts by name when pOrdenar does not.
  std::string_view secondSortParam;
  /// With company and contract, these columns tell one payment from the next, and one header from the next.
  std::string_view paymentColumn;
  std::string_view headerColumn;
  /// Names the payment of the current row, but for its company and contract.
  AveragesRequest (*request)(const TnClientDataSet& row) = nullptr;

  bool numbersPagesByCompany = false;
  bool boldClassTitle = false;
  /// Unused months are hidden together with the discarded averages.
  bool unusedMonthsOptional = false;
  /// Which part leaves a spacer at the foot of a page that it does not fit: the months or the grand total.
  bool spacesBeforeMonths = false;
  FooterStyle footers = FooterStyle::PerEvent;
};

}  // namespace folha::averages
