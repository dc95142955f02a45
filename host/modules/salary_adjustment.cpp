/*
 * Raises the salaries and class values in force at a date by the percentages of an in-memory grid,
 * and stores the results as history from that date. CriarForm must run before Executar, since
 * Raised reads the grid that it creates. Executar checks the options, turns the date into limits
 * of admission and dismissal, and runs both adjustments in one transaction, so a refusal in either
 * leaves nothing stored. Both embed the same selection of contracts in their own query and pass
 * each amount through Raised; an amount that lies in no interval gets no new row.
 */
#include "host/modules/salary_adjustment.h"

#include <algorithm>
#include <cmath>

#include "platform/core/number.h"
#include "platform/data/data_module.h"
#include "platform/data/insert_rows.h"
#include "platform/data/sql.h"
#include "platform/data/transaction.h"
#include "platform/payroll/codes.h"

namespace folha::host {
namespace {

constexpr int kContractHistories = 1;

/// The contracts with the place and the union in force at the date; takes the further conditions.
constexpr std::string_view kContractsSql = R"(
  SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, U.CODIGOSIND
    FROM FUNCCONTRATO C
    LEFT JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = C.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
     AND L.DATATRANSF = (SELECT MAX(H.DATATRANSF) FROM FUNCLOCAL H
                          WHERE H.CODIGOEMPRESA = C.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                            AND H.DATATRANSF <= :Data)
    LEFT JOIN FUNCSINDICATO U ON U.CODIGOEMPRESA = C.CODIGOEMPRESA AND U.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
     AND U.DATAINICIAL = (SELECT MAX(H.DATAINICIAL) FROM FUNCSINDICATO H
                           WHERE H.CODIGOEMPRESA = C.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                             AND H.DATAINICIAL <= :Data)
   WHERE C.DATAADM <= :AdmitidoAte AND (C.DATADEM IS NULL OR C.DATADEM >= :DemitidoDesde) %s)";

/// The salaries in force, of the contracts that it takes, with the union's floor.
constexpr std::string_view kSalariesSql = R"(
  SELECT S.CODIGOEMPRESA, S.CODIGOFUNCCONTR, S.DATAINICIAL, S.SEQ, S.TIPOSALARIO, S.VALORSAL,
         (SELECT V.SALARIONORMATIVO FROM SINDCONVENCAO V
           WHERE V.CODIGOSIND = F.CODIGOSIND AND V.DATAINICIAL <= :Data
           ORDER BY V.DATAINICIAL DESC LIMIT 1) AS SALARIONORMATIVO
    FROM (%s) F
    JOIN FUNCSALARIO S ON S.CODIGOEMPRESA = F.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR
   WHERE (S.DATAINICIAL, S.SEQ) = (SELECT H.DATAINICIAL, H.SEQ FROM FUNCSALARIO H
                                    WHERE H.CODIGOEMPRESA = F.CODIGOEMPRESA
                                      AND H.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND H.DATAINICIAL <= :Data
                                    ORDER BY H.DATAINICIAL DESC, H.SEQ DESC LIMIT 1))";

/// The class values in force, of the contracts that it takes.
constexpr std::string_view kClassValuesSql = R"(
  SELECT P.CODIGOEMPRESA, P.CODIGOFUNCCONTR, P.CODIGOPROFTIPOAULA, P.VALORAULA
    FROM (%s) F
    JOIN FUNCSALARIOPROF P ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR
   WHERE P.DATAINICIAL = (SELECT MAX(H.DATAINICIAL) FROM FUNCSALARIOPROF H
                           WHERE H.CODIGOEMPRESA = P.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
                             AND H.CODIGOPROFTIPOAULA = P.CODIGOPROFTIPOAULA AND H.DATAINICIAL <= :Data))";

// The conflict key holds the date and no sequence number, so a contract has one value for each
// class type and date: a second one for the same date replaces the first.
constexpr std::string_view kStoreClassValueSql = R"(
  INSERT INTO FUNCSALARIOPROF (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL, VALORAULA)
  VALUES (:CodigoEmpresa, :CodigoFuncContr, :CodigoProfTipoAula, :DataInicial, :ValorAula)
  ON CONFLICT (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPROFTIPOAULA, DATAINICIAL)
  DO UPDATE SET VALORAULA = EXCLUDED.VALORAULA)";

