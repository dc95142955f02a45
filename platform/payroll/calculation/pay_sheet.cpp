/*
 * Keeps one employee's pay as lines by event and derives bases, totals and net pay from them. Add
 * is the way in for amounts, and it rounds as it accumulates. Totals are lines too, written by
 * SetTotals from the others, so Close or Split has to come after the last Add for them to be
 * current. Split divides a finished sheet into parts whose amounts add up to the whole.
 */
#include "platform/payroll/calculation/pay_sheet.h"

#include "platform/core/number.h"
#include "platform/payroll/hourly_wage.h"

namespace folha::calculation {
namespace {

double WorthOfReference(const EventKind& event, double reference, const Contract& contract) {
  switch (event.referenceKind) {
    case tipo_referencia::kHoras: {
      // An additional pays the rate alone, other hours the full hour plus the rate. For 90 minutes
      // at a wage of 20.00 and a rate of 50, that is 15.00 against 45.00.
      const double percent = event.procedure == proced::kAdicionalHoras ? event.rate : 100 + event.rate;
      return reference / kMinutesPerHour * contract.hourlyWage * percent / 100;
    }
    case tipo_referencia::kDias: return contract.monthlySalary * reference / kDaysOfPay;
    case tipo_referencia::kPercentual: return contract.monthlySalary * reference / 100;
    default: return 0;
  }
}

}  // namespace

double PartBetween(double whole, double from, double to, int decimals) {
  // Subtracting rounded running totals makes adjoining parts add up to the whole: 100.00 in thirds
  // gives 33.33, 33.34 and 33.33.
  return RoundValor(RoundValor(whole * to, decimals) - RoundValor(whole * from, decimals), decimals);
}

Amounts PaySheet::operator[](int event) const {
  // Searches with find, so that asking for an absent event does not create its line.
  const auto found = lines_.find(event);
  return found == lines_.end() ? Amounts{} : found->second;
}

void PaySheet::Add(int event, Amounts amounts) {
  const double value = RoundValor(amounts.value);
  const double base = RoundValor(amounts.base);
  // A reference alone makes no line; value or base must be other than zero after rounding.
  if (value == 0 && base == 0) return;

  Amounts& line = lines_[Kind(event).code];
  line.value = RoundValor(line.value + value);
  line.reference = RoundValor(line.reference + amounts.reference);
  line.base = RoundValor(line.base + base);
}

void PaySheet::AddTyped(const TnClientDataSet& row) {
  const EventKind& event = Kind(row["CODIGOEVENTO"].AsInteger());
  const double reference = row["REFEREVENTO"].AsFloat();
  const double value = row["VALOREVENTO"].AsFloat();
  // A typed value wins over the reference; zero counts as not typed, and the worth is then worked
  // out.
  Add(event.code, {value != 0 ? value : WorthOfReference(event, reference, contract_), reference});
}

double PaySheet::Base(int taxation) const {
  double base = 0;
  for (const auto& [code, line] : lines_) {
    const EventKind& event = Kind(code);
    // Deductions of the same taxation lower the base: pay of 3000.00 with an absence of 100.00
    // leaves 2900.00.
    if (event.taxation == taxation) base += event.type == tipo_evento::kDesconto ? -line.value : line.value;
  }
  return RoundValor(base);
}

void PaySheet::Close() {
  // Has to precede SetTotals, so that the totals take in the added line. Earnings of 1000.00
  // against deductions of 1200.00 add 200.00.
  if (const double net = Net(); net < 0) Add(evento::kInsuficienciaSaldo, {-net});
  SetTotals();
}

std::vector<PaySheet> PaySheet::Split(const std::vector<Weight>& weights) const {
  Weight whole{0, 0};
  for (const Weight& weight : weights) whole = {whole.money + weight.money, whole.hours + weight.hours};

  std::vector<PaySheet> parts;
  Weight from{0, 0};
  for (const Weight& weight : weights) {
    // Each part begins where the last one ended: money weights 1, 1 and 2 give the spans 0 to
    // 0.25, 0.25 to 0.5 and 0.5 to 1. Hours have weights of their own.
    const Weight to{from.money + Dividir(weight.money, whole.money),
                    from.hours + Dividir(weight.hours, whole.hours)};
    PaySheet& part = parts.emplace_back(events_, contract_);
    part.dependants = dependants;
    for (const auto& [code, line] : lines_) {
      // Hours are shared out, while days, twelfths and rates hold for every part.
      const bool hours = Kind(code).referenceKind == tipo_referencia::kHoras;
      part.Add(code,
               {.value = PartBetween(line.value, from.money, to.money),
                .reference = hours ? PartBetween(line.reference, from.hours, to.hours, 0) : line.reference,
                .base = PartBetween(line.base, from.money, to.money)});
    }
    // Replaces the totals divided with the other lines. The base salary is thereby the contract's
    // full one in each part.
    part.SetTotals();
    from = to;
  }
  return parts;
}

double PaySheet::Total(int type) const {
  double total = 0;
  for (const auto& [code, line] : lines_) {
    // Codes from kPrimeiroTotal on are left out, or totals would be counted as pay.
    if (code < evento::kPrimeiroTotal && Kind(code).type == type) total += line.value;
  }
  return RoundValor(total);
}

double PaySheet::Net() const {
  return RoundValor(Total(tipo_evento::kProvento) + Total(tipo_evento::kVantagem) -
                    Total(tipo_evento::kDesconto));
}

void PaySheet::SetTotals() {
  // Assigned rather than added, so a second call replaces the figures instead of doubling them,
  // and a total of zero still has its line.
  lines_[evento::kSalarioBase] = {contract_.monthlySalary, static_cast<double>(contract_.monthlyMinutes)};
  lines_[evento::kLiquido] = {.value = Net(), .base = static_cast<double>(dependants)};
  lines_[evento::kTotalProventos] = {Total(tipo_evento::kProvento)};
  lines_[evento::kTotalVantagens] = {Total(tipo_evento::kVantagem)};
  lines_[evento::kTotalDescontos] = {Total(tipo_evento::kDesconto)};
}

}  // namespace folha::calculation
