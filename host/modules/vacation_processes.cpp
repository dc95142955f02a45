/*
 * Shifts acquisition periods in the database and adds vacation receipts, which it then calculates.
 * Each process reads and checks its parameters, or looks for work, before it opens its
 * transaction, and commits as its last step on the data, so an exception on the way leaves through
 * an uncommitted transaction. The two that add receipts store the rows first and run the
 * calculation inside the same transaction, then refresh the receipt module once the commit is
 * done. The SQL texts take their values by position, so the order of a value list must follow the
 * order of the parameters in its statement.
 */
#include "host/modules/vacation_processes.h"

#include <algorithm>

#include "platform/data/data_module.h"
#include "platform/data/sql.h"
#include "platform/data/transaction.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/payroll_calculation.h"

namespace folha::host {
namespace {

// Used both for the check and for its message, so the limit and the text agree when it changes.
constexpr int kMostInstalments = 12;

// The order matters: the correction walks the periods from the oldest and starts one after the end
// of the one before.
constexpr std::string_view kOpenPeriods = R"(
    SELECT DATAINICIAL, DATAFINAL FROM PERIODOAQUIS
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND SITPERIODO = :Situation
     ORDER BY DATAINICIAL)";

// A leave without an end date is left out, since its days cannot be counted yet. Sorting by first
// day lets PeriodEnd extend the period as it goes.
constexpr std::string_view kEndedLeaves = R"(
    SELECT A.DATAAFAST, A.DATATERMINO
      FROM AFASTAMENTO A
      JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT
     WHERE A.CODIGOEMPRESA = :Company AND A.CODIGOFUNCCONTR = :Contract AND A.DATATERMINO IS NOT NULL
       AND CAST(S.TIPOSIT AS INTEGER) = :Kind
     ORDER BY A.DATAAFAST)";

// Finds the row by its stored first day, which the same statement may replace, so the caller must
// pass the old value last.
constexpr std::string_view kMovePeriod = R"(
    UPDATE PERIODOAQUIS SET DATAINICIAL = :NewStart, DATAFINAL = :NewEnd
     WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart)";

// MIN with the grouping gives one row per contract, so an employee with several open periods gets
// a single receipt, against the oldest. Contracts with a DATADEM are left out. The %s takes the
// filter on the contract codes.
constexpr std::string_view kOldestOpenPeriods = R"(
    SELECT P.CODIGOFUNCCONTR, MIN(P.DATAINICIAL) AS DATAINICIAL
      FROM PERIODOAQUIS P
      JOIN FUNCCONTRATO C ON C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = P.CODIGOFUNCCONTR
     WHERE P.CODIGOEMPRESA = :Company AND P.SITPERIODO = :Situation AND C.DATADEM IS NULL %s
     GROUP BY P.CODIGOFUNCCONTR
     ORDER BY P.CODIGOFUNCCONTR)";

// Takes three values in this order: company, contract, first day of the period.
constexpr std::string_view kOfPeriod =
    "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart";

// Leaves out the receipt sequence, so it matches the whole set of receipts of one vacation. A
// statement that wants one of them adds its own condition, as kAddInstalment does.
constexpr std::string_view kOfVacation =
    "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIALFERIAS = :VacationStart";

// The 13th-salary advance and the typed movement are not copied: the main receipt pays them whole.
constexpr std::string_view kCopiedToInstalments = R"(
    CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DATARETORNOFERIAS,
    DIASFERIAS, DIASABONO, CONCESSAOABONO, DATAABONO, DIASDOBROFERIAS, DIASDOBROABONO, PAGAUMTERCO,
    TIPORECIBO, CODIGOUSUARIO, DATAHORALCTO)";

/// Takes the copied columns and the condition of the vacation.
constexpr std::string_view kAddInstalment = R"(
    INSERT INTO RECIBOFERIAS (%0:s, SEQRECIBOFERIAS, DATAPGTO, PERCENTUALRECIBOFERIAS)
    SELECT %0:s, :Sequence, :Payment, :Share
      FROM RECIBOFERIAS
     WHERE %1:s AND SEQRECIBOFERIAS = :MainReceipt)";

