#pragma once

#include "platform/data/sql.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// Turns a scheduled vacation (PROGFERIAS) into a receipt.
class ScheduleImport {
 public:
  explicit ScheduleImport(TnPylDMReciboFerias& module) : module_(module) {}

  /// Offers the first pending schedule of the record's acquisition period.
  void SugerirProgramacaoFerias();
  /// Lets the user choose a schedule, and posts its receipt unless there is one.
  void BuscarProgramacaoFerias();
  /// Fills the record being edited from the schedule's current row; all but its key when `changing`.
  void ImportaDadosProgFerias(const TnClientDataSet& schedule, bool changing);

  /// On a record form, the schedule's dates to disregard are only taken when the receipt is posted.
  bool DatesPending() const { return datesPending_; }
  /// Checks that the employee is at work, takes those dates and moves the receipt's own to suit. Throws for
  /// one outside the vacation.
  void ImportarDatasDesconsiderarProgramacao();
  /// The record that was filled has been posted or given up, so what follows is no longer a schedule's doing.
  void EndReceipt();

 private:
  void CopyColumns(const TnClientDataSet& schedule, bool changing);

  TnPylDMReciboFerias& module_;
  bool datesPending_ = false;
  /// The import, and not the module's caller, has set it calculating scheduled vacations.
  bool scheduledForThisReceipt_ = false;
};

/// The schedules of an acquisition period on which no receipt starts yet.
Cursor AbrirProgramacaoPendente(int company, int contract, Date periodStart);
/// The receipt's name for a column of the schedule.
std::string ReceiptColumnOf(std::string_view scheduleColumn);

}  // namespace folha::vacation
