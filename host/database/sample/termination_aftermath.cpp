/*
 * Runs once the terminations are in RESCISAO, because the complement is copied from the row
 * already there. AddAgreement first creates the agreement and its calculation periods, whose codes
 * PayDifferences then uses for each employee concerned. The reintegrated employees are gathered
 * instead and dismissed together, so a single calculation serves them all. Nothing is committed
 * here; that is left to the caller's transaction.
 */
#include <utility>
#include <vector>

#include "host/database/sample/topics.h"
#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/payroll_calculation.h"

// What may follow a termination: a complement that pays the differences of a collective agreement, or a
// reintegration that undoes it.

namespace folha::host::sample {
namespace {

constexpr int kAgreement = 1;
constexpr int kConvention = 3;
constexpr int kComplement = 2;
// A fraction to be added, unlike the constant of the same name in staff.cpp, which is a factor.
constexpr double kRaise = 0.04;
/// The raised salary stays in this INSS bracket, and below the income tax.
constexpr double kInssRate = 0.09;

// The termination form lists the differences from their own table, so these two have no field on it.
constexpr int kDifferencesEarned = 260;
constexpr int kDifferencesWithheld = 560;

/// The agreement was signed in October, with effect from May.
std::vector<Date> MonthsOwed() { return {{2025, 5, 1}, {2025, 6, 1}, {2025, 7, 1}, {2025, 8, 1}}; }
Date PaymentOfDifferences() { return {2025, 10, 24}; }

void AddAgreement(int company) {
  InsertRows("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, CLASSIFRESCISAO",
             {{kDifferencesEarned, "Diferenças de Convenção Coletiva", tipo_evento::kProvento, "01.01.17.01",
               classif_rescisao::kOutrasVerbas},
              {kDifferencesWithheld, "INSS sobre Diferenças", tipo_evento::kDesconto, "97.08.01",
               classif_rescisao::kDescontos}});
  InsertRows("SINDDISSIDIO", "CODIGOSINDDISSIDIO, CODIGOSIND, TIPOINSTRUMENTO",
             {{kAgreement, kCommerceUnion, kConvention}});
  InsertRows("SINDDISSIDIOEMPRESA", "CODIGOEMPRESA, CODIGOSINDDISSIDIOEMP", {{company, kAgreement}});

  const Date payment = PaymentOfDifferences();
  // One grouping period, in the month of payment, stands over the four months owed. It has no
  // parent itself, hence the empty Value, and it comes first in the list, before the rows that
  // refer to it.
  const int grouping = PeriodCode(payment, tipo_calculo::kAgrupador);
  Rows periods{{company, grouping, tipo_calculo::kAgrupador, payment.FirstOfMonth(), payment.FirstOfMonth(),
                payment.LastOfMonth(), payment, Value(), kAgreement}};
  for (const Date month : MonthsOwed()) {
    // Each month owed keeps its own competence but takes the common payment date, so May's
    // difference is of May and paid in October.
    periods.push_back({company, PeriodCode(month, tipo_calculo::kDiferencaDissidio),
                       tipo_calculo::kDiferencaDissidio, month, month, month.LastOfMonth(), payment, grouping,
                       kAgreement});
  }
  InsertRows("PERIODOCALCULO",
             "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, "
             "DATAPGTO, CODIGOPERCALCULOAGRUPADOR, CODIGOSINDDISSIDIOEMP",
             periods);
}

// Records the differences twice: month by month under the agreement, and as totals in a
// complementary termination. With a salary of 2200.00 the raise is 88.00 and its INSS 7.92 a
// month, so four months earn 352.00, withhold 31.68 and pay 320.32.
void PayDifferences(const Employee& employee) {
  const double raise = RoundValor(employee.salary * kRaise);
  const double inss = RoundValor(raise * kInssRate);
  const double fgts = RoundValor(raise * kFgtsPercent / 100);

  Rows differences;
  for (const Date month : MonthsOwed()) {
    // FGTS appears in the monthly details but not among the events of the complement, since the
    // employer deposits it and it neither adds to nor reduces what the employee receives.
    for (const auto& [event, value] :
         {std::pair{evento::kSalario, raise}, {evento::kInss, inss}, {evento::kFgts, fgts}}) {
      differences.push_back({employee.company, employee.contract, kAgreement,
                             PeriodCode(month, tipo_calculo::kDiferencaDissidio), event, value});
    }
  }
  InsertRows("SINDDISSIDIOCALCULOPARCDET",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULO, "
             "CODIGOEVENTO, VALOREVENTO",
             differences);

  // Copies the cause, notice and dates of the existing termination, and adds one month's raise to
  // both the final salary and the pay it was based on. The query takes every row of the contract,
  // so it must run before a complement exists. :raise occurs twice but is given once: values go by
  // the first occurrence of each name.
  ExecutarSQLDireto(
      R"(
      INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, TIPORESCISAO, CODIGOCAUSA,
                            AVISOPREVIO, DATAAVPREVIO, DATARESC, DATAPGTORESC, SALFINAL, REMUNRESCISAOVALOR,
                            REMUNMESANTERIOR, CODIGOSINDDISSIDIOEMP)
      SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, :complement, :type, CODIGOCAUSA, AVISOPREVIO, DATAAVPREVIO,
             DATARESC, :payment, SALFINAL + :raise, REMUNRESCISAOVALOR + :raise, REMUNMESANTERIOR, :agreement
        FROM RESCISAO
       WHERE CODIGOEMPRESA = :company AND CODIGOFUNCCONTR = :contract)",
      {kComplement, tipo_rescisao::kComplementar, PaymentOfDifferences(), raise, kAgreement, employee.company,
       employee.contract});

