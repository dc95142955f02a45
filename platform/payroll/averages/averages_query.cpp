/*
 * Answers one request by joining two sources: the contract's past variable pay, from which options
 * are averaged, and the stored payment, which names the events and acquisition periods to explain.
 * For each event the options are gathered over its periods, given the amounts paid, extended with
 * a termination's own days where they apply, and lastly given shared notes. A request in another
 * currency runs the computation twice, first in reais, so that the shares in the notes rest on
 * unconverted amounts. Executar is const yet fills `readings_`, so later runs on the same object
 * reuse the rules that earlier ones read.
 */
#include "platform/payroll/averages/averages_query.h"

#include <algorithm>
#include <iterator>

#include "platform/core/number.h"
#include "platform/core/value.h"
#include "platform/data/sql.h"
#include "platform/payroll/averages/stored_payment.h"
#include "platform/payroll/averages/variable_pay.h"

namespace folha {
namespace {

// The month goes in after AverageOver has fixed the divisor, the worth and the texts, so it is
// listed without changing any of them. An hour source is corrected as in MonthOf: 60 minutes at
// 150 percent become 90.
void AppendTerminationDays(TnMediaCalculo& option, const PayHistory& history, const StoredPayment& payment) {
  const MonthlyPay pay = payment.PayOf(option.averagedEvent, option.classType);
  for (const AverageSource& source : history.SourcesOf(option.receivingEvent)) {
    const double amount = source.money ? pay.value : pay.minutes;
    // An option averages one event, while the receiving event may have several sources; only the
    // matching one with something paid adds an entry.
    if (source.event != option.averagedEvent || amount == 0) continue;
    option.months.push_back({.money = source.money,
                             .original = amount,
                             .corrected = source.money ? amount : source.WithPremium(amount)});
  }
}

/// A document explains an event once, so each used option tells of all those of its class type, and of the
/// share of them that is paid: twenty days of vacation get two thirds.
/// The share is worked out from `inReais`, the same options in reais, where they are given.
void ShareNotes(Averages& options, const Averages& inReais) {
  struct Explanation {
    std::vector<std::string> notes;
    double worth = 0;
  };
  // Both maps hold copies made before the loop below rewrites any notes. `inReais` may be
  // `options` itself, and notes gathered during the loop would then repeat those already shared.
  const auto explain = [](const Averages& all) {
    std::map<int, Explanation> byClassType;
    for (const TnMediaCalculo& option : all) {
      if (!option.used) continue;
      Explanation& explanation = byClassType[option.classType];
      std::ranges::copy(option.notes, std::back_inserter(explanation.notes));
      explanation.worth += option.monthlyWorth;
    }
    return byClassType;
  };
  std::map<int, Explanation> byClassType = explain(options);
  std::map<int, Explanation> inReaisByClassType = explain(inReais);
  for (std::size_t index = 0; index < options.size(); ++index) {
    TnMediaCalculo& option = options[index];
    if (!option.used) continue;
    const auto& [notes, worth] = byClassType[option.classType];
    option.notes = notes;
    // The lists are paired by index, so the caller must pass lists of equal length built in the
    // same order.
    const TnMediaCalculo& share = inReais[index];
    // With 1,500.00 of worth and 1,000.00 paid, the note tells of 66.67%. A payment equal to its
    // worth, once rounded, gets no such note. The amount after the percentage is the worth in the
    // request's currency.
    const double shareWorth = inReaisByClassType[share.classType].worth;
    // Without a worth, as when the contract has no workload, there is no share to tell of.
    if (RoundValor(shareWorth) == 0 || RoundValor(share.classValue - shareWorth) == 0) continue;
    option.notes.push_back(
        Format("O valor pago é %s de %s",
               {FormatFloat("#,##0.00%", Dividir(share.classValue, shareWorth) * 100), FormatMoney(worth)}));
  }
}

// An hour source leaves `quotation` empty and so never counts here. For money, a factor of 0 means
// that MonthOf left the month's amount uncorrected.
bool LacksQuotation(const TnMediaCalculo& option) {
  return option.used && !option.quotation.empty() &&
         std::ranges::any_of(option.months, [](const auto& month) {
           return month.used && month.original != 0 && month.factor == 0;
         });
}

}  // namespace

AveragesByEvent TpylOConsultaMedia::Executar(const AveragesRequest& request) const {
  if (request.quotation == 1) return Compute(request, nullptr, notices_);

  AveragesRequest inReais = request;
  inReais.quotation = 1;
  // No notices are passed to this first pass, or a missing quotation would be reported by both.
  const AveragesByEvent reais = Compute(inReais, nullptr, nullptr);
  return Compute(request, &reais, notices_);
}

AveragesByEvent TpylOConsultaMedia::Compute(const AveragesRequest& request, const AveragesByEvent* inReais,
                                            TnAviso* notices) const {
  const Date date = IsVacation(request) ? request.start : request.end;
  const VariablePay pay({request.company, request.contract, date, request.quotation}, request.hours,
                        &readings_);
  // No class type means no averaged pay before the payment's month, so the stored payment need not
  // be read at all.
  if (pay.History().ClassTypes().empty()) return {};

  const StoredPayment payment(request, pay.History().IsTeacher());
  AveragesByEvent result;
  for (const auto& [event, periods] : payment.Events()) {
    Averages options;
    // An event that pays two periods gets the options of both in one list. Each period has its own
    // used options, and ShareNotes adds up the worth of them all.
    for (const Date period : periods) {
      std::ranges::move(pay.Options(event, period), std::back_inserter(options));
    }
    if (options.empty()) continue;

    for (TnMediaCalculo& option : options) {
      // Class type 0 holds the whole amount of the event; a teacher's option also gets the part of
      // its own class type.
      option.eventValue = payment.PayOf(event, 0).value;
      option.classValue = payment.PayOf(event, option.classType).value;
      // Only a window that runs up to the month in which the termination's paid days start is
      // extended: for days from 1 June, one that ends on 31 May.
      if (IsTermination(request) && option.windowEnd + 1 == request.start.FirstOfMonth()) {
        AppendTerminationDays(option, pay.History(), payment);
      }
      if (notices && LacksQuotation(option)) {
        notices->AddAviso(Format("Falta cotação de %s para corrigir a média.", {option.quotation}),
                          request.company, request.contract);
      }
    }
    const auto key = TKeyMediaComparer::GetHashCode({request.company, request.contract, event});
    const auto reais = inReais ? inReais->find(key) : AveragesByEvent::const_iterator();
    // Without a list of the same length in reais, the share is worked out from the options
    // themselves.
    const bool alike = inReais && reais != inReais->end() && reais->second.size() == options.size();
    ShareNotes(options, alike ? reais->second : options);
    result.emplace(key, std::move(options));
  }
  return result;
}

void TpylOConsultaMedia::ReadAhead(int company, const std::vector<int>& contracts) {
  // On another database nothing is expected, so SelectionPay::Of returns nullptr and PayHistory
  // reads each contract by itself.
  if (PegarTipoCon() == DatabaseType::PostgreSql) readings_.selection.Expect(company, contracts);
}

}  // namespace folha