// Values are matched to these columns by position. The rows built in AdjustSalaries must keep this
// order, and SalaryRecord reads the first four as company, contract, date and sequence.
constexpr std::string_view kSalaryColumns =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, CODIGOMOTIVO";

std::string SalaryRecord(const Values& row) {
  return Format("Histórico de Salários (Empresa %s, Contrato %s, Data Inicial %s, Seq. %s)",
                {row[0], row[1], row[2], row[3]});
}

/// Inserts the raised salaries, many to a statement. When the database refuses one, each is tried alone
/// so that the clerk is told which.
void StoreSalaries(const Rows& raised) {
  try {
    // Declared inside the try, so that a refusal ends it before the handler runs and the rows
    // tried alone do not meet what the joint insert had begun.
    Transaction attempt;
    InsertRows("FUNCSALARIO", kSalaryColumns, raised);
    attempt.Commit();
  } catch (const EConstraintError& refusal) {
    for (const Values& row : raised) {
      const Transaction alone;  // Only a test: rolled back whatever it gives.
      try {
        InsertRows("FUNCSALARIO", kSalaryColumns, {row});
      } catch (const EConstraintError& itsOwn) {
        throw EDatabaseError(RefusalMessage(SalaryRecord(row), itsOwn, false, itsOwn.object()));
      }
    }
    // Reached when every row passes alone, as when two rows of the same batch clash with each
    // other. The message then names no contract.
    throw EDatabaseError(RefusalMessage("Histórico de Salários", refusal, false, refusal.object()));
  }
}

TableDef Intervals() {
  using enum ValueType;
  return {.caption = "Intervalos de Salário",
          .fields = {
              {"Inicial", Real, true, "Salário Inicial"},
              {"Final", Real, true, "Salário Final"},
              {"PercSal", Real, false, "% Salário", 0.0},
              {"PercCompl", Real, false, "% Complemento", 0.0},
              {"PercAntec", Real, false, "% Antecipação", 0.0},
          }};
}

}  // namespace

TnPylDMTabSalIntervalo::TnPylDMTabSalIntervalo() : TnDMClientDataSet(Intervals()) {}

void TnPylDMTabSalIntervalo::ValidarDado() {
  const TField& upper = DataSet().FieldByName("Final");
  // Equal limits pass: an interval from 1500 to 1500 takes just that salary.
  if (upper.AsFloat() < DataSet()["Inicial"].AsFloat()) {
    throw EnField(upper, "Salário Final não pode ser menor que o Salário Inicial!");
  }
}

void TnPylDPTabSalPerc::CriarForm() {
  intervals_ = CriarDM<TnDMClientDataSet>("TnPylDMTabSalIntervalo", Name());
}

void TnPylDPTabSalPerc::Executar() {
  const Date date = Param("Data").AsDate();
  if (date.IsZero()) throw Exception("Informe a data do reajuste!");
  if (Param("TipoReajuste") != tipo_reajuste::kPercentual || Param("OndeAtu") != kContractHistories) {
    throw Exception("Só é possível reajustar por percentual os salários dos contratos!");
  }

  // For a Data of 15 March, Admitido takes contracts admitted up to that day; without it the limit
  // is the last day of February. Demitido takes contracts dismissed on or after 15 March; without
  // it, only those dismissed on or after 1 April. A contract with no dismissal date passes the
  // second limit either way.
  const TParams dates{
      {"Data", date},
      {"AdmitidoAte", Param("Admitido").AsBoolean() ? date : date.FirstOfMonth() - 1},
      {"DemitidoDesde", Param("Demitido").AsBoolean() ? date : date.LastOfMonth() + 1},
  };
  Transaction transaction;
  AdjustSalaries(dates);
  AdjustClassValues(dates);
  transaction.Commit();
}

// A condition on the place or the union also drops the contracts that have no such row in force:
// the left joins leave those columns null, and a comparison with null is not true.
SqlFragment TnPylDPTabSalPerc::SelectedContracts() const {
  return FormatSql(kContractsSql, {FilterInterval("C.CODIGOEMPRESA", Param("Empresas").AsString()) +
                                   FilterInterval("C.CODIGOFUNCCONTR", Param("Funcs").AsString()) +
                                   FilterInterval("C.CODIGOTIPOCONTR", Param("TiposContrs").AsString()) +
                                   FilterInterval("L.CODIGOESTAB", Param("Estabs").AsString()) +
                                   FilterTextInterval("L.CLASSIFORGAN", Param("Organs").AsString()) +
                                   FilterInterval("U.CODIGOSIND", Param("Sinds").AsString())});
}

