/*
 * Prints the lines that explain one event: the beneficiaries of a pension, the groups of a health
 * plan and the notes of the INSS calculation. The notes are read once for the run, while pensions
 * and plans are queried for the termination at hand through cursors kept between calls.
 * HasBeneficiaries tells the caller beforehand whether such rows exist, and the printing methods
 * then load them again. Amounts are derived from what Currency::ValueOf gives for the event, so
 * ConvertEvents must have run for this termination.
 */
#include "plugins/termination_statement/event_details.h"
#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "plugins/common/detail_texts.h"
#include "plugins/common/font_step.h"
#include "plugins/termination_statement/queries.h"

namespace folha::statement {
namespace {

constexpr int kPlanHolder = 1;
constexpr int kNoPayroll = 0;
// Breaks are numbered from zero in the order in which MontarQuebraPlanoSaude adds them, and the
// operator comes first.
constexpr int kOperatorLevel = 0;
constexpr int kNoteFontStep = 2;

std::string LegendaOperadora(const TnClientDataSet& row) { return row["NomeOutEmp"].AsString(); }

std::string LegendaTitularDependente(const TnClientDataSet& row) {
  // The caption carries the operator's name because no operator heading is printed when the plan
  // is split by holder.
  return (row["TipoBeneficiario"].AsInteger() == kPlanHolder ? "Titular / " : "Dependentes / ") +
         LegendaOperadora(row);
}

std::string LegendaBeneficiario(const TnClientDataSet& row) {
  return Format("%s %s", {row["Seq"], row["NomeBenef"]});
}

Side BeneficiarySide(const EventRow& event) {
  // An event that is neither an earning nor a deduction is shown among the deductions, so that its
  // beneficiaries' amounts still have a column.
  return SideOf(event.type) == Side::Earnings ? Side::Earnings : Side::Deductions;
}

}  // namespace

EventDetails::EventDetails(Context& context) : context_(context) {
  // ImprimirMemoriaCalculo dereferences this cursor, so EhEventoFaixaINSS must refuse every event
  // while the option is off.
  if (context.options.inssBands) CarregarMemoriaCalculo();
}

void EventDetails::CarregarMemoriaCalculo() {
  // The period covers the months of all the run's terminations, because the notes are not read
  // again for each one.
  notes_ = context_.selection.Read(FormatSql(sql::kCalculationNotes, {context_.selection.Employees("C")}),
                                   Values{context_.months.first, context_.months.last});
  // ImprimirMemoriaCalculo gives its range values in this same order.
  notes_->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr;Complementar;CodigoEvento");
}

TnClientDataSet& EventDetails::CarregarPensaoJudicial(const Termination& termination, const EventRow& event) {
  const Date date = termination.date;
  // The values go by position, so they must follow the order of the query's parameters, which
  // takes the termination's date four times.
  TnClientDataSet& rows =
      OpenOrRefresh(pensions_, Format(PegarSQL("PensaoJud04"), {sql::kOfOneEmployee}),
                    {date, date, kNoPayroll, date, date, termination.company, termination.contract});
  rows.SetIndexFieldNames("Complementar;CodigoEstrut");
  // This range stays in force after the return, and the next call replaces it. The reference
  // returned is to the shared cursor, so a caller must finish with its rows before asking for
  // another event's.
  rows.SetRange({termination.complement, event.structure});
  return rows;
}

TnClientDataSet& EventDetails::CarregarPlanoSaude(const Termination& termination, const EventRow& event) {
  const std::string filter = std::string(sql::kOfOneEmployee) + " and C.DataInicialFerias is null";
  // The query covers the whole month of the termination, not just its day.
  TnClientDataSet& rows = OpenOrRefresh(healthPlans_, Format(PegarSQL("PlanoSaude"), {filter}),
                                        {termination.date.FirstOfMonth(), termination.date.LastOfMonth(),
                                         termination.company, termination.contract});
  const bool byHolder = context_.options.healthPlan == HealthPlanDetail::ByHolder;
  // The first two fields serve the range and the rest sort the rows for the breaks. They must
  // follow the order of the breaks, or one operator or holder would be split into several groups.
  rows.SetIndexFieldNames(
      Format("Complementar;TipoDespesa;CODIGOOUTEMP;%s", {byHolder ? "TipoBeneficiario" : "SEQ"}));
  // HealthPlanOf is dereferenced without a test, so callers must first make sure that the event
  // belongs to a health plan.
  rows.SetRange({termination.complement, HealthPlanOf(event.structure)->expense});
  return rows;
}

bool EventDetails::HasBeneficiaries(const Termination& termination, const EventRow& event) {
  if (context_.options.EhEventoPensaoJudicial(event.structure)) {
    return !CarregarPensaoJudicial(termination, event).IsEmpty();
  }
  return context_.options.EhEventoPlanoSaude(event.structure) &&
         !CarregarPlanoSaude(termination, event).IsEmpty();
}

void EventDetails::ImprimirLinhasPensaoJudicial(const Termination& termination, const EventRow& event) {
  if (!context_.options.EhEventoPensaoJudicial(event.structure)) return;

  TnClientDataSet& pensions = CarregarPensaoJudicial(termination, event);
  // The beneficiaries share out the event's amount as its own line shows it.
  std::vector<double> reais;
  // A first pass collects all the values, because SharesOf needs them together to make them add
  // up. The second pass goes through the rows in the same order, so the index pairs each one with
  // its amount.
  for (const TnClientDataSet& pension : pensions) reais.push_back(pension["Valor"].AsFloat());
  const std::vector<double> amounts = context_.currency.SharesOf(event, reais);
  std::size_t index = 0;
  for (const TnClientDataSet& pension : pensions) {
    // A pension set as a percentage shows its rate as the reference; any other shows a fixed text.
    const bool percentage = pension["TIPOPGTO"].AsInteger() == tipo_pgto_pensao::kPercentual;
    Line line{.reference = percentage ? FormatFloat("#,##0.00%", pension["PERCVALOR"].AsFloat())
                                      : std::string(kFixedAlimonyText),
              .text = Format("%d - %s", {pension.RecNo(), pension["NomeBenef"]})};
    line.Show(BeneficiarySide(event), amounts[index++]);
    Print(line);
  }
}

void EventDetails::ImprimirLinhasPlanoSaude(const Termination& termination, const EventRow& event) {
  if (!context_.options.EhEventoPlanoSaude(event.structure) || SideOf(event.type) == Side::Neither) return;

  TnQuebra groups = MontarQuebraPlanoSaude(event);
  // These callbacks hold references to local variables and parameters, which is sound because
  // Percorrer calls them before this method returns.
  groups.OnCabecalho = [&](int level, const std::string& caption) {
    ImprimirCabecalhoPlanoSaude(level, caption);
  };
  // The groups share out the event's amount as its own line shows it.
  RunningConversion converted(event.value == 0 ? 0 : context_.currency.ValueOf(event) / event.value);
  groups.OnTotal = [&](int level, const std::string& caption, const std::vector<double>& totals) {
    // Levels without a line must leave before Next is called. An operator's total repeats the
    // amounts of the groups inside it, and would otherwise be counted a second time in the running
    // conversion.
    if (!PrintsTotalPlanoSaude(level)) return;
    Line line{.reference = GetReferEvent(event.referenceKind, event.reference, termination.hours) + " Dias"};
    line.Show(BeneficiarySide(event), converted.Next(totals.front()));
    ImprimirTotalPlanoSaude(caption, line);
  };
  groups.Percorrer(CarregarPlanoSaude(termination, event));
}

TnQuebra EventDetails::MontarQuebraPlanoSaude(const EventRow& event) const {
  TnQuebra groups;
  // This is the only column totalled, which is why OnTotal reads just the front of its totals.
  groups.Totalizar(HealthPlanOf(event.structure)->AmountColumn());
  // The order of these calls sets the levels. When the plan is split by operator alone, this is
  // the only break.
  groups.AddQuebra("CODIGOOUTEMP", LegendaOperadora);
  if (context_.options.healthPlan == HealthPlanDetail::ByHolder) {
    groups.AddQuebra("TipoBeneficiario", LegendaTitularDependente);
  } else if (context_.options.healthPlan == HealthPlanDetail::ByBeneficiary) {
    groups.AddQuebra("SEQ", LegendaBeneficiario);
  }
  return groups;
}

void EventDetails::ImprimirCabecalhoPlanoSaude(int level, const std::string& caption) {
  // Only the list by beneficiary needs this heading, since a beneficiary's caption does not name
  // the operator.
  if (level == kOperatorLevel && context_.options.healthPlan == HealthPlanDetail::ByBeneficiary) {
    Print({.text = caption});
  }
}

bool EventDetails::PrintsTotalPlanoSaude(int level) const {
  // With a second break, only the inner groups print their totals; a line for the operator as well
  // would show the same money twice.
  return level != kOperatorLevel || context_.options.healthPlan == HealthPlanDetail::ByOperator;
}

void EventDetails::ImprimirTotalPlanoSaude(const std::string& caption, Line line) {
  // Beneficiaries are indented below the heading of their operator.
  line.text = (context_.options.healthPlan == HealthPlanDetail::ByBeneficiary ? "   " : "") + caption;
  Print(line);
}

void EventDetails::ImprimirMemoriaCalculo(const Termination& termination, const EventRow& event) {
  if (!context_.options.EhEventoFaixaINSS(event.structure)) return;

  // Notes use the same section as ordinary event lines, so the change of font must end with this
  // scope.
  const ScopedFontStep font(context_.printer.Owner(), Section::EventLine, kNoteFontStep);
  const ScopedRange ofEvent(*notes_,
                            {termination.company, termination.contract, termination.complement, event.code});
  // The calculation wrote its notes in reais; they explain the event above them in the document's currency.
  for (const TnClientDataSet& note : *notes_) {
    Print({.text = context_.currency.ConverterValores(CalculationNoteText(note))});
  }
}

// Fill has to come first, as it hands the printer the contents that the section then prints.
void EventDetails::Print(const Line& line) {
  context_.printer.Fill(line);
  context_.printer.Print(Section::EventLine);
}

}  // namespace folha::statement
