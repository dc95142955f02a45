/*
 * Fills a receipt from a scheduled vacation, which is either offered for the current period or
 * chosen from a list. Both ways meet in ImportaDadosProgFerias, which copies the columns, loads
 * the period's information and works out the return date. The dates to disregard are taken at once
 * when there is no grid for them, and otherwise stay pending until they are asked for. Two flags
 * last beyond the import, so EndReceipt has to be called when the record is done with, or the
 * module would go on calculating as for a schedule.
 */
#include "plugins/simulations/vacation/receipt/schedule_import.h"

#include <utility>

#include "platform/core/number.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_checks.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_defaults.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"

namespace folha::vacation {
namespace {

/// Company, contract, period and start: the columns with which a schedule's row begins.
constexpr std::size_t kScheduleKeyColumns = 4;

// The planned start takes the place of the vacation's start, so comparing this key with the
// current receipt's tells whether the schedule is already the one being edited.
ReceiptKey ReceiptOf(const TnClientDataSet& schedule) {
  return {schedule["CodigoEmpresa"].AsInteger(), schedule["CodigoFuncContr"].AsInteger(),
          schedule["DataInicial"].AsDate(), schedule["InicProgFerias"].AsDate(),
          schedule["SeqReciboFerias"].AsInteger()};
}

}  // namespace

void ScheduleImport::SugerirProgramacaoFerias() {
  const ReceiptKey key = module_.Fields().Key();
  const Cursor pending = AbrirProgramacaoPendente(key.company, key.contract, key.periodStart);
  // The order of the tests matters: the user is asked only when there is something to offer, and
  // not at all in test mode, where nothing is imported.
  if (!pending->IsEmpty() && !ModoTeste() && QuestionarUsuario(module_, VacationQuestion::PendingSchedule)) {
    ImportaDadosProgFerias(*pending, false);
  }
}

void ScheduleImport::BuscarProgramacaoFerias() {
  const ReceiptKey current = module_.Fields().Key();
  const auto schedules = CriarDM<FormModule>("TnPylDCProgFeriasRecibo");
  const int company = current.company != 0 ? current.company : StrToIntDef(ExternalVar("gCodigoEmpresa"));
  schedules->Open({{"CodigoEmpresa", company}});
  // A reference into the data set that `schedules` owns, which must therefore live until the
  // import below is over.
  const TnClientDataSet& chosen = schedules->DataSet();
  if (!RecordForm(*schedules).ShowModal() || chosen.IsEmpty()) return;

  TnClientDataSet& receipts = module_.DataSet();
  const ReceiptKey key = ReceiptOf(chosen);
  // Edits are given up only when the schedule belongs to another receipt. With the same key the
  // edit goes on, and `changing` then keeps the key columns from being written again.
  if (key != current) receipts.Cancel();
  const bool changing = receipts.IsEditing();
  if (!changing) {
    // The receipt may be stored without being among those on display.
    if (receipts.FindKey(key.OfReceipt()) ||
        PegarTemRegistro("ReciboFerias", sql::kOfReceipt, key.OfReceipt())) {
      return;
    }
    receipts.Append();
  }
  ImportaDadosProgFerias(chosen, changing);
  receipts.Post();
}

void ScheduleImport::ImportaDadosProgFerias(const TnClientDataSet& schedule, bool changing) {
  module_.RunAsHook([&] {
    // Has to be read before the next line switches the mode on: if the caller had already set it,
    // EndReceipt must leave it on.
    if (!module_.CalculandoProgramadas()) scheduledForThisReceipt_ = true;
    module_.SetCalculandoProgramadas(true);
    CopyColumns(schedule, changing);
    module_.Period().CarregarInformacoesPeriodo();
    datesPending_ = module_.Disregarded().HasGrid();
    if (!datesPending_) ImportarDatasDesconsiderarProgramacao();
    CalcularDataRetornoFerias(module_);
    module_.Fields().origemDado.SetValue(origem_dado::kCalculado);
  });
}

void ScheduleImport::EndReceipt() {
  datesPending_ = false;
  // The exchange clears the flag as it reads it, so a second call does not touch the module's
  // mode.
  if (std::exchange(scheduledForThisReceipt_, false)) module_.SetCalculandoProgramadas(false);
}

void ScheduleImport::CopyColumns(const TnClientDataSet& schedule, bool changing) {
  // Skipping by index relies on the key columns coming first in the schedule's data set.
  for (std::size_t i = changing ? kScheduleKeyColumns : 0; i < schedule.FieldCount(); ++i) {
    const TField& column = schedule.Field(i);
    TField* field = module_.DataSet().FindField(ReceiptColumnOf(column.FieldName()));
    // What the schedule leaves open and the receipt must have stays as proposed.
    if (!field || (column.IsNull() && field->Definition().required)) continue;

    field->SetValue(column.GetValue());
    // Proposed as soon as the start is known and still inside the loop, so that schedule columns
    // that come later can replace the proposals. After the loop, the proposals would overwrite
    // what the schedule says. When `changing`, the start is not copied and nothing is proposed.
    if (field == &module_.Fields().dataInicialFerias) {
      ProposePayment(module_);
      ProposeAttendanceBonus(module_);
    }
  }
}

void ScheduleImport::ImportarDatasDesconsiderarProgramacao() {
  const ReceiptKey key = module_.Fields().Key();
  const Date lastTaken = ValidarFuncionarioTrabalhando(module_.Fields());

  const Cursor scheduled = ExecutarSQL(sql::kScheduledDisregardedDates, key.OfReceipt());
  // Each disregarded date lengthens the vacation by a day, so the range is widened by their number
  // before they are checked. With a last day of 20 June and three dates, days up to 23 June are
  // accepted.
  const DateRange vacation{key.start, lastTaken + scheduled->RecordCount()};
  TnDateTimeArray dates;
  for (const auto& row : *scheduled) {
    dates.push_back(row["Data"].AsDate());
    if (!vacation.Holds(dates.back())) {
      throw Exception(Format("Data a Desconsiderar %s Fora do Período de Férias!", {dates.back()}));
    }
  }
  module_.Disregarded().DefinirDatasDesconsiderar(std::move(dates));

  // A return date that the user has moved by a day stands, unless the vacation now ends on another.
  const Date formerReturn = ExpectedReturn(module_.Fields());
  CalcularDataAbono(module_);
  CalcularDataFinalFerias(module_);
  if (ExpectedReturn(module_.Fields()) != formerReturn) CalcularDataRetornoFerias(module_);
}

Cursor AbrirProgramacaoPendente(int company, int contract, Date periodStart) {
  return ExecutarSQL(sql::kPendingSchedules, Values{company, contract, periodStart});
}

// Only two columns go by another name; the others are just put in upper case, so "DiasFerias"
// becomes "DIASFERIAS". A name that the receipt lacks is skipped by CopyColumns.
std::string ReceiptColumnOf(std::string_view scheduleColumn) {
  if (SameText(scheduleColumn, "INICPROGFERIAS")) return "DATAINICIALFERIAS";
  if (SameText(scheduleColumn, "FIMPROGFERIAS")) return "DATAFINALFERIAS";
  return UpperCase(scheduleColumn);
}

}  // namespace folha::vacation
