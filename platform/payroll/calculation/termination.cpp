/*
 * Calculates the terminations that a job selects and stores the results, in the real tables or,
 * under the suffix SIMUL, in the simulation's. Each selected row goes through
 * CalculateTermination, which gathers the termination, its contract and its typed events, hands
 * them to Settle and passes the settlement on to the functions that store it. KeyFor supplies the
 * keys of the result tables in both cases. Events and basis are stored for any complement,
 * acquisition periods and receipts only for the original termination.
 */
#include <ranges>

#include "platform/payroll/calculation/result_tables.h"
#include "platform/payroll/calculation/settlement.h"
#include "platform/payroll/codes.h"

namespace folha::calculation {
namespace {

// "%s" is the suffix of the simulation's tables.

constexpr std::string_view kTerminations = R"(
    SELECT R.CODIGOFUNCCONTR, R.COMPLEMENTAR, R.DATARESC, R.DATAPGTORESC, C.INICIATIVA, C.MOTIVOESOCIAL,
           R.AVISOPREVIO,
           R.DATAAVPREVIO, R.DIASAVISOTRAB, R.DIASAVINDEN, R.SALDOFGTS
      FROM RESCISAO%s R
      JOIN CAUSADEMISSAO C ON C.CODIGOCAUSA = R.CODIGOCAUSA
     WHERE R.CODIGOEMPRESA = :company AND R.CODIGOFUNCCONTR BETWEEN :first AND :last
       AND R.COMPLEMENTAR = :complement AND R.DATARESC BETWEEN :since AND :until
     ORDER BY 1, 3, 4)";

// The two dates stand in the condition because simulations of one contract may differ only in
// them. DIASAVINDEN is also an input of the calculation, so the value stored here is what the next
// run reads.
constexpr std::string_view kUpdateTermination = R"(
    UPDATE RESCISAO%s
       SET DIASTRAB = :days, DIASSALDOSALARIO = :days, DIASAVINDEN = :notice, AVOSFERIASPROP = :vacation,
           AVOS13PROP = :thirteenth, SALFINAL = :salary, REMUNRESCISAOVALOR = :remuneration,
           REMUNMESANTERIOR = :lastMonth
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR = :first AND COMPLEMENTAR = :complement
       AND DATARESC = :date AND DATAPGTORESC = :payment)";

constexpr std::string_view kTypedEvents = R"(
    SELECT CODIGOEVENTO, REFEREVENTO, VALOREVENTO
      FROM RESCISAOMOVIM
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR = :contract AND COMPLEMENTAR = :complement)";

// StoreBasis passes the values by position, in the order in which the names appear here, so the
// two must change together.
constexpr std::string_view kMonthsEarnings = R"(
    SELECT C.VALOREVENTO
      FROM PERIODOCALCULO P
      JOIN CALCULOEVENTO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO
     WHERE C.CODIGOEMPRESA = :company AND C.CODIGOFUNCCONTR = :contract AND C.CODIGOEVENTO = :event
       AND P.CODIGOTIPOCALC = :type AND P.COMPET = :competence)";

// The start date identifies a contract's period, so calculating again rewrites the stored row
// instead of adding a second one.
constexpr std::string_view kSettlePeriod = R"(
    INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, SITPERIODO, DIASFALTAS)
    VALUES (:company, :contract, :since, :until, :situation, :absences)
        ON CONFLICT (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL)
        DO UPDATE SET DATAFINAL = EXCLUDED.DATAFINAL, SITPERIODO = EXCLUDED.SITPERIODO,
                      DIASFALTAS = EXCLUDED.DIASFALTAS)";

// The condition on the situation keeps a period that is no longer open, even when its start is
// among the superseded ones.
constexpr std::string_view kDropPeriod = R"(
    DELETE FROM PERIODOAQUIS
     WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR = :contract AND DATAINICIAL = :since
       AND SITPERIODO = :open)";

std::string Suffix(const Job& job) { return job.request.simulationTables ? "SIMUL" : ""; }

