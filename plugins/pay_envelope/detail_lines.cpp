/*
 * Breaks a payslip line down into the charges of a health plan, the beneficiaries of alimony or
 * the steps of an INSS calculation. Of chooses the kind; the method for it narrows a shared cursor
 * to the current employee and builds one line per row. Amounts are gathered in reais first and
 * converted together, so that they can be made to agree with the event's line. The employee and
 * the quotation are held by reference, so one object serves the whole run as they change.
 */
#include "plugins/pay_envelope/detail_lines.h"

#include <optional>

#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "plugins/common/detail_texts.h"

namespace folha::envelope {
namespace {

std::string Numbered(std::string_view number, std::string_view text) {
  return Format(" %s - %s", {number, text});
}

// Record 2 under event 120 is numbered " 120.2", followed by the beneficiary's name.
std::string DescricaoBeneficiarioPensao(int event, const TnClientDataSet& row) {
  return Numbered(Format("%d.%d", {event, row.RecNo()}), row["NomeBenef"].View());
}

}  // namespace

// The parts are converted as a group, against the figure shown for the event, because rounding
// each alone can miss it: at a quotation of 3, two parts of 5.00 give 1.67 each, 3.34 in all,
// while the whole 10.00 gives 3.33. The texts come back in the order of the parts, and callers
// pair them by index.
std::vector<std::string> ConvertedParts(const Event& event, const std::vector<double>& reais,
                                        double quotation) {
  std::vector<std::string> parts;
  for (const double part : ConvertLinesOf(reais, event.value, event.shown, quotation))
    parts.push_back(Money(part));
  return parts;
}

Lines DetailLines::Of(const Event& event, Line& line) const {
  Lines details;
  if (EhPlanoSaude(event)) {
    // The reference is handed over before it is cleared below, since the plan's lines carry it in
    // the event's place.
    details = ImprimirDetPlanoSaude(event, line.reference);
  } else if (EhPensaoJudicial(event)) {
    details = ImprimirDetPensaoJudicial(event);
  } else if (EhMemoriaINSS(event)) {
    details = ImprimirMemoriaCalcINSS(event);
  }
  if (!details.empty()) {
    line.reference.clear();
    // Memory steps have no amounts of their own, so there the event's line must keep its figure.
    // The other kinds show the amounts themselves, and leaving it would print the value twice.
    // Looking at the first line is enough, as one call yields lines of a single kind.
    if (!details.front().memory) line.amount.clear();
  }
  return details;
}

// The option is part of the test because the health plan cursor is null when the plan is not to be
// detailed.
bool DetailLines::EhPlanoSaude(const Event& event) const {
  return options_.plan != PlanDetail::None && options_.teacher != TeacherMode::Lessons &&
         EhEstruturaPlanoSaude(event.structure);
}

// As with the plan, the cursor exists only when the option is on.
bool DetailLines::EhPensaoJudicial(const Event& event) const {
  return options_.alimony && options_.teacher != TeacherMode::Lessons && EhEstruturaPensao(event.structure);
}

bool DetailLines::EhMemoriaINSS(const Event& event) const {
  return options_.inssMemory && estrut::Contains(estrut::kMemoriaInss, event.structure);
}

Lines DetailLines::ImprimirDetPlanoSaude(const Event& event, const std::string& reference) const {
  Lines lines;
  std::optional<int> lastOperator;
  int number = 0;
  const std::vector<PlanCharge> charges = PosicionarPlanoSaude(event, reference);
  std::vector<double> reais;
  for (const PlanCharge& charge : charges) reais.push_back(charge.amount);
  const std::vector<std::string> amounts = ConvertedParts(event, reais, quotation_);
  for (std::size_t index = 0; index < charges.size(); ++index) {
    const PlanCharge& charge = charges[index];
    // The empty optional differs from any code, so the first charge always gets its operator's
    // heading. After that a heading comes with each change of operator, while the beneficiaries'
    // numbering runs on across them.
    if (options_.plan == PlanDetail::Beneficiary && charge.operatorCode != lastOperator) {
      lines.push_back({.description = charge.operatorName});
      lastOperator = charge.operatorCode;
    }
    lines.push_back({.description = DescricaoBeneficiarioPlano(charge, ++number),
                     .reference = charge.reference,
                     .amount = amounts[index],
                     .deduction = !PlanoSaudeComoProvento(event.structure)});
  }
  return lines;
}

std::vector<DetailLines::PlanCharge> DetailLines::PosicionarPlanoSaude(const Event& event,
                                                                       const std::string& reference) const {
  // Dereferenced at once, so this method is only for events that EhPlanoSaude has accepted.
  const HealthPlanEvent plan = *HealthPlanOf(event.structure);
  std::vector<PlanCharge> charges;
  double total = 0;
  // The range lasts as long as this object, which therefore has to outlive the loop although
  // nothing else uses its name.
  const ScopedRange ofExpense(*cursors_.healthPlan,
                              {employee_.Company(), employee_.Contract(), plan.expense});
  for (const auto& row : *cursors_.healthPlan) {
    const double amount = row[plan.AmountColumn()].AsFloat();
    // A vacation event wants the rows that have a vacation start, and any other event those
    // without one; equality of the two flags means the wrong kind.
    if (amount <= 0 || row["DataInicialFerias"].IsNull() == plan.vacation) continue;

    PlanCharge charge{row["CodigoOutEmp"].AsInteger(), row["NomeOutEmp"].AsString(),
                      row["NomeBenef"].AsString(), reference, amount};
    if (plan.vacation) {
      const TControleFerias vacation = VacationOf(row);
      const int days = DaysInPayroll(vacation);
      // Only the days inside this payroll count: 100.00 for 30 days taken, 10 of them in the
      // payroll, gives 33.33.
      charge.amount = RoundValor(Dividir(amount, vacation.DaysTaken()) * days);
      charge.reference = DaysText(days);
    }
    // Added up after rounding, so that the remainder below is exact: two charges of 33.33 under an
    // event of 66.67 leave 0.01, and the last becomes 33.34.
    total += charge.amount;
    charges.push_back(std::move(charge));
  }
  // Pro-rated lines must add up to what was deducted, so the last takes what rounding left over.
  if (plan.vacation && !charges.empty()) charges.back().amount += event.value - total;
  return charges;
}

// The operator follows the name only in the layout for holder and dependants, which has no
// operator headings.
std::string DetailLines::DescricaoBeneficiarioPlano(const PlanCharge& charge, int number) const {
  const std::string text = Numbered(std::to_string(number), charge.beneficiary);
  return options_.plan == PlanDetail::HolderAndDependants ? text + "/" + charge.operatorName : text;
}

// The employer's share is tested first, so for those structures the option alone decides.
bool DetailLines::PlanoSaudeComoProvento(std::string_view structure) const {
  if (estrut::Contains(estrut::kPlanoSaudeParteEmpresa, structure)) return options_.employerShareAsEarning;
  return estrut::Contains(estrut::kPlanoSaudeComoProvento, structure);
}

Lines DetailLines::ImprimirDetPensaoJudicial(const Event& event) const {
  Lines lines;
  const ScopedRange ofEvent = PosicionarPensaoJudicial(event);
  std::vector<double> reais;
  for (const auto& row : *cursors_.alimony) {
    // The full amount stands for the vacation alimony structure and for rows without a vacation
    // end; the rest are reduced to the days in this payroll.
    const bool whole = event.structure == estrut::kPensaoFerias || row["DataFinalFerias"].IsNull();
    const bool percentage = row["TipoPgto"].AsInteger() == tipo_pgto_pensao::kPercentual;
    lines.push_back({.description = DescricaoBeneficiarioPensao(event.code, row),
                     .reference = percentage ? FloatToStr(row["PercValor"].AsFloat()) + "%"
                                             : std::string(kFixedAlimonyText),
                     .deduction = true});
    reais.push_back(whole ? row["Valor"].AsFloat() : ValorPensaoFerias(row));
  }
  // Conversion waits until all rows are read, because it needs every part at once.
  const std::vector<std::string> amounts = ConvertedParts(event, reais, quotation_);
  for (std::size_t index = 0; index < lines.size(); ++index) lines[index].amount = amounts[index];
  return lines;
}

// The structure matches the third field of this cursor's index. The caller must keep the returned
// object while it reads, or the rows are no longer narrowed.
ScopedRange DetailLines::PosicionarPensaoJudicial(const Event& event) const {
  return ScopedRange(*cursors_.alimony, {employee_.Company(), employee_.Contract(), event.structure});
}

// For 600.00 over 30 days taken, 12 of them in this payroll, the share is 240.00. It is not
// rounded here; that is left to the conversion of all the parts.
double DetailLines::ValorPensaoFerias(const TnClientDataSet& row) const {
  const TControleFerias vacation = VacationOf(row);
  return Dividir(row["Valor"].AsFloat(), vacation.DaysTaken()) * DaysInPayroll(vacation);
}

// The lines are flagged as memory and carry no amount, which is how Of knows to leave the event's
// figure in place.
Lines DetailLines::ImprimirMemoriaCalcINSS(const Event& event) const {
  Lines lines;
  const ScopedRange ofEvent = PosicionarMemoriaINSS(event);
  for (const auto& row : *cursors_.inssMemory) {
    lines.push_back({.description = " " + CalculationNoteText(row), .memory = true});
  }
  return lines;
}

ScopedRange DetailLines::PosicionarMemoriaINSS(const Event& event) const {
  return ScopedRange(*cursors_.inssMemory, {employee_.Company(), employee_.Contract(), event.code});
}

// The disregarded days come from a cursor of their own, so reading them does not move the detail
// row in hand.
TControleFerias DetailLines::VacationOf(const TnClientDataSet& row) const {
  return {.start = row["DataInicialFerias"].AsDate(),
          .end = row["DataFinalFerias"].AsDate(),
          .days = row["DiasFerias"].AsFloat(),
          .firstSoldDay = row["DataAbono"].AsDate(),
          .soldDays = row["DiasAbono"].AsFloat(),
          .disregarded = LerDiasDesconsiderarEnvelope()};
}

int DetailLines::DaysInPayroll(const TControleFerias& vacation) const {
  return vacation.DaysTakenBetween(employee_.dataInicialFolha.AsDate(), employee_.dataFinalFolha.AsDate());
}

// Ranges over the first two index fields only, so the days are not limited to one vacation.
std::vector<Date> DetailLines::LerDiasDesconsiderarEnvelope() const {
  std::vector<Date> days;
  const ScopedRange ofEmployee(*cursors_.disregardedDays, {employee_.Company(), employee_.Contract()});
  for (const auto& row : *cursors_.disregardedDays) days.push_back(row["Data"].AsDate());
  return days;
}

}  // namespace folha::envelope
