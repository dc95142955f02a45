/*
 * Works out the texts of the envelope's footer from the employee's events. Compose sums the
 * events, drops bases that are not of the payroll's kind, and only then adds up and converts the
 * rest, so that order must hold. Money amounts pass through the quotation, which is held by
 * reference and so follows the current employee, while rates and counts do not. The FGTS amount
 * comes from a query unless a service taker brings its own.
 */
#include "plugins/pay_envelope/footer.h"

#include <algorithm>

#include "platform/core/money.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"
#include "plugins/pay_envelope/queries.h"
#include "plugins/pay_envelope/teacher.h"

namespace folha::envelope {
namespace {

constexpr std::size_t kFgtsColumn = 3;
/// Further calculation types that are taxed as a month's pay is.
constexpr auto kOtherOrdinaryPayrolls = {15, 80};

bool OneOf(int type, std::initializer_list<int> types) {
  return std::ranges::find(types, type) != types.end();
}

// Deductions may exceed the bases they are taken from: 300 less 500 gives 0 here, not -200.
double ValidarValorNegativo(double value) { return std::max(0.0, value); }

}  // namespace

Footer FooterComposer::Compose(const Events& events, const std::optional<Taker>& taker, bool byLessonType) {
  Totals totals = CalcularTotais(events, options_);
  KeepBasesOfPayroll(totals);

  // The totals are those of the lines as they show them, and the net is their difference.
  const ConvertedTotals shown = ConvertTotals(totals.earnings, totals.deductions, totals.net, quotation_);
  Footer footer{
      .earnings = Money(shown.earnings),
      .deductions = Money(shown.deductions),
      .net = Money(shown.net),
      .contractSalary = Converted(employee_.valorSal.AsFloat()),
      .salary = Salary(totals.lessons, byLessonType),
      .inssBase = Converted(totals.inssBase + totals.extraInssBase + totals.inssBase13),
      .fgtsBase = Converted(totals.fgtsBase),
      .fgts = Converted(taker ? taker->fgts : Fgts()),
      .irrfBase =
          Converted(ValidarValorNegativo(totals.irrfBase + totals.irrfBase13 - totals.simplifiedDeductions)),
      .irrfBaseCaption = DefinirRotuloBaseIRRF(totals),
      .irrfRate = Money(totals.irrfRate),
      .dependants = FormatFloat("00", totals.dependants),
  };
  if (SharesProfits(events)) footer.profitSharing = ProfitSharingLine(totals.irrfBaseProfits);
  return footer;
}

double FooterComposer::Fgts() {
  const Values key{employee_.Company(), employee_.Contract(), employee_.Period()};
  // The cursor is kept from one call to the next. The amount is read by position, so
  // ImpostoCalculo17 must keep the order of its columns.
  return OpenOrRefresh(fgts_, "ImpostoCalculo17", key).Field(kFgtsColumn).AsFloat();
}

std::string FooterComposer::Salary(const LessonPay& lessons, bool byLessonType) const {
  using namespace tipo_calculo;
  // The first case that applies wins: an advance shows zero even when the lessons are listed by
  // type.
  if (employee_.CalculationType() == kAdiantamento) return "0,00";
  if (byLessonType) return " -- * -- ";

  if (employee_.formaCalculo.AsInteger() == forma_calculo::kProfessor) {
    if (OneOf(employee_.CalculationType(), {kAdiantamento13, k13Salario, k13Antecipado})) {
      return Converted(CalcularMediaSalarioProfessor(options_, employee_));
    }
    if (options_.hourValue != HourValue::None) {
      // The value of one hour: 60.00 for 90 minutes gives 40.00. Without minutes it is 0, which
      // avoids a division by zero.
      return Converted(lessons.minutes > 0 ? lessons.value / lessons.minutes * kMinutesPerHour : 0);
    }
  }
  return Converted(employee_.valorSal.AsFloat());
}

void FooterComposer::KeepBasesOfPayroll(Totals& totals) const {
  // A base is dropped only when its tax has both kinds, each tax judged by itself. With INSS bases
  // of 3000 normal and 1500 for the 13th salary, a 13th-salary payroll keeps the 1500 and another
  // payroll the 3000. When neither tax has both, the query is spared.
  const bool bothInss = totals.inssBase + totals.extraInssBase != 0 && totals.inssBase13 != 0;
  const bool bothIrrf = totals.irrfBase + totals.irrfBaseVacation != 0 && totals.irrfBase13 != 0;
  if (!bothInss && !bothIrrf) return;

  using namespace tipo_calculo;
  const int type = ExecutarSQL("PeriodoCalculo19", employee_.StatementParams())->Field(0).AsInteger();
  if (OneOf(type, {kAdiantamento13, k13Salario, kComplemento13})) {
    if (bothInss) totals.inssBase = totals.extraInssBase = 0;
    if (bothIrrf) totals.irrfBase = totals.irrfBaseVacation = 0;
  } else {
    if (bothInss) totals.inssBase13 = 0;
    if (bothIrrf) totals.irrfBase13 = 0;
  }
}

std::string FooterComposer::DefinirRotuloBaseIRRF(const Totals& totals) const {
  using namespace tipo_calculo;
  const int type = employee_.CalculationType();
  const bool ordinaryPay =
      OneOf(type, {kMensal, kComplementar, kSemanal}) || OneOf(type, kOtherOrdinaryPayrolls);
  // A simplified deduction changes the caption only if it suits the payroll's type: one on the
  // 13th salary leaves the caption of a monthly payroll as it is.
  const bool simplified = (totals.simplifiedNormal > 0 && ordinaryPay) ||
                          (totals.simplified13 > 0 && OneOf(type, {k13Salario, k13Antecipado}));
  return simplified ? "Base IRRF C/Ded Simp" : "Bas Cálc IRRF";
}

bool FooterComposer::SharesProfits(const Events& events) const {
  return std::ranges::any_of(events, [this](const Event& event) {
    // The payroll's type is tested once per event, so without events the answer is false whatever
    // the type.
    return event.structure == estrut::kParticipacaoLucros ||
           employee_.CalculationType() == tipo_calculo::kParticipacaoLucros;
  });
}

Line FooterComposer::ProfitSharingLine(double base) const {
  // The bracket is looked up with the base in reais; only the printed base is converted.
  const Cursor bracket = ExecutarSQL(
      sql::kProfitSharingBracket,
      Values{employee_.dataFinalFolha.AsDate(), tipo_aliquota::kParticipacaoLucros, RoundValor(base)});
  return {.description = "Base IRRF Lucro: " + Converted(base) +
                         "   Alíquota: " + FormatFloat("#,#0.00", (*bracket)["Aliquota"].AsFloat())};
}

}  // namespace folha::envelope
