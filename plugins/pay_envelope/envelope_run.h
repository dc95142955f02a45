#pragma once

#include <map>
#include <optional>

#include "plugins/pay_envelope/apportionment.h"
#include "plugins/pay_envelope/event_lines.h"
#include "plugins/pay_envelope/footer.h"
#include "plugins/pay_envelope/logo.h"
#include "plugins/pay_envelope/sheet_printer.h"

namespace folha::envelope {

/// The quotation of the chosen currency on each day that converts someone's pay.
using QuotationsByDay = std::map<Date, double>;

/// One run over the employee query, or over its employees' service takers.
class EnvelopeRun {
 public:
  /// `employee` stands on the first row. Each employee's amounts are divided by the quotation of their day
  /// in `quotations`, which is empty in reais.
  EnvelopeRun(TnrwBaseDll& report, const Options& options, const Employee& employee, const Cursors& cursors,
              const TnPylEventoEmpUtil& companyEvents, const QuotationsByDay& quotations);

  /// Prints every envelope, until the user cancels.
  void Print();

 private:
  /// False when the current row gets no envelope.
  bool PrintCurrent();
  void NoteDutyFulfilled() const;
  void NoticeUndetailedEvents();
  bool IsRecipient() const;
  Envelope Compose(Events events, const std::optional<Taker>& taker);

  TnrwBaseDll& report_;
  const Options& options_;
  const QuotationsByDay& quotations_;
  /// The current employee's; the pieces below read it.
  double quotation_ = 1;
  const Employee& employee_;
  const Cursors& cursors_;
  EventReader events_;
  References references_;
  DetailLines details_;
  EventLines lines_;
  FooterComposer footer_;
  SheetPrinter printer_;
  std::optional<Logo> logo_;
  std::optional<Apportionment> apportionment_;
  bool noticedUndetailed_ = false;
};

}  // namespace folha::envelope
