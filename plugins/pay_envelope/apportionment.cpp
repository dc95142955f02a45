/*
 * Splits an employee's pay among service takers. The constructor runs two statements for the
 * payroll: one gives the rows to print, the other each taker's figures by event. The caller walks
 * the rows, and on each one ValidarRateios first brings the employee query to the same employee;
 * CurrentTaker and PularEventosIgnorados then read whatever row is current. Shares are found
 * through an index whose fields stand in the same order as the search key.
 */
#include "plugins/pay_envelope/apportionment.h"

#include <array>

#include "platform/core/environment.h"
#include "platform/report/companies.h"
#include "plugins/pay_envelope/queries.h"

namespace folha::envelope {
namespace {

/// By pOrdemRateio, from 1.
constexpr std::array<std::string_view, 5> kTakerOrders{
    "OE.NomeOutEmp",
    "CR.CodigoOutEmp",
    "C.CodigoEmpresa,CR.CodigoOutEmp",
    "FL.CodigoEstab,CR.CodigoOutEmp",
    "E.NomeEmpresa,OE.NomeOutEmp",
};

/// By oStep_1; the placeholder takes the company, unless the takers' order has it already.
constexpr std::array<std::string_view, 10> kEmployeeOrders{
    ",C.CodigoPerCalculo, %sC.CodigoFuncContr",
    ",C.CodigoPerCalculo, %sFP.NomeFunc",
    ",C.CodigoPerCalculo, %sFC.Chapeira, C.CodigoFuncContr",
    ",E.NomeEmpresa, %s C.CodigoPerCalculo, C.CodigoFuncContr",
    ",E.NomeEmpresa, %sC.CodigoPerCalculo, FP.NomeFunc",
    ",E.NomeEmpresa, %sC.CodigoPerCalculo, FC.Chapeira, C.CodigoFuncContr",
    ",C.CodigoPerCalculo, %sFL.CodigoEstab, C.CodigoFuncContr",
    ",C.CodigoPerCalculo, %sFL.CodigoEstab, FP.NomeFunc",
    ",C.CodigoPerCalculo, %sFL.ClassifOrgan, C.CodigoFuncContr",
    ",C.CodigoPerCalculo, %sFL.ClassifOrgan, FP.NomeFunc",
};

/// The entry at `position`, or the first when there is none.
template <std::size_t size>
std::string_view EntryOrFirst(const std::array<std::string_view, size>& table, long position) {
  // Both sides of the comparison are signed, so a negative position fails the first test instead
  // of wrapping round to a huge index. With five entries, -1 and 5 both give the first entry.
  return position >= 0 && position < std::ssize(table) ? table[position] : table.front();
}

// Goes into both statements, so each of them has to know the aliases C, PCAGR and PC.
SqlFragment PayrollFilter(TnpqPowerParam& params) {
  // As a separator's key the period is some company's own code, which the active company may not know.
  const TnpqParamItem& period = params.Param("pCodigoPerCalculo");
  return FilterInterval("C.CodigoEmpresa", SelectedCompanies(params)) +
         FilterOf(params, "C.CodigoFuncContr", "pCodigoFuncContr") +
         FilterOf(params, "PCAGR.CodigoEmpresa", "pEmpresaAtiva") +
         period.AsTyped().Filter("PCAGR.CodigoPerCalculo") + period.KeyFilter("PC.CodigoPerCalculo");
}

/// The employee query obeys these too, by the place at which the employee was calculated, and every row must
/// find its employee there.
SqlFragment EmployeeFilter(TnpqPowerParam& params) {
  // Only the row statement takes this filter. Shares are looked up from the rows, so those of an
  // employee left out here are never reached.
  return FilterOf(params, "FLC.CodigoEstab", "pCodigoEstab") +
         FilterOf(params, "FLC.ClassifOrgan", "pClassifOrgan") +
         FilterOf(params, "FC.CodigoTipoContr", "pCodigoTipoContr") +
         FilterOf(params, "FPC.CodigoSind", "pCodigoSind");
}

}  // namespace

// The takers' choice counts from 1 and the employees' from 0. Choices 2 and 0 give
// "CR.CodigoOutEmp,C.CodigoPerCalculo, C.CodigoEmpresa,C.CodigoFuncContr"; with 3 and 0 the
// company already leads, so the placeholder is left empty and the column is not named twice.
std::string MontarOrdemRateio(int takerOrder, int employeeOrder) {
  constexpr std::string_view kCompany = "C.CodigoEmpresa,";
  const std::string_view takers = EntryOrFirst(kTakerOrders, takerOrder - 1L);
  return std::string(takers) +
         Format(EntryOrFirst(kEmployeeOrders, employeeOrder), {takers.starts_with(kCompany) ? "" : kCompany});
}

Apportionment::Apportionment(TnpqPowerParam& params, const Options& options, const Employee& first) {
  const SqlFragment filter = PayrollFilter(params);
  const std::string order = MontarOrdemRateio(options.takerOrder, options.employeeOrder);
  const TParams payroll = first.PayrollParams();
  rows_ = ExecutarSQL(
      FormatSql(sql::kTakerRows, {filter + EmployeeFilter(params), sql::kPeriodCondition, order}), payroll);
  shares_ = ExecutarSQL(FormatSql(sql::kTakerShares, {filter, sql::kPeriodCondition}), payroll);
  // PularEventosIgnorados builds its key in exactly this order: the three employee fields, the
  // taker, the event. Change both together.
  shares_->SetIndexFieldNames(std::string(kEmployeeKey) + ";CodigoOutEmp;CodigoEvento");
}

// The search is also what moves the employee query, so this must run before anything reads the
// employee's fields. In test mode the condition ends early and no search is made.
void Apportionment::ValidarRateios(TnClientDataSet& employees) const {
  if (ModoTeste() || employees.FindKey(rows_->FieldValues(kEmployeeKey))) return;
  throw Exception(
      "O relatório apresentou um problema não esperado, há uma inconsistência com os rateios. Entre em "
      "contato com o suporte.");
}

std::optional<Taker> Apportionment::CurrentTaker() const {
  const TnClientDataSet& row = *rows_;
  // A null name marks the row of an employee without takers, whose envelope is then composed
  // undivided.
  if (row["NomeOutEmp"].IsNull()) return {};
  return Taker{row["CodigoOutEmp"].AsInteger(), row["NomeOutEmp"].AsString(), row["ValorFGTS"].AsFloat()};
}

Events Apportionment::PularEventosIgnorados(const Events& events) const {
  Values key = rows_->FieldValues(std::string(kEmployeeKey) + ";CodigoOutEmp");
  // Adds an empty last place to the key, which the loop fills with each event's code; the employee
  // and taker stay the same throughout.
  key.emplace_back();

  Events shares;
  for (Event event : events) {
    // The simplified deduction stays whole, like the income-tax base that it is taken from.
    if (!IsSimplifiedDeduction(event)) {
      key.back() = event.code;
      // A hit leaves the shares on the row that the next three lines read. An event without a row
      // is one in which this taker has no part, and is dropped.
      if (!shares_->FindKey(key)) continue;
      event.value = (*shares_)["ValorEvento"].AsFloat();
      event.base = (*shares_)["BaseEvento"].AsFloat();
      event.reference = (*shares_)["ReferEvento"].AsFloat();
    }
    shares.push_back(event);
  }
  return shares;
}

// Repeats the same text once for each column, so that in two columns the heading is a whole row of
// left and right cells.
Lines ImprimirCabTomador(const Taker& taker, const Options& options) {
  return Lines(options.Columns(), {.description = Format("Tomador: %d-%s", {taker.code, taker.name})});
}

}  // namespace folha::envelope