void TnPylDPTabSalPerc::AdjustSalaries(const TParams& dates) {
  const Cursor salaries = ExecutarSQL(FormatSql(kSalariesSql, {SelectedContracts()}), dates);
  // Gathered first and stored after the loop, so that the query is not reading FUNCSALARIO while
  // rows are added to it.
  Rows raised;
  for (const auto& row : *salaries) {
    std::optional<double> salary = Raised(row["ValorSal"].AsFloat());
    if (!salary) continue;
    if (!tipo_salario::IsHourly(row["TipoSalario"].AsInteger())) {
      // The floor comes before the rounding, so that the result is whole even when the floor is
      // not: 1620.30 under a floor of 1650.40 becomes 1650.40 and then 1651.
      if (Param("Normativo").AsBoolean()) salary = std::max(*salary, row["SalarioNormativo"].AsFloat());
      if (Param("Arredondar").AsBoolean()) salary = std::ceil(*salary);
    }
    // A salary that already starts on Data keeps its row and the new one follows it, so after
    // sequence 2 comes 3; kSalariesSql takes the highest sequence of a date as the one in force.
    // If the salary in force started earlier, the contract has no row on Data yet and the
    // numbering begins at 1.
    const int sequence = row["DataInicial"] == dates["Data"] ? row["Seq"].AsInteger() + 1 : 1;
    raised.push_back({row["CodigoEmpresa"], row["CodigoFuncContr"], dates["Data"], sequence,
                      row["TipoSalario"], *salary, Param("CodigoMotivo").AsInteger()});
  }
  StoreSalaries(raised);
}

void TnPylDPTabSalPerc::AdjustClassValues(const TParams& dates) {
  const Cursor classValues = ExecutarSQL(FormatSql(kClassValuesSql, {SelectedContracts()}), dates);
  for (const auto& row : *classValues) {
    const auto value = Raised(row["ValorAula"].AsFloat());
    if (!value) continue;
    // In the order of the parameters of kStoreClassValueSql; the first four also identify the
    // record in the message below.
    const Values stored{row["CodigoEmpresa"], row["CodigoFuncContr"], row["CodigoProfTipoAula"],
                        dates["Data"], *value};
    try {
      ExecutarSQLDireto(kStoreClassValueSql, stored);
    } catch (const EConstraintError& refusal) {
      const std::string record =
          Format("Valores de Aula (Empresa %s, Contrato %s, Tipo de Aula %s, Data Inicial %s)",
                 {stored[0], stored[1], stored[2], stored[3]});
      throw EDatabaseError(RefusalMessage(record, refusal, false, refusal.object()));
    }
  }
}

std::optional<double> TnPylDPTabSalPerc::Raised(double amount) const {
  for (const auto& interval : intervals_->DataSet()) {
    // Both limits belong to the interval, and the first row of the grid that holds the amount
    // decides. With rows from 1000 to 2000 and from 2001 to 3000, 2000 takes the first row and
    // 2000.50 falls between them, so it is not raised.
    if (amount < interval["Inicial"].AsFloat() || amount > interval["Final"].AsFloat()) continue;

    const auto part = [&](std::string_view option, std::string_view column) {
      return Param(option).AsBoolean() ? interval[column].AsFloat() : 0.0;
    };
    // With 5, 2 and 1 percent, all switched on, the sum is 8 and 1500 becomes 1620. A sum of 0
    // still returns an amount, so a history row is written for it.
    const double percent =
        part("AtuSal", "PercSal") + part("AtuCompl", "PercCompl") + part("AtuAntec", "PercAntec");
    // At -100 the amount would be zero, and below that negative. The exception stops the whole
    // run, not just this contract.
    if (percent <= -100) throw Exception("O reajuste deixaria salários sem valor!");
    return RoundValor(amount * (1 + percent / 100));
  }
  return std::nullopt;
}

}  // namespace folha::host
