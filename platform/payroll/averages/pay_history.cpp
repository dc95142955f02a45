/*
 * Loads what averaging one contract needs: its wage, its variable pay by event, class type and
 * month, and the rules that apply to it. AverageRules keeps rules common to contracts and
 * SelectionPay keeps payroll rows of whole groups, both filled on first use and passed in through
 * AverageReadings. PayHistory reads the contract row first, since it decides the correction index,
 * the union and whether class types matter, then the payrolls, and takes the rules only if there
 * was pay. After construction it answers from its own members, without further queries.
 */
#include "platform/payroll/averages/pay_history.h"

#include <algorithm>
#include <iterator>

#include "platform/core/number.h"
#include "platform/core/value.h"
#include "platform/data/code_list.h"
#include "platform/data/sql.h"
#include "platform/payroll/averages/queries.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"

namespace folha {
namespace {

// Stands in when the contract's row has a null MesesMedia.
constexpr int kMonthsWithoutAgreement = 12;
constexpr int kFactorDecimals = 4;

// For kHoras the stored percentage is a premium on top of the hour, so 50 becomes 150 and 60
// minutes are worth 90. For kAdicionalHoras it is the whole share: with 20, the same 60 minutes
// are worth 12. Any other procedure is averaged as money.
AverageSource ReadSource(const TnClientDataSet& row) {
  const int procedure = row["CodigoProced"].AsInteger();
  const double percent = row["ValorCalculo"].AsFloat();
  return {.receivingEvent = row["EventoRecebe"].AsInteger(),
          .receivingProcedure = row["ProcedRecebe"].AsInteger(),
          .receivingDescription = row["DescrRecebe"].AsString(),
          .event = row["CodigoEvento"].AsInteger(),
          .description = row["DescrEvento"].AsString(),
          .money = procedure != proced::kHoras && procedure != proced::kAdicionalHoras,
          .percent = procedure == proced::kHoras ? 100 + percent : percent};
}

}  // namespace

const std::vector<AverageSource>& AverageRules::Sources() {
  // The optional tells rules not yet read from rules read and found empty, so an empty table is
  // queried only once.
  if (!sources_) {
    const Cursor rows = ExecutarSQL(average_sql::kSources);
    std::vector<AverageSource>& sources = sources_.emplace();
    for (const auto& row : *rows) sources.push_back(ReadSource(row));
  }
  return *sources_;
}

std::vector<int> AverageRules::AveragedEvents() {
  // The set keeps an event that stands behind several receiving events from being listed twice.
  std::set<int> events;
  for (const AverageSource& source : Sources()) events.insert(source.event);
  return {events.begin(), events.end()};
}

const AverageRules::ExceptionMonths& AverageRules::ExceptionsOf(int tradeUnion) {
  // A union without exceptions keeps its empty entry, so it is not queried again.
  const auto [found, added] = exceptions_.try_emplace(tradeUnion);
  if (added) {
    const Cursor rows = ExecutarSQL(average_sql::kExceptionMonths, {tradeUnion});
    for (const auto& row : *rows) {
      found->second.emplace(row["CodigoEvento"].AsInteger(), row["MesesMedia"].AsInteger());
    }
  }
  return found->second;
}

double AverageRules::QuotationOn(int index, Date day) {
  auto [found, added] = quotations_.try_emplace(index);
  std::map<Date, double>& quotations = found->second;
  if (added) {
    const Cursor rows = ExecutarSQL(average_sql::kQuotations, {index});
    for (const auto& row : *rows) {
      quotations.emplace(row["DataCotacao"].AsDate(), row["ValorCotacao"].AsFloat());
    }
  }
  // `upper_bound` finds the first quotation after the day, and the one before it is in force. With
  // quotations of 1 January and 1 February, 31 January takes the first and 1 February the second;
  // a day before 1 January has none and gives 0.
  const auto after = quotations.upper_bound(day);
  return after == quotations.begin() ? 0 : std::prev(after)->second;
}

namespace {

/// The rows of a query on kMonthlyPay, by contract.
std::map<int, std::vector<PayrollPay>> PayrollRows(std::string_view table, std::string_view classType,
                                                   const SqlFragment& contracts, AverageRules& rules,
                                                   const TParams& params) {
  std::map<int, std::vector<PayrollPay>> byContract;
  // Without events that enter averages there is nothing to average.
  Values events;
  std::ranges::transform(rules.AveragedEvents(), std::back_inserter(events),
                         [](int event) { return Value(event); });
  if (events.empty()) return byContract;

  // One mark for each event: three events give "?, ?, ?", and their values travel in the same
  // fragment, in the same order.
  const std::vector<std::string> marks(events.size(), "?");
  const Cursor rows =
      ExecutarSQL(FormatSql(average_sql::kMonthlyPay,
                            {table, classType, contracts, SqlFragment(Join(marks, ", "), std::move(events))}),
                  params);
  for (const auto& row : *rows) {
    // A row with a null event is kept, because it still proves that the month had a payroll;
    // ReadPay needs that for the divisor of the averages.
    const Value& event = row["CodigoEvento"];
    byContract[row["CodigoFuncContr"].AsInteger()].push_back(
        {.competence = row["Compet"].AsDate(),
         .lastDay = row["DataFinalFolha"].AsDate(),
         .event = event.IsNull() ? std::nullopt : std::optional(event.AsInteger()),
         .classType = row["TipoAula"].AsInteger(),
         .minutes = row["ReferEvento"].AsFloat(),
         .value = row["ValorEvento"].AsFloat()});
  }
  return byContract;
}

TParams PayrollKinds(int company) {
  return {{"Empresa", company}, {"Mensal", tipo_calculo::kMensal}, {"Semanal", tipo_calculo::kSemanal}};
}

}  // namespace

void SelectionPay::Expect(int company, const std::vector<int>& contracts) {
  // Seventy contracts make groups of 32, 32 and 6. Nothing is read here.
  for (std::size_t first = 0; first < contracts.size(); first += kGroupSize) {
    Group& group = groups_.emplace_back(Group{.company = company});
    for (std::size_t each = first; each < std::min(first + kGroupSize, contracts.size()); ++each) {
      group.contracts.push_back(contracts[each]);
      // An index is kept rather than a pointer, since adding groups may move the vector's
      // elements.
      groupOf_[{company, contracts[each]}] = groups_.size() - 1;
    }
  }
}

// An expected contract without payrolls gives an empty list, not nullptr, so the caller doesn't
// query for it again. The pointer stays good while other groups are read, as a map doesn't move
// its elements.
const std::vector<PayrollPay>* SelectionPay::Of(int company, int contract, AverageRules& rules) {
  const auto expected = groupOf_.find({company, contract});
  if (expected == groupOf_.end()) return nullptr;
  if (Group& group = groups_[expected->second]; !group.read) Read(group, rules);
  return &pay_[{company, contract}];
}

void SelectionPay::Read(Group& group, AverageRules& rules) {
  std::vector<std::string> codes;
  for (const int contract : group.contracts) codes.push_back(std::to_string(contract));
  // No `Compet` is passed for a group, so rows from the payment's month on are left for ReadPay to
  // drop.
  auto byContract = PayrollRows("CALCULOEVENTO", "0",
                                FilterInterval("F.CODIGOFUNCCONTR", Join(codes, ","), FilterForm::Plain),
                                rules, PayrollKinds(group.company));
  for (const int contract : group.contracts) {
    pay_[{group.company, contract}] = std::move(byContract[contract]);
  }
  group.read = true;
}

// Reading the row in this order matters: ReadPay needs `teacher_` to choose its table, and the
// quotation must already be in `basis_`, by which pay and lesson values are divided.
PayHistory::PayHistory(const AverageBasis& basis, AverageReadings* shared) : basis_(basis) {
  const Cursor contract =
      ExecutarSQL(average_sql::kContract,
                  TParams{{"Empresa", basis.company}, {"Contrato", basis.contract}, {"Data", basis.date}});
  const TnClientDataSet& row = *contract;

  admission_ = row["DataAdm"].AsDate();
  teacher_ = row["FormaCalculo"].AsInteger() == forma_calculo::kProfessor;
  workload_ = row["CargaHorMensal"].AsInteger();
  hourValue_ =
      HourlyWage(row["TipoSalario"].AsInteger(), row["ValorSal"].AsFloat() / basis.quotation, workload_);
  usualMonths_ = row["MesesMedia"].IsNull() ? kMonthsWithoutAgreement : row["MesesMedia"].AsInteger();
  indexName_ = row["DescrMoeda"].AsString();

  // Without shared readings, these last only until the constructor ends, which is why TakeRules
  // copies the rules instead of pointing to them.
  AverageReadings own;
  AverageReadings& readings = shared ? *shared : own;
  const int index = row["CodigoMoedaMedia"].AsInteger();
  currentQuotation_ = readings.rules.QuotationOn(index, basis.date);
  ReadPay(readings, index);
  // A contract without averaged pay keeps empty sources and class types, so it yields no options.
  if (pay_.empty()) return;
  TakeRules(readings.rules, row["CodigoSind"].AsInteger());
  if (teacher_) ReadLessonValues();
}

void PayHistory::ReadPay(AverageReadings& shared, int index) {
  std::vector<PayrollPay> read;
  // A teacher is read alone even when expected, because the groups hold only rows of class type 0.
  const std::vector<PayrollPay>* rows =
      teacher_ ? nullptr : shared.selection.Of(basis_.company, basis_.contract, shared.rules);
  if (!rows) {
    TParams params = PayrollKinds(basis_.company);
    params.Set("Contrato", basis_.contract);
    params.Set("Compet", basis_.date.FirstOfMonth());
    read = std::move(PayrollRows(teacher_ ? "CALCULOPROF" : "CALCULOEVENTO",
                                 teacher_ ? "C.CODIGOPROFTIPOAULA" : "0", average_sql::kOfOneContract,
                                 shared.rules, params)[basis_.contract]);
    rows = &read;
  }
  // The averages close with the month before the payment.
  const Date end = basis_.date.FirstOfMonth();
  for (const PayrollPay& row : *rows) {
    // For a payment on 20 June, rows of June and later are left out.
    if (row.competence >= end) continue;
    // This comes before the test of the event so that a month whose payroll had no averaged pay
    // still counts: HasPayroll finds it, and it enters the divisor with zero. When a month has
    // several payrolls, the last row read sets its quotation.
    quotations_[row.competence] = shared.rules.QuotationOn(index, row.lastDay);
    if (!row.event) continue;

    classTypes_.insert(row.classType);
    // Several rows may share an event, class type and month, as with weekly payrolls, so amounts
    // are added up.
    MonthlyPay& pay = pay_[{*row.event, row.classType, row.competence}];
    pay.minutes += row.minutes;
    pay.value += row.value / basis_.quotation;
  }
}

void PayHistory::TakeRules(AverageRules& rules, int tradeUnion) {
  sources_ = rules.Sources();
  exceptionMonths_ = rules.ExceptionsOf(tradeUnion);
}

void PayHistory::ReadLessonValues() {
  const Cursor rows = ExecutarSQL(average_sql::kLessonValues, {basis_.company, basis_.contract, basis_.date});
  for (const auto& row : *rows) {
    lessonValues_[row["CodigoProfTipoAula"].AsInteger()] = row["ValorAula"].AsFloat() / basis_.quotation;
  }
}

double PayHistory::HourValue(int classType) const {
  // A class type without a lesson value, as 0 for whoever is no teacher, falls back on the
  // contract's hourly wage.
  const auto lesson = lessonValues_.find(classType);
  return lesson == lessonValues_.end() ? hourValue_ : lesson->second;
}

std::vector<AverageSource> PayHistory::SourcesOf(int receivingEvent) const {
  std::vector<AverageSource> found;
  std::ranges::copy_if(sources_, std::back_inserter(found),
                       [&](const AverageSource& source) { return source.receivingEvent == receivingEvent; });
  return found;
}

std::set<int> PayHistory::ExceptionMonths(int receivingEvent) const {
  // The set drops equal counts and sorts the rest: 12 and 6 for all events plus 6 for this one
  // give 6 and 12. Later windows follow that order.
  std::set<int> counts;
  for (const auto& [event, months] : exceptionMonths_) {
    if (event == 0 || event == receivingEvent) counts.insert(months);
  }
  return counts;
}

MonthlyPay PayHistory::PayOf(int event, int classType, Date competence) const {
  const auto found = pay_.find({event, classType, competence});
  return found == pay_.end() ? MonthlyPay{} : found->second;
}

// A quotation of 1.10 now against 1.05 then gives 1.0476, at four decimals. A month without a
// payroll gives 0, which callers must take as unknown and not multiply by.
double PayHistory::IndexFactor(Date competence) const {
  const auto then = quotations_.find(competence);
  return then == quotations_.end() ? 0
                                   : RoundValor(Dividir(currentQuotation_, then->second), kFactorDecimals);
}

}  // namespace folha
