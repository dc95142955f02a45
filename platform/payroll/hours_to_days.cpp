/*
 * Turns references stored in minutes into days, by the schedule and salary type of one employee at
 * a time. SetFuncionario must come first: it loads the whole selection once, then moves to the
 * employee and copies the two values that the other methods use. Until then the daily workload is
 * 0 and GetReferEventMask returns an empty text.
 */
#include "platform/payroll/hours_to_days.h"

#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"

namespace folha {
namespace {

// Both subqueries take the latest row that started on or before the date; of two salaries that
// start on the same day, the higher SEQ wins.
constexpr std::string_view kWorkloadSql = R"(
    SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR,
           (SELECT E.CARGAHORDIARIA
              FROM FUNCESCALA FE
              JOIN ESCALA E ON E.CODIGOESCALA = FE.CODIGOESCALA
             WHERE FE.CODIGOEMPRESA = C.CODIGOEMPRESA AND FE.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
               AND FE.DATAINICIAL <= :pData
             ORDER BY FE.DATAINICIAL DESC LIMIT 1) AS CARGAHORDIARIA,
           (SELECT S.TIPOSALARIO
              FROM FUNCSALARIO S
             WHERE S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
               AND S.DATAINICIAL <= :pData
             ORDER BY S.DATAINICIAL DESC, S.SEQ DESC LIMIT 1) AS TIPOSALARIO
      FROM FUNCCONTRATO C
     WHERE 1 = 1 %s)";

}  // namespace

int WholeWorkingDays(double minutes, int dailyMinutes) {
  // Truncating first keeps a day that is not complete from counting: 959 minutes by 480 are 1.998,
  // which gives 1 where rounding alone would give 2.
  return RoundToInt(TruncateValor(Dividir(minutes, dailyMinutes), 0));
}

TnHorasParaDia::TnHorasParaDia(std::string_view companies, std::string_view contracts, Date date)
    : filter_(FilterInterval("C.CODIGOEMPRESA", companies) + FilterInterval("C.CODIGOFUNCCONTR", contracts)),
      date_(date) {}

void TnHorasParaDia::SetFuncionario(int company, int contract) {
  if (!contracts_) {
    contracts_ = ExecutarSQL(FormatSql(kWorkloadSql, {filter_}), Values{date_});
    contracts_->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr");
  }
  contracts_->SetRange({company, contract});
  hourly_ = tipo_salario::IsHourly((*contracts_)["TipoSalario"].AsInteger());
  dailyMinutes_ = (*contracts_)["CargaHorDiaria"].AsInteger();
}

bool TnHorasParaDia::ConverteParaDias(std::string_view structure) {
  return EhEstruturaHorasTrabalhadas(structure) || EhAuxilioDoenca(structure) || EstruturaDeFalta(structure);
}

std::string TnHorasParaDia::GetReferEventMask(std::string_view structure, double minutes,
                                              const MonthHours& month) const {
  if (hourly_ || dailyMinutes_ <= 0 || !ConverteParaDias(structure)) return {};
  const bool wholeMonth =
      month.total > 0 && month.worked >= month.total && EhEstruturaHorasTrabalhadas(structure);
  // With 13200 minutes worked of 13200 in a month of 31 days, an event of 6600 is 15.5 days; by a
  // day of 480 minutes it would be 13.75. The test for a total above zero also keeps the divisor
  // above zero.
  return FormatMoney(wholeMonth ? month.lastDay.Day() * minutes / month.worked : minutes / dailyMinutes_);
}

}  // namespace folha
