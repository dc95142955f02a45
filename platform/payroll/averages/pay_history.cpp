#include "platform/payroll/averages/pay_history.h"

#include <algorithm>
#include <iterator>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/averages/queries.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/hourly_wage.h"

namespace folha {
namespace {

constexpr int kMonthsWithoutAgreement = 12;
constexpr int kFactorDecimals = 4;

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

PayHistory::PayHistory(const AverageBasis& basis) : basis_(basis) {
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
  currentQuotation_ = row["ValorCotacao"].AsFloat();

  ReadPay(row["CodigoMoedaMedia"].AsInteger());
  if (pay_.empty()) return;
  ReadRules(row["CodigoSind"].AsInteger());
  if (teacher_) ReadLessonValues();
}

void PayHistory::ReadPay(int index) {
  const Cursor rows = ExecutarSQL(
      Format(average_sql::kMonthlyPay,
             {teacher_ ? "CALCULOPROF" : "CALCULOEVENTO", teacher_ ? "C.CODIGOPROFTIPOAULA" : "0"}),
      TParams{{"Empresa", basis_.company},
              {"Contrato", basis_.contract},
              {"Compet", basis_.date.FirstOfMonth()},
              {"Moeda", index},
              {"Mensal", tipo_calculo::kMensal},
              {"Semanal", tipo_calculo::kSemanal}});
  for (const auto& row : *rows) {
    const Date competence = row["Compet"].AsDate();
    quotations_[competence] = row["ValorCotacao"].AsFloat();
    if (row["CodigoEvento"].IsNull()) continue;

    const int classType = row["TipoAula"].AsInteger();
    classTypes_.insert(classType);
    MonthlyPay& pay = pay_[{row["CodigoEvento"].AsInteger(), classType, competence}];
    pay.minutes += row["ReferEvento"].AsFloat();
    pay.value += row["ValorEvento"].AsFloat() / basis_.quotation;
  }
}

void PayHistory::ReadRules(int tradeUnion) {
  const Cursor sources = ExecutarSQL(average_sql::kSources);
  for (const auto& row : *sources) sources_.push_back(ReadSource(row));

  const Cursor exceptions = ExecutarSQL(average_sql::kExceptionMonths, {tradeUnion});
  for (const auto& row : *exceptions) {
    exceptionMonths_.emplace(row["CodigoEvento"].AsInteger(), row["MesesMedia"].AsInteger());
  }
}

void PayHistory::ReadLessonValues() {
  const Cursor rows = ExecutarSQL(average_sql::kLessonValues, {basis_.company, basis_.contract, basis_.date});
  for (const auto& row : *rows) {
    lessonValues_[row["CodigoProfTipoAula"].AsInteger()] = row["ValorAula"].AsFloat() / basis_.quotation;
  }
}

double PayHistory::HourValue(int classType) const {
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

double PayHistory::IndexFactor(Date competence) const {
  const auto then = quotations_.find(competence);
  return then == quotations_.end() ? 0
                                   : RoundValor(Dividir(currentQuotation_, then->second), kFactorDecimals);
}

}  // namespace folha
