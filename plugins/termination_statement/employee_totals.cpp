#include "plugins/termination_statement/employee_totals.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"
#include "platform/payroll/labour_law.h"
#include "plugins/termination_statement/hours_header.h"

namespace folha::statement {

void EmployeeTotals::AddTotal(int event, double value) {
  if (event == evento::kLiquido) net_ += value;
  if (event == evento::kTotalProventos || event == evento::kTotalVantagens) earnings_ += value;
  if (event == evento::kTotalDescontos) deductions_ += value;
}

void EmployeeTotals::AddRemuneration(const EventRow& event, double value) {
  remuneration_ += event.remunerationWeight * value;
}

void EmployeeTotals::LerLinhaEvento(const EventRow& event) {
  if (event.structure == estrut::kHorasAula || event.structure == estrut::kDsrProfessor) {
    lessonPay_ += context_.currency.ConverterMoeda(event.value);
    lessonMinutes_ += event.reference;
  }
  if (proced::BearsAverage(event.procedure)) AdicionarEventoMedia(event.code);
}

void EmployeeTotals::AdicionarEventoMedia(int event) {
  // A teacher's event is read once for each class type.
  if (std::ranges::find(averageEvents_, event) == averageEvents_.end()) averageEvents_.push_back(event);
}

void EmployeeTotals::StartClassType() { earnings_ = deductions_ = net_ = remuneration_ = 0; }

GrossAndNet EmployeeTotals::ImprimirTotaisPorClassificacao() { return Print(earnings_); }

GrossAndNet EmployeeTotals::ImprimirTotaisFuncionario() {
  if (TruncateValor(net_) != TruncateValor(earnings_ - deductions_)) {
    context_.notices.AddInconsistencia(
        "ATENÇÃO: O valor líquido da rescisão não está igual ao demonstrado na listagem dos eventos.",
        termination_.company, termination_.contract);
  }
  return Print(formFieldEarnings_);
}

GrossAndNet EmployeeTotals::Print(double gross) {
  const double net =
      context_.options.teachers == TeacherSplit::None ? net_ : std::abs(earnings_ - deductions_);
  const double monthly = Dividir(remuneration_, termination_.daysWorked) * kDaysOfPay;

  Printer& printer = context_.printer;
  printer.SetColumns({FormatMoney(monthly), FormatMoney(gross), FormatMoney(deductions_), FormatMoney(net)});
  printer.Set("pRemun", FormatMoney(context_.currency.ConverterMoeda(termination_.remuneration)));
  printer.Set("pSaldoFGTS", FormatMoney(context_.currency.ConverterMoeda(termination_.fgtsBalance)));
  PreencherSalarioBase();
  printer.PrintItemised(Section::EmployeeTotals);
  return {.gross = gross, .net = gross - deductions_};
}

void EmployeeTotals::PreencherSalarioBase() {
  const double salary = termination_.paidAsTeacher
                            ? Dividir(lessonPay_, std::max(lessonMinutes_, 0.0)) * kMinutesPerHour
                            : CalcularValorHora(termination_, context_.currency).monthly;
  context_.printer.Set("pSalarioBase", FormatMoney(salary));
}

}  // namespace folha::statement
