/*
 * Turns the rows of the main data set, one for an event, into Termination values. DefinirOrdenacao
 * sets the index first; ReadTermination then takes the heading from the current row and appends
 * event rows until the company, contract or complement changes. The cursor is the shared state: it
 * ends on the first row of the next termination, ready for the next call. A termination's rows
 * must therefore lie side by side, or it would be read as several.
 */
#include "plugins/termination_statement/termination.h"

#include <array>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/termination_rules.h"

namespace folha::statement {
namespace {

// The value of Ordering is the index into this array, so the two must keep the same sequence.
constexpr std::array kGroupColumns{"CLASSIFRESCISAO", "CAMPORESCISAO", "CODIGOEVENTOHOMOLOGNET"};
// The contract follows the name, so that namesakes stay apart.
constexpr std::array kEmployeeColumns{"CODIGOFUNCCONTR", "NOMEFUNC;CODIGOFUNCCONTR"};

// The same three values, in the same sequence, as Termination::Key() returns.
constexpr std::string_view kKeyColumns = "CodigoEmpresa;CodigoFuncContr;Complementar";

// The end is tested first, so no key is compared once the rows have run out.
bool HouveQuebraFuncionario(const TnClientDataSet& main, const Values& key) {
  return main.Eof() || main.FieldValues(kKeyColumns) != key;
}

ServedPeriod ReadTwelfthsRule(const TnClientDataSet& row) {
  ServedPeriod rule{.proportionalByDay = row["ProporcCalculoFeriasDia"].AsBoolean()};
  // A null leaves the default of ServedPeriod standing.
  if (const Value& counting = row["ContrPerAquis"]; !counting.IsNull()) rule.counting = counting.AsInteger();
  rule.daysPerTwelfth = DaysThatEarnATwelfth(row["DiasAvoFerias"]);
  return rule;
}

Termination ReadHeading(const TnClientDataSet& row) {
  // A query may lack this column: the pointer is then null, and the flag below reads as false.
  const TField* roundsHundredths = row.FindField("ARRENDCENTHORA");
  // A null falls back on the days worked, but a stored zero counts: null with 12 days worked gives
  // 12, and 0 gives 0.
  const Value& balanceDays = row["DiasSaldoSalario"];
  return {
      .company = row["CodigoEmpresa"].AsInteger(),
      .contract = row["CodigoFuncContr"].AsInteger(),
      .complement = StrToIntDef(row["Complementar"].AsString(), kRescisaoOriginal),
      .labourUnion = row["CodigoSind"].AsInteger(),
      .admission = row["DataAdm"].AsDate(),
      .date = row["DataResc"].AsDate(),
      .payment = row["DataPgtoResc"].AsDate(),
      .daysWorked = row["DiasTrab"].AsInteger(),
      .salaryBalanceDays = (balanceDays.IsNull() ? row["DiasTrab"] : balanceDays).AsFloat(),
      .noticeDays = row["DiasAvInden"].AsFloat(),
      .vacationTwelfths = row["AvosFeriasProp"].AsString(),
      .twelfthsRule = ReadTwelfthsRule(row),
      .vacationByDay = row["ProporcCalculoFeriasDia"].AsBoolean(),
      .salaryType = row["TipoSalario"].AsInteger(),
      .contractSalary = row["ValorSal"].AsFloat(),
      .finalSalary = row["SalFinal"].AsFloat(),
      .remuneration = row["RemunRescisaoValor"].AsFloat(),
      .fgtsBalance = row["SaldoFGTS"].AsFloat(),
      .paidAsTeacher = row["FormaCalculo"].AsInteger() == forma_calculo::kProfessor,
      .monthlyMinutes = row["CargaHorMensal"].AsInteger(),
      .referenceUnit = PegarFolhaHoraDia(row["FolhaHoraDia"].AsInteger(), row["TipoSalario"].AsInteger()),
      .hours = {row["HoraCent"].AsBoolean(), roundsHundredths && roundsHundredths->AsBoolean()},
  };
}

EventRow ReadEventRow(const TnClientDataSet& row) {
  EventRow event{ReadEvent(row, row.FieldByName("ReferEvento_1"))};
  event.classification = row["ClassifRescisao"].AsInteger();
  // Taken before ReadTermination moves the cursor off this row.
  event.row = row.GetBookmark();
  event.formField = row["CampoRescisao"].AsInteger();
  if (const Value& code = row["CodigoEventoHomolognet"]; !code.IsNull()) {
    event.homolognetCode = code.AsInteger();
  }
  event.premium = row["ValorCalculo"].AsFloat();
  event.remunerationWeight = row["RemunRescisao"].AsInteger();
  return event;
}

}  // namespace

void DefinirOrdenacao(TnClientDataSet& main, TnpqPowerParam& params, Ordering ordering) {
  const TnpqParamItem* order = params.ParamUnCheck("pOrdenarFuncionario");
  const auto group = static_cast<std::size_t>(ordering);
  if (!order || order->IsNull() || group >= kGroupColumns.size()) return;

  // A negative number turns into a huge unsigned one, so the range test below rejects it too.
  const auto employee = static_cast<std::size_t>(StrToInt(order->GetAsString()));
  if (employee >= kEmployeeColumns.size()) throw Exception("Ordem inválida: " + order->GetAsString());
  // Employee order 1 with group 0 gives
  // CODIGOEMPRESA;NOMEFUNC;CODIGOFUNCCONTR;COMPLEMENTAR;CLASSIFRESCISAO;CODIGOEVENTO.
  main.SetIndexFieldNames(Format("CODIGOEMPRESA;%0:s;COMPLEMENTAR;%1:s;CODIGOEVENTO",
                                 {kEmployeeColumns[employee], kGroupColumns[group]}));
}

Termination ReadTermination(TnClientDataSet& main) {
  // Needs a current row. The key comes from that same row, so the loop takes in at least one
  // event.
  const Values key = main.FieldValues(kKeyColumns);
  Termination termination = ReadHeading(main);
  for (; !HouveQuebraFuncionario(main, key); main.Next()) {
    termination.events.push_back(ReadEventRow(main));
  }
  return termination;
}

TEventoUtilizado ReadEvent(const TnClientDataSet& row, const TField& referenceKind) {
  return {.code = row["CodigoEvento"].AsInteger(),
          .description = row["DescrEvento"].AsString(),
          .type = row["TipoEvento"].AsInteger(),
          .procedure = row["CodigoProced"].AsInteger(),
          .structure = row["CodigoEstrut"].AsString(),
          .referenceKind = referenceKind.AsInteger(),
          .base = row["BaseEvento"].AsFloat(),
          .reference = row["ReferEvento"].AsFloat(),
          .value = row["ValorEvento"].AsFloat()};
}

}  // namespace folha::statement
