/*
 * Composes the observation lines of an envelope from the options and the current employee. Lines
 * are added in order of priority and then cut or padded to Observations::kMost, so what comes last
 * is lost first. The bank account is also handed over apart from the lines, and with a back side
 * it is found only there.
 */
#include "plugins/pay_envelope/observations.h"

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"

namespace folha::envelope {
namespace {

// Enough to reach the next month, and no further, from the first day of any month: January 1 leads
// to February 2, and February 1 to March 5, or March 4 in a leap year.
constexpr int kDaysToNextMonth = 32;

// A null or blank digit leaves the number alone: 1234 and 5 give 1234-5, while 1234 and a blank
// give 1234.
std::string WithDigit(const TField& number, const TField* digit) {
  const bool hasDigit = digit && !IsBlank(digit->AsString());
  return hasDigit ? number.AsString() + "-" + digit->AsString() : number.AsString();
}

std::string BankAccount(const Employee& employee) {
  std::string text = std::string(kBankPrefix) + FormatFloat("000", employee.codigoBanco.AsInteger());
  if (employee.nomeBanco) text += " " + employee.nomeBanco->AsString() + " - ";
  return text + " Agência: " + WithDigit(employee.numeroAgencia, employee.digitoAgencia) +
         " Conta: " + WithDigit(employee.numeroConta, &employee.digitoConta);
}

void AddTakers(const Employee& employee, std::vector<std::string>& lines) {
  // A grouping payroll settles the contributions of others; it apportions no events of its own.
  const bool grouping = employee.CalculationType() == tipo_calculo::kAgrupador;
  const Cursor takers =
      ExecutarSQL(grouping ? "ImpostoCalculo04" : "CalculoRateio06", employee.StatementParams());
  for (const auto& taker : *takers) lines.push_back(taker["NomeOutEmp"].AsString());
}

/// A month's envelope is handed out in the next one, so that is the month of the greeting.
bool HasBirthday(const Employee& employee) {
  return employee.CalculationType() == tipo_calculo::kMensal && !employee.dataNasc.IsNull() &&
         (employee.compet.AsDate() + kDaysToNextMonth).Month() == employee.dataNasc.AsDate().Month();
}

}  // namespace

Observations ComposeObservations(const Options& options, const Employee& employee,
                                 const std::optional<Taker>& taker) {
  Observations observations;
  std::vector<std::string>& lines = observations.lines;
  const bool hasBackSide = options.backSide != BackSide::None;

  if (hasBackSide && !IsBlank(options.message)) lines.push_back(options.message);
  if (options.bankAccount && employee.modoPgto.AsInteger() == modo_pgto::kDepositoEmConta) {
    observations.bankAccount = BankAccount(employee);
    if (!hasBackSide) lines.push_back(observations.bankAccount);
  }
  if (options.takerNames) {
    if (taker) {
      lines.push_back(taker->name);
    } else if (employee.utilRateio.AsInteger() != 0) {
      AddTakers(employee, lines);
    }
  }
  if (options.birthday && HasBirthday(employee)) {
    lines.push_back("Parabéns ! Feliz Aniversário " + FormatDateTime("dd/mm", employee.dataNasc.AsDate()));
  }
  // The list ends with exactly kMost entries: a short one is filled with empty strings, and a long
  // one loses its tail, the birthday greeting before the last takers.
  lines.resize(Observations::kMost);
  return observations;
}

}  // namespace folha::envelope