/// A year from `start`, and as much longer as the suspensions that begin within it last.
Date PeriodEnd(Date start, TnClientDataSet& suspensions) {
  // The end grows inside the loop, and the next leave is compared with the grown end. If the year
  // ends on day 365 and a leave lasts from day 360 to day 389, its 30 days move the end to day
  // 395, so a leave that begins on day 392 counts too. That is why the leaves must come sorted by
  // first day.
  Date end = FullPeriodEnd(start);
  for (const auto& leave : suspensions) {
    const Date from = leave["DataAfast"].AsDate();
    // Both the first and the last day belong to the leave, hence the + 1: from the 10th to the
    // 12th is 3 days. A leave that began before the period adds nothing to it.
    if (start <= from && from <= end) end = end + (leave["DataTermino"].AsDate() - from + 1);
  }
  return end;
}

// Runs the calculation for a single contract, in the month in which the vacation starts. Without a
// sequence it calculates the main receipt.
void Calculate(int type, int company, int contract, Date start, int sequence = kMainReceipt) {
  TCalculoFolha({.type = type,
                 .competence = start.FirstOfMonth(),
                 .start = start,
                 .companies = std::to_string(company),
                 .contracts = std::to_string(contract),
                 .receiptSequence = sequence,
                 .description = "Férias",
                 .scheduled = true})
      .ExecutarCalculo();
}

/// The payment date of a vacation that has a single receipt, not yet paid out. Throws for any other.
Date OnlyPayment(const Values& vacation) {
  // The count refuses a vacation that already has instalments, so a second run cannot split it
  // again.
  const Value payment = PegarValorCampo("RECIBOFERIAS", "DATAPGTO", kOfVacation, vacation);
  if (payment.IsNull() || PegarQtdRegistro("RECIBOFERIAS", kOfVacation, vacation) > 1) {
    throw Exception("Não há recibo de férias com pagamento único nesta data.");
  }
  if (!PegarValorCampo("DEBITOFOLHA", "DATABAIXA", kOfVacation, vacation).IsNull()) {
    throw Exception("O recibo de férias já foi baixado e não pode ser parcelado.");
  }
  return payment.AsDate();
}

}  // namespace

// Running it again on the same leaves changes nothing: an end is worked out afresh from its start,
// not added to the stored end, and a start that was already moved is the later of the two dates.
void TnPylDPCorrecaoPerAquisSuspensao::Executar() {
  const int company = Param("pCodigoEmpresa").AsInteger();
  const int contract = Param("pCodigoFuncContr").AsInteger();
  const Cursor suspensions =
      ExecutarSQL(kEndedLeaves, {company, contract, tipo_situacao::kLicencaSemRemuneracao});
  // Without an ended leave the periods stay exactly as stored, even where they have gaps.
  if (suspensions->IsEmpty()) return;

  Transaction transaction;
  const Cursor periods = ExecutarSQL(kOpenPeriods, {company, contract, sit_periodo::kAberto});
  // Still the default date for the oldest period, whose stored start is therefore the later one
  // and stands.
  Date previousEnd;
  for (const auto& period : *periods) {
    const Date stored = period["DataInicial"].AsDate();
    // Receipts and schedules refer to a period by its first day, so one that has any keeps it.
    const bool referred = PegarTemRegistro("RECIBOFERIAS", kOfPeriod, {company, contract, stored}) ||
                          PegarTemRegistro("PROGFERIAS", kOfPeriod, {company, contract, stored});
    // Periods may move later but not earlier. If the one before now ends on day 395, a period
    // stored from day 366 starts on day 396, while one that already starts on day 400 stays there.
    const Date start = referred ? stored : std::max(stored, previousEnd + 1);
    // Carried to the next period even when this one kept its first day, so the shift runs on
    // through the chain.
    previousEnd = PeriodEnd(start, *suspensions);
    ExecutarSQLDireto(kMovePeriod, {start, previousEnd, company, contract, stored});
  }
  transaction.Commit();
}