/// The key of a real table, with the dates that tell one simulation from another in its twin.
DocumentKey KeyFor(const Job& job, const Termination& termination, DocumentKey key) {
  // A real table needs no dates: the key comes back as it was passed.
  if (job.request.simulationTables) {
    key.Set("DATARESC", termination.date);
    key.Set("DATAPGTORESC", termination.payment);
  }
  return key;
}

void StoreEvents(const Job& job, const Termination& termination, const PaySheet& sheet) {
  const Selection employee = Selection::Of(sheet.Employee());
  // The complement is part of the key, so that a complementary termination keeps its events apart
  // from the original's.
  const DocumentKey key = KeyFor(job, termination, {{"COMPLEMENTAR", termination.complement}});
  ResultTable events("RESCISAOEVENTO" + Suffix(job), employee, key, kEventColumns);
  AddEventRows(events, sheet);
  events.Write();

  // A simulation stores only the teacher's detail; the other detail tables are written for real
  // terminations alone.
  if (job.request.simulationTables) {
    TeacherDetail teacher("CALCULOPROFSIMUL", employee, key);
    teacher.Add(sheet);
    teacher.Write();
  } else {
    // The details belong to the month of the termination, whatever the payment date: a contract
    // ended on 20 March and paid on 2 April is filed under 1 March.
    DetailTables details(employee, key, termination.date.FirstOfMonth(), termination.payment,
                         job.request.keepMemory);
    details.Add(sheet);
    details.Write();
  }
}

void SettlePeriods(const Job& job, const Termination& termination, const Settlement& settlement) {
  const Contract& contract = settlement.sheet.Employee();
  if (!job.request.simulationTables) {
    // The periods that the law counts afresh from a return replace the stored ones that they overlap.
    for (const Date start : settlement.supersededPeriods) {
      // The deletes come before the inserts. The other way round, a new open period that starts on
      // a superseded date would be removed again.
      ExecutarSQLDireto(kDropPeriod, {contract.company, contract.code, start, sit_periodo::kAberto});
    }
    for (const auto& [period, events] : settlement.vacations) {
      ExecutarSQLDireto(kSettlePeriod, {contract.company, contract.code, period.first, period.last,
                                        period.situation, period.absences});
    }
    return;
  }
  // The simulation's rows carry the dates of the termination in their key and leave the real
  // periods untouched, so nothing is dropped here.
  ResultTable periods("PERIODOAQUISSIMUL", Selection::Of(contract), KeyFor(job, termination, {}),
                      "DATAINICIAL, DATAFINAL, SITPERIODO, DIASFALTAS");
  for (const auto& [period, events] : settlement.vacations) {
    periods.Add(contract.code, {period.first, period.last, period.situation, period.absences});
  }
  periods.Write();
}

// A receipt starts on the day after the contract, so its period counts as overdue when it ended before that.
void StoreReceipts(const Job& job, const Termination& termination, const Settlement& settlement) {
  const Selection employee = Selection::Of(settlement.sheet.Employee());
  // With a contract ended on 10 March, each receipt starts and ends on 11 March; the days paid
  // stand in DIASFERIAS, not in the span of the dates.
  const Date start = termination.date + 1;
  ResultTable receipts("RECIBOFERIAS" + Suffix(job), employee,
                       KeyFor(job, termination, {{"TIPORECIBO", tipo_recibo::kRescisao}}),
                       "DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DIASFERIAS, DATAPGTO");
  // A period that lost its vacation has nothing to pay.
  const auto paid = [](const VacationPaid& vacation) {
    // SettlePeriods stores the other periods too; only the receipts and their events pass through
    // this filter.
    return vacation.period.situation == sit_periodo::kQuitadoRescisao;
  };
  for (const auto& [period, events] : settlement.vacations | std::views::filter(paid)) {
    receipts.Add(employee.first, {period.first, start, start, period.days, termination.payment});
  }
  receipts.Write();

  for (const auto& [period, events] : settlement.vacations | std::views::filter(paid)) {
    // The receipts of one termination share their start date, so it is the period's first day that
    // keeps their events apart.
    ResultTable table("FERIASEVENTO" + Suffix(job), employee,
                      KeyFor(job, termination, {{"DATAINICIAL", period.first}, {"DATAINICIALFERIAS", start}}),
                      kEventColumns);
    AddEventRows(table, events);
    table.Write();
  }
}

