/*
 * Works out the wage at termination and repeats it, with the monthly hours, on the employee's
 * pages. ImprimirCabecalhoFuncionario stores both values first, and each header then takes them
 * from that shared state through columns C1 to C3.
 */
#include "plugins/termination_statement/hours_header.h"

#include "platform/core/number.h"
#include "platform/payroll/hourly_wage.h"

namespace folha::statement {
namespace {

/// Salary types 2 to 6 are paid by the hour, the lesson or some other unit of work.
constexpr int kLastUnitSalaryType = 6;
constexpr std::string_view kEventsVariable = "pListandoEventos";

}  // namespace

Wage CalcularValorHora(const Termination& termination, const Currency& currency) {
  const double salary = currency.ConverterMoeda(termination.finalSalary);
  // The salary is spread over the month's minutes, so 2200.00 over 13200 minutes (220 hours) gives
  // 10.00 an hour.
  const double hourly = Dividir(salary, termination.monthlyMinutes) * kMinutesPerHour;
  const bool byUnit =
      termination.salaryType >= tipo_salario::kHorista && termination.salaryType <= kLastUnitSalaryType;
  return {.monthly = byUnit ? termination.monthlyMinutes * hourly / kMinutesPerHour : salary,
          .hourly = hourly};
}

void HoursHeader::ImprimirCabecalhoFuncionario(const Termination& termination, Wage wage) {
  wage_ = wage;
  monthlyHours_ = WorkloadText(termination.monthlyMinutes, termination.hours.hundredths);
  printer_.EndPage();
  if (itemised_) {
    // The employee header already shows these columns, so the hours section is held back while
    // that header is printed.
    started_ = false;
    printer_.Set(kEventsVariable, "1");
    PreencherColunasHoras();
    printer_.Print(Section::EmployeeHeader);
  }
  started_ = true;
}

void HoursHeader::EndEvents() { printer_.Set(kEventsVariable, ""); }

void HoursHeader::ImprimirCabecalhoHoras() {
  if (!started_) return;

  const TnrwBaseDll& report = printer_.Owner();
  // The waiting section has already filled C1 to C3, so they are copied before being overwritten
  // and put back after printing.
  const std::string kept[] = {report.RepParam("C1"), report.RepParam("C2"), report.RepParam("C3")};
  PreencherColunasHoras();
  printer_.Print(Section::HoursHeader);
  printer_.SetColumns({kept[0], kept[1], kept[2]}, 1);
}

void HoursHeader::PreencherColunasHoras() {
  printer_.SetColumns({FormatMoney(wage_.monthly), FormatMoney(wage_.hourly), monthlyHours_}, 1);
}

}  // namespace folha::statement