// Adds one receipt per chosen employee through the receipt module, not by plain SQL, and
// calculates it before going on to the next.
void TnPylDPCalcFerColet::Executar() {
  const int company = Param("pCodigoEmpresa").AsInteger();
  const Date start = Param("pDataInicialFerias").AsDate();
  const int days = Param("pDiasFerias").AsInteger();
  const Date payment = Param("pDataPgto").AsDate();
  if (start.IsZero() || days <= 0) throw Exception("Informe o início e os dias das férias coletivas!");
  const SqlFragment chosen = FilterInterval("P.CODIGOFUNCCONTR", Param("pCodigoFuncContr").AsString());
  const Cursor periods =
      ExecutarSQL(FormatSql(kOldestOpenPeriods, {chosen}), {company, sit_periodo::kAberto});

  const auto receipts = CriarDM<TnDMClientDataSet>("TnPylDMReciboFerias", "Coletivas");
  receipts->Flags() = {.importing = true, .processingImport = true};
  receipts->Open();
  // One transaction spans the whole loop, so a failure on one employee also undoes the receipts of
  // those before.
  Transaction transaction;
  for (const auto& period : *periods) {
    receipts->DataSet().Append();
    for (const auto& [column, value] : TParams{{"TIPORECIBO", tipo_recibo::kColetivas},
                                               {"CODIGOEMPRESA", company},
                                               {"CODIGOFUNCCONTR", period["CodigoFuncContr"]},
                                               {"DATAINICIAL", period["DataInicial"]},
                                               {"DATAINICIALFERIAS", start},
                                               {"DIASFERIAS", days},
                                               {"DATAPGTO", payment}}) {
      receipts->DataSet().Set(column, value);
    }
    // A count above zero means rows that were not stored. Throwing here skips the commit, and
    // keeps the calculation from running without its receipt.
    if (receipts->ApplyUpdates() > 0) throw EDatabaseError(receipts->ErrorText());

    Calculate(tipo_calculo::kFeriasColetivas, company, period["CodigoFuncContr"].AsInteger(), start);
  }
  transaction.Commit();
  AtualizarDM("TnPylDMReciboFerias");
}

// Checks the number of instalments and the state of the vacation before it writes, then adds the
// later receipts and calculates the set.
void TnPylDPFeriasMultiplosPagamentos::Executar() {
  const int company = Param("pCodigoEmpresa").AsInteger();
  const int contract = Param("pCodigoFuncContr").AsInteger();
  const Date start = Param("pDataInicialFerias").AsDate();
  const int count = Param("pParcelas").AsInteger();
  if (count < 2 || count > kMostInstalments) {
    throw Exception(Format("O número de parcelas deve ficar entre 2 e %d.", {kMostInstalments}));
  }
  const Date firstPayment = OnlyPayment({company, contract, start});

  Transaction transaction;
  // Starts at 1 because the main receipt exists already. With 4 instalments it adds three rows of
  // 25 percent, paid one, two and three months after the first payment. The months are counted
  // from the first payment and not from the previous row, so a short month does not pass an
  // earlier day on to those that follow.
  for (int later = 1; later < count; ++later) {
    ExecutarSQLDireto(Format(kAddInstalment, {kCopiedToInstalments, kOfVacation}),
                      {kMainReceipt + later, firstPayment.AddMonths(later), 100.0 / count, company, contract,
                       start, kMainReceipt});
  }
  // Runs after the insertions, so the full set of receipts is stored when the first calculation
  // begins.
  for (int sequence = kMainReceipt; sequence <= count; ++sequence) {
    Calculate(tipo_calculo::kFerias, company, contract, start, sequence);
  }
  transaction.Commit();
  AtualizarDM("TnPylDMReciboFerias");
}

}  // namespace folha::host
