/*
 * Sets up the averages report for vacations, with traits and a request function of its own, and
 * leaves the work to AveragesReport.
 */
#include "platform/payroll/codes.h"
#include "plugins/averages/averages_report.h"
#include "plugins/frame/nrwBaseDllReg.h"

namespace folha::averages {
namespace {

// The type is the same for every row, and period keeps its default.
AveragesRequest VacationOf(const TnClientDataSet& row) {
  return {.type = tipo_calculo::kFerias,
          .start = row["DataInicialFerias"].AsDate(),
          .end = row["DataFinalFerias"].AsDate(),
          .payment = row["DataPgto"].AsDate()};
}

// CodigoEvento sorts the rows but is no part of the payment's key, so successive rows that differ
// only in it belong to one payment. An event with three divisors gets three footers, with figures
// in the last.
constexpr AveragesTraits kVacationAverages{
    .errorCaption = legenda::kErros,
    .columns =
        "CodigoEvento;DescrEvento;CodigoProced;CodigoEstrut;DataInicial;DataInicialFerias;DataFinalFerias",
    .sortAfterContract = "DataInicial;DataInicialFerias;CodigoEvento",
    .secondSortParam = "poStep_1",
    .paymentColumn = "DataFinalFerias",
    .headerColumn = "DataInicialFerias",
    .request = VacationOf,
    .numbersPagesByCompany = true,
    .boldClassTitle = true,
    .footers = FooterStyle::PerDivisor};

/// The averages that enter each vacation.
class TVacationAveragesReport final : public AveragesReport {
 public:
  explicit TVacationAveragesReport(TnrwReport& report) : AveragesReport(report, kVacationAverages) {}
};

// Constructed during static initialisation, when the traits, being constexpr, are already set.
const Startup<TVacationAveragesReport> startup;

}  // namespace
}  // namespace folha::averages
