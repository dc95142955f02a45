/*
 * Gathers the sums of one termination while its events are walked, and prints the totals that
 * close it. The Add methods and LerLinhaEvento must have taken every event before one of the two
 * public Imprimir methods is called. Those two differ in their source: one prints the stored
 * totals, the other the sums of the printed lines. Both first compare the net value with the
 * printed lines and send notices when they disagree.
 */
#include "plugins/termination_statement/employee_totals.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"
#include "platform/payroll/labour_law.h"
#include "plugins/common/net_value.h"
#include "plugins/termination_statement/hours_header.h"

namespace folha::statement {
namespace {

constexpr std::string_view kEventosForaDaListagem = "Eventos da rescisão que a listagem não demonstra";

}  // namespace

void EmployeeTotals::AddTotal(int event, double value) {
  if (event == evento::kLiquido) net_ += value;
  // Two stored totals make up the gross, so their values are added together.
  if (event == evento::kTotalProventos || event == evento::kTotalVantagens) earnings_ += value;
  if (event == evento::kTotalDescontos) deductions_ += value;
}

void EmployeeTotals::AddRemuneration(const EventRow& event, double value) {
  remuneration_ += event.remunerationWeight * value;
}

void EmployeeTotals::AddPrinted(const TEventoUtilizado& event, double value) {
  // The code is noted whatever the event's type, so that CheckNetValue can tell which events had
  // no line.
  printedEvents_.insert(event.code);
  // Each amount is rounded before it is added, as its line shows it: two of 10,004 make 20,00, not
  // 20,01.
  if (tipo_evento::IsEarning(event.type)) printedEarnings_ += RoundValor(value);
  if (event.type == tipo_evento::kDesconto) printedDeductions_ += RoundValor(value);
}

void EmployeeTotals::LerLinhaEvento(const EventRow& event) {
  if (event.structure == estrut::kHorasAula || event.structure == estrut::kDsrProfessor) {
    lessonPay_ += context_.currency.ValueOf(event);
    lessonMinutes_ += event.reference;
  }
  if (proced::BearsAverage(event.procedure)) AdicionarEventoMedia(event.code);
}

void EmployeeTotals::AdicionarEventoMedia(int event) {
  // A teacher's event is read once for each class type.
  if (std::ranges::find(averageEvents_, event) == averageEvents_.end()) averageEvents_.push_back(event);
}

GrossAndNet EmployeeTotals::ImprimirTotaisPorClassificacao() {
  CheckNetValue();
  return Print(earnings_, deductions_);
}

GrossAndNet EmployeeTotals::ImprimirTotaisFuncionario() {
  CheckNetValue();
  return Print(printedEarnings_, printedDeductions_);
}

void EmployeeTotals::CheckNetValue() {
  // Both sides are rounded so that the tiny errors of binary fractions raise no warning.
  if (RoundValor(NetValue()) == RoundValor(printedEarnings_ - printedDeductions_)) return;
  context_.notices.AddInconsistencia(kAtencaoLiquidoDivergente, termination_.company, termination_.contract);
  for (const EventRow& event : termination_.events) {
    const bool paid = tipo_evento::IsEarning(event.type) || event.type == tipo_evento::kDesconto;
    // Stored totals, informative events and amounts that round to zero or less cannot explain the
    // gap as a missing line, so they are not named.
    if (!paid || event.code >= evento::kPrimeiroTotal || RoundValor(event.value) <= 0 ||
        printedEvents_.contains(event.code)) {
      continue;
    }
    context_.notices.AddTituloMensagem(kEventosForaDaListagem);
    context_.notices.AddAviso(Format("%d - %s", {event.code, event.description}), termination_.company,
                              termination_.contract);
  }
}

double EmployeeTotals::NetValue() const {
  return context_.options.teachers == TeacherSplit::None ? net_ : std::abs(earnings_ - deductions_);
}

GrossAndNet EmployeeTotals::Print(double gross, double deductions) {
  const double net = NetValue();
  // The weighted remuneration becomes a daily figure, and then that of kDaysOfPay days.
  const double monthly = Dividir(remuneration_, termination_.daysWorked) * kDaysOfPay;

  Printer& printer = context_.printer;
  printer.SetColumns({FormatMoney(monthly), FormatMoney(gross), FormatMoney(deductions), FormatMoney(net)});
  // The termination's own fields are in reais and are converted here, while the sums above are in
  // the run's currency already.
  printer.Set("pRemun", FormatMoney(context_.currency.ConverterMoeda(termination_.remuneration)));
  printer.Set("pSaldoFGTS", FormatMoney(context_.currency.ConverterMoeda(termination_.fgtsBalance)));
  PreencherSalarioBase();
  printer.PrintItemised(Section::EmployeeTotals);
  // The net returned comes from the two figures passed in, not from the NetValue that was printed.
  return {.gross = gross, .net = gross - deductions};
}

void EmployeeTotals::PreencherSalarioBase() {
  // A teacher's salary is shown as the value of one hour: 600,00 for 1.200 minutes is 0,50 a
  // minute, thus 30,00. The other branch is given the currency, so its result is not converted
  // again.
  const double salary = termination_.paidAsTeacher
                            ? Dividir(lessonPay_, std::max(lessonMinutes_, 0.0)) * kMinutesPerHour
                            : CalcularValorHora(termination_, context_.currency).monthly;
  context_.printer.Set("pSalarioBase", FormatMoney(salary));
}

}  // namespace folha::statement
