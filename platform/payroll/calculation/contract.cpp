/*
 * Reads the terms of a run of contracts as they stand on one day and gathers them into one map by
 * contract code. LoadContracts runs the main statement first, and that alone decides which
 * contracts exist in the map. Four further statements over the same selection then add lessons,
 * alimonies, plan fees and takers to contracts already there. Lessons also replace the monthly
 * salary and hourly wage that ReadContract derived, so they have to come after it. LoadContract
 * takes the same path with a run of a single code.
 */
#include "platform/payroll/calculation/contract.h"

#include "platform/core/number.h"
#include "platform/payroll/hourly_wage.h"

namespace folha::calculation {
namespace {

// The placeholders %0 to %4 receive subqueries that pick the date of the row in force in each
// history. The left joins keep a contract that lacks one of those rows, with nulls in its columns.
// Two salaries of one date give two rows for the contract, hence the order by S.SEQ. A past
// DATADEM does not exclude a contract.
constexpr std::string_view kContracts = R"(
    SELECT C.CODIGOFUNCCONTR, C.DATAADM, C.DATADEM, C.DEPENDIRRF, S.TIPOSALARIO, S.VALORSAL,
           ESCALA.CARGAHORMENSAL, L.DATATRANSF, J.DATAINICIAL AS DATACARGO, S.DATAINICIAL AS DATASALARIO,
           S.SEQ, U.CODIGOSIND, E.CODIGOESCALA
      FROM FUNCCONTRATO C
      LEFT JOIN FUNCSALARIO S ON S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
       AND S.DATAINICIAL = %0:s
      LEFT JOIN FUNCLOCAL L ON L.CODIGOEMPRESA = C.CODIGOEMPRESA AND L.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
       AND L.DATATRANSF = %1:s
      LEFT JOIN FUNCCARGO J ON J.CODIGOEMPRESA = C.CODIGOEMPRESA AND J.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
       AND J.DATAINICIAL = %2:s
      LEFT JOIN FUNCSINDICATO U ON U.CODIGOEMPRESA = C.CODIGOEMPRESA AND U.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
       AND U.DATAINICIAL = %3:s
      LEFT JOIN FUNCESCALA E ON E.CODIGOEMPRESA = C.CODIGOEMPRESA AND E.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
       AND E.DATAINICIAL = %4:s
      LEFT JOIN ESCALA ON ESCALA.CODIGOESCALA = E.CODIGOESCALA
     WHERE C.CODIGOEMPRESA = :company AND C.CODIGOFUNCCONTR BETWEEN :first AND :last AND C.DATAADM <= :day
     ORDER BY C.CODIGOFUNCCONTR, S.SEQ)";

// Refers to the alias C of the enclosing statement, so it works only inside one that names
// FUNCCONTRATO so. With no row up to the day, MAX yields null, the join's equality fails, and the
// history counts as absent.
constexpr std::string_view kLatestDate = R"((
    SELECT MAX(H.%1:s) FROM %0:s H
     WHERE H.CODIGOEMPRESA = C.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR AND H.%1:s <= :day))";

// The latest wage is sought for each class type on its own, since their wages may change on
// different dates. The inner join leaves out a class type that has no wage by that day.
constexpr std::string_view kLessons = R"(
    SELECT C.CODIGOFUNCCONTR, C.CODIGOPROFTIPOAULA, C.AULASSEMANAIS, C.INDICESEMANAL, C.INDICEDSR, S.VALORAULA
      FROM FUNCCONTRATOPROF C
      JOIN FUNCSALARIOPROF S ON S.CODIGOEMPRESA = C.CODIGOEMPRESA AND S.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
       AND S.CODIGOPROFTIPOAULA = C.CODIGOPROFTIPOAULA
       AND S.DATAINICIAL = (SELECT MAX(H.DATAINICIAL) FROM FUNCSALARIOPROF H
                             WHERE H.CODIGOEMPRESA = C.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                               AND H.CODIGOPROFTIPOAULA = C.CODIGOPROFTIPOAULA AND H.DATAINICIAL <= :day)
     WHERE C.CODIGOEMPRESA = :company AND C.CODIGOFUNCCONTR BETWEEN :first AND :last
       AND C.DATAINICIAL <= :day AND (C.DATAFINAL IS NULL OR C.DATAFINAL >= :day) AND C.AULASSEMANAIS > 0
     ORDER BY 1, 2)";