void StoreBasis(const Job& job, const Termination& termination, const Settlement& settlement) {
  const Contract& contract = settlement.sheet.Employee();
  // Taking the first of the month before stepping back keeps the day valid in any month: 31 March
  // becomes 1 March, then 1 February. The result is null when that month has no monthly payroll
  // with a total of earnings, and the contract's salary then takes its place.
  const Value lastMonth =
      QueryValue(kMonthsEarnings, {contract.company, contract.code, evento::kTotalProventos,
                                   tipo_calculo::kMensal, termination.date.FirstOfMonth().AddMonths(-1)});
  ExecutarSQLDireto(
      Format(kUpdateTermination, {Suffix(job)}),
      Selection::Of(contract).With({{"days", settlement.salaryDays},
                                    {"notice", settlement.noticeDays},
                                    {"vacation", settlement.vacationTwelfths},
                                    {"thirteenth", settlement.twelfthsOf13th},
                                    {"salary", contract.monthlySalary},
                                    {"remuneration", settlement.remuneration},
                                    {"lastMonth", lastMonth.IsNull() ? contract.monthlySalary : lastMonth},
                                    {"complement", termination.complement},
                                    {"date", termination.date},
                                    {"payment", termination.payment}}));
}

void CalculateTermination(const Job& job, const TnClientDataSet& row) {
  // A termination without a notice date counts as notified on the day it takes effect.
  const Termination termination{
      .complement = row["COMPLEMENTAR"].AsInteger(),
      .date = row["DATARESC"].AsDate(),
      .payment = row["DATAPGTORESC"].AsDate(),
      .noticeDate = row["DATAAVPREVIO"].IsNull() ? row["DATARESC"].AsDate() : row["DATAAVPREVIO"].AsDate(),
      .rights = RightsOf(row["MOTIVOESOCIAL"].AsInteger(), row["INICIATIVA"].AsInteger()),
      .noticeType = row["AVISOPREVIO"].AsInteger(),
      .noticeWorked = row["DIASAVISOTRAB"].AsInteger(),
      .noticeDays = row["DIASAVINDEN"].AsInteger(),
      .fgtsBalance = row["SALDOFGTS"].AsFloat()};
  // The contract is loaded as of the termination date, not as of today.
  const Contract contract =
      LoadContract(job.selection.company, row["CODIGOFUNCCONTR"].AsInteger(), termination.date);
  // Typed events come from the same table for a real termination and for a simulation.
  const Cursor typed = ExecutarSQL(kTypedEvents, {contract.company, contract.code, termination.complement});
  const Settlement settlement = Settle(job, contract, termination, *typed);

  StoreEvents(job, termination, settlement.sheet);
  StoreBasis(job, termination, settlement);
  // The keys of the periods and receipts hold no complement, so a complementary termination would
  // write over what the original one stored.
  if (termination.complement != kRescisaoOriginal) return;
  SettlePeriods(job, termination, settlement);
  StoreReceipts(job, termination, settlement);
}

}  // namespace

int CalculateTerminations(const Job& job) {
  TParams params = job.OnDayOrInMonth(job.request.end);
  params.Set("complement", job.request.complement);
  // The cause is joined strictly: a termination whose cause is not registered is neither
  // calculated nor counted in the result.
  const Cursor terminations = ExecutarSQL(Format(kTerminations, {Suffix(job)}), params);
  for (const auto& row : *terminations) CalculateTermination(job, row);
  return terminations->RecordCount();
}

}  // namespace folha::calculation
