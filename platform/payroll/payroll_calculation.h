#pragma once

#include <string>
#include <string_view>

#include "platform/core/date.h"
#include "platform/data/notices.h"
#include "platform/payroll/codes.h"

namespace folha {

/// What to calculate. The payroll's period, the vacation receipt or the termination must be stored already.
struct CalculationRequest {
  int type = 0;  ///< Of `tipo_calculo`: 1, 12 or 20 a payroll, 50 or 52 a vacation, 60 a termination.
  Date competence;
  Date start;             ///< A vacation's first day; zero for all that start in the competence.
  Date end;               ///< A vacation's last day. A termination's date; zero for all of the competence.
  Date payment;           ///< Chooses the income-tax table; the stored payment date when zero.
  std::string companies;  ///< A code list; blank for all.
  std::string contracts;  ///< A code list; blank for all.
  int receiptSequence = kMainReceipt;
  int complement = kRescisaoOriginal;
  std::string description;        ///< Names the calculation in its notices and its time message.
  bool scheduled = false;         ///< One of many in an unattended run, which leaves no time message.
  bool simulationTables = false;  ///< The termination is in RESCISAOSIMUL, and so go its results.
  bool keepMemory = false;        ///< Stores in MEMORIACALCULO how the INSS was worked out.
  int memoryMode = 0;             ///< 1 and 2 only rehearse: nothing is stored.
};

/// The payroll calculation: a small stand-in that knows salary, variable pay, vacations, the two ordinary
/// kinds of termination, INSS, IRRF and FGTS. It replaces the events that an earlier calculation stored.
///
/// A termination's vacations become receipts of type 3 and settle their acquisition periods, and its row
/// receives the days, twelfths and remuneration that the amounts were based on.
class TCalculoFolha {
 public:
  explicit TCalculoFolha(CalculationRequest what) : request(std::move(what)) {}

  /// The calculation of one employee in the payroll of a type and competence.
  static TCalculoFolha MontarCalculoNormal(int company, int contract, int type, Date competence);

  /// Calculates and stores all or nothing. Throws when the request matches nothing, and when a salary or a
  /// tax table is missing.
  void ExecutarCalculo();

  const TnAviso& Avisos() const { return notices_; }
  /// How long the calculation took, after the texts that were added.
  const std::string& MensagemTempo() const { return timeMessage_; }
  void AdicionarMensagemTempo(std::string_view text) { timeMessage_ += text; }

  CalculationRequest request;

 private:
  TnAviso notices_;
  std::string timeMessage_;
};

}  // namespace folha