  const auto months = static_cast<double>(MonthsOwed().size());
  // Multiplies the amounts already rounded for one month, so the totals match the sum of the
  // monthly details to the cent.
  const double earned = raise * months;
  const double withheld = inss * months;
  Rows events;
  for (const auto& [event, value] : {std::pair{kDifferencesEarned, earned},
                                     {kDifferencesWithheld, withheld},
                                     {evento::kTotalProventos, earned},
                                     {evento::kTotalDescontos, withheld},
                                     {evento::kLiquido, earned - withheld}}) {
    events.push_back({employee.company, employee.contract, kComplement, event, RoundValor(value)});
  }
  InsertRows("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
             events);
}

// The dismissals are worked out as simulations, which settle nothing, and then moved to their own tables.
void AddUndoneDismissals(const Rows& dismissals, Date day) {
  InsertRows("RESCISAOSIMUL",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCAUSA, DATAAVPREVIO, DATARESC, DATAPGTORESC", dismissals);
  // Reads the dismissals just inserted, so it has to come after them, and leaves its results in
  // the SIMUL tables that the statements below copy and then clear.
  TCalculoFolha({.type = tipo_calculo::kRescisao, .competence = day.FirstOfMonth(), .simulationTables = true})
      .ExecutarCalculo();

  // SELECT * relies on both tables having the same columns in the same order; a column added to
  // one must be added to the other.
  ExecutarSQLDireto("INSERT INTO RESCISAOREINT SELECT * FROM RESCISAOSIMUL WHERE DATARESC = :day", {day});
  // The columns are listed because DATARESC serves to find the simulated events but is not copied
  // with them.
  ExecutarSQLDireto(R"(
      INSERT INTO RESCISAOEVENTOREINT
      SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO,
             ORIGEMDADO
        FROM RESCISAOEVENTOSIMUL
       WHERE DATARESC = :day)",
                    {day});
  // Clears the simulation only after both copies are made. The day limits it to these dismissals,
  // so simulations for other dates remain. The termination itself goes last, after its details.
  for (const char* table : {"FERIASEVENTO", "RECIBOFERIAS", "PERIODOAQUIS", "RESCISAOEVENTO", "RESCISAO"}) {
    // A table name cannot be a bound parameter, so it is formatted into the text from the fixed
    // list above, while the day is bound.
    ExecutarSQLDireto(Format("DELETE FROM %sSIMUL WHERE DATARESC = :day", {table}), {day});
  }
}

}  // namespace

void AddTerminationAftermath(const Staff& staff) {
  // The company is that of contract 23, and it holds for the later contracts with this role too,
  // such as 63.
  AddAgreement(CompanyOf(ContractOf(Role::Differences)));

  // The fifth of September 2025. Notice and termination share this day, and payment follows on the
  // twelfth.
  const Date day = LastMonth() + 4;
  Rows dismissals;
  for (const Employee& employee : staff) {
    if (employee.role == Role::Differences) PayDifferences(employee);
    if (employee.role == Role::Reintegrated) {
      dismissals.push_back({employee.company, employee.contract, kDismissal, day, day, day + 7});
    }
  }
  // A sample of fewer than 24 employees has nobody to reintegrate, and the calculation is then
  // skipped.
  if (!dismissals.empty()) AddUndoneDismissals(dismissals, day);
}

}  // namespace folha::host::sample