// An alimony without an end date is still running; both end days are included.
constexpr std::string_view kAlimonies = R"(
    SELECT CODIGOFUNCCONTR, CODIGOBENEF, TIPOPGTO, PERCVALOR
      FROM PENSAOJUD
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR BETWEEN :first AND :last
       AND DATAINICIAL <= :day AND (DATAFINAL IS NULL OR DATAFINAL >= :day)
     ORDER BY 1, 2)";

// Unlike lessons and alimonies, these rows are not limited by the day.
constexpr std::string_view kPlanFees = R"(
    SELECT CODIGOFUNCCONTR, SEQ, VALORMENSAL
      FROM FUNCPLANOSAUDE
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR BETWEEN :first AND :last AND VALORMENSAL > 0
     ORDER BY 1, 2)";

constexpr std::string_view kTakers = R"(
    SELECT CODIGOFUNCCONTR, CODIGOOUTEMP, PERCRATEIO
      FROM FUNCRATEIO
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR BETWEEN :first AND :last
     ORDER BY 1, 2)";

// The order of the five subqueries must match %0 to %4 in kContracts: salary, place, post, union,
// schedule. Only FUNCLOCAL keeps its date in a column other than DATAINICIAL.
std::string ContractsQuery() {
  const auto latest = [](const char* table, const char* column = "DATAINICIAL") {
    return Format(kLatestDate, {table, column});
  };
  return Format(kContracts, {latest("FUNCSALARIO"), latest("FUNCLOCAL", "DATATRANSF"), latest("FUNCCARGO"),
                             latest("FUNCSINDICATO"), latest("FUNCESCALA")});
}

Contract ReadContract(int company, const TnClientDataSet& row, Date day) {
  // The names given to FieldValues must keep the order of kHistoryColumns, because the values
  // carry no names of their own there: DATATRANSF goes with DATALOCAL, and SEQ with
  // SEQFUNCSALARIO.
  Contract contract{
      .company = company,
      .code = row["CODIGOFUNCCONTR"].AsInteger(),
      .admission = row["DATAADM"].AsDate(),
      .dismissal = row["DATADEM"].AsDate(),
      .dependants = row["DEPENDIRRF"].AsInteger(),
      .salary = row["VALORSAL"].AsFloat(),
      .monthlyMinutes = row["CARGAHORMENSAL"].AsInteger(),
      .history = row.FieldValues("DATATRANSF;DATACARGO;DATASALARIO;SEQ;CODIGOSIND;CODIGOESCALA")};
  // The left join lets a contract without a salary through, so it is caught here. The exception
  // ends the load of the whole run, and it also strikes a teacher, whose lessons are read only
  // later.
  if (row["VALORSAL"].IsNull()) {
    throw Exception(
        Format("O contrato %d da empresa %d não tem salário em %s.", {contract.code, company, day}));
  }
  const int type = row["TIPOSALARIO"].AsInteger();
  contract.hourlyWage = HourlyWage(type, contract.salary, contract.monthlyMinutes);
  // An hourly salary becomes a monthly one through the schedule: 20.00 an hour over 13200 minutes
  // is 20 * 13200 / 60 = 4400.00. Any other salary is taken as monthly already.
  contract.monthlySalary = tipo_salario::IsHourly(type)
                               ? RoundValor(contract.salary * contract.monthlyMinutes / kMinutesPerHour)
                               : contract.salary;
  return contract;
}

