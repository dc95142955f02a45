#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/notices.h"
#include "plugins/termination_term/term_data.h"

namespace folha::term {

/// What is checked before and after a form is printed. Each finding goes to the notices.
class TermChecks {
 public:
  TermChecks(const TermTraits& traits, TnAviso& notices) : traits_(traits), notices_(notices) {}

  /// False when the registers lack something that the form needs, or overdue vacations have no receipt.
  bool RegistroImprimivel(const TnClientDataSet& row, const Termination& termination);
  /// Compares the printed net value with the calculated one.
  void CheckNetValue(double printed, const Termination& termination, TermData& data);

 private:
  bool ValidarCamposObrigatorios(const TnClientDataSet& row, const Termination& termination);
  bool ValidarFeriasVencidas(const Termination& termination);
  /// Each event, as "code - description", under the title.
  void ListEvents(const std::vector<std::string>& events, std::string_view title);

  const TermTraits& traits_;
  TnAviso& notices_;
};

}  // namespace folha::term