/// Hands each row of a query to the contract that it belongs to.
void Distribute(std::map<int, Contract>& contracts, std::string_view sql, const TParams& params, auto take) {
  const Cursor rows = ExecutarSQL(sql, params);
  for (const auto& row : *rows) {
    // A row may belong to a contract that the main statement left out, such as one admitted after
    // the day; it is skipped rather than given an empty contract. Rows arrive in the statement's
    // order, which the vectors therefore keep.
    const auto owner = contracts.find(row["CODIGOFUNCCONTR"].AsInteger());
    if (owner != contracts.end()) take(owner->second, row);
  }
}

// A teacher earns what the lessons are worth, whatever the salary history says.
void AddLessons(Contract& teacher, const TnClientDataSet& row) {
  // The indices turn weekly lessons into monthly ones: 20 a week with indices 4.5 and 0.75 are 90
  // taught and 15 rested, which at 30.00 are worth 3150.00.
  const double weekly = row["AULASSEMANAIS"].AsFloat();
  const Lessons lessons{.classType = row["CODIGOPROFTIPOAULA"].AsInteger(),
                        .taught = weekly * row["INDICESEMANAL"].AsFloat(),
                        .rested = weekly * row["INDICEDSR"].AsFloat(),
                        .wage = row["VALORAULA"].AsFloat()};
  // Only the first class type clears the salary from the history; later ones add to it. The test
  // relies on the push_back coming last.
  if (teacher.lessons.empty()) teacher.monthlySalary = 0;
  teacher.monthlySalary += RoundValor((lessons.taught + lessons.rested) * lessons.wage);
  // Worked out again after each class type, so the last one leaves the wage for the full sum. The
  // sum is monthly, whatever TIPOSALARIO says, hence the fixed type.
  teacher.hourlyWage = HourlyWage(tipo_salario::kMensalista, teacher.monthlySalary, teacher.monthlyMinutes);
  teacher.lessons.push_back(lessons);
}

}  // namespace

TParams Selection::With(TParams more) const {
  more.Set("company", company);
  more.Set("first", first);
  more.Set("last", last);
  return more;
}

Selection Selection::Of(const Contract& contract) { return {contract.company, contract.code, contract.code}; }

std::map<int, Contract> LoadContracts(const Selection& selection, Date day) {
  const TParams params = selection.With({{"day", day}});
  std::map<int, Contract> contracts;
  const Cursor rows = ExecutarSQL(ContractsQuery(), params);
  // Of several salaries of one date the last one read, the highest in sequence, stays.
  for (const auto& row : *rows) {
    // Assignment replaces the earlier entry, where emplace would keep the first salary read.
    contracts[row["CODIGOFUNCCONTR"].AsInteger()] = ReadContract(selection.company, row, day);
  }

  Distribute(contracts, kLessons, params, AddLessons);
  Distribute(contracts, kAlimonies, params, [](Contract& contract, const TnClientDataSet& row) {
    contract.alimonies.push_back({row["CODIGOBENEF"].AsInteger(),
                                  row["TIPOPGTO"].AsInteger() == tipo_pgto_pensao::kPercentual,
                                  row["PERCVALOR"].AsFloat()});
  });
  Distribute(contracts, kPlanFees, params, [](Contract& contract, const TnClientDataSet& row) {
    contract.planFees.push_back({row["SEQ"].AsInteger(), row["VALORMENSAL"].AsFloat()});
  });
  Distribute(contracts, kTakers, params, [](Contract& contract, const TnClientDataSet& row) {
    contract.takers.push_back({row["CODIGOOUTEMP"].AsInteger(), row["PERCRATEIO"].AsFloat()});
  });
  return contracts;
}

Contract LoadContract(int company, int code, Date day) {
  auto contracts = LoadContracts({company, code, code}, day);
  // An empty map means that the code is unknown or that its admission lies after the day; a
  // missing salary has already thrown in ReadContract.
  if (contracts.empty()) {
    throw Exception(Format("O contrato %d da empresa %d não existe em %s.", {code, company, day}));
  }
  return std::move(contracts.begin()->second);
}

}  // namespace folha::calculation
