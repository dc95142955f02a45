/*
 * Sets up the averages report for payrolls, with traits and a function that names a row's payroll,
 * and leaves the work to AveragesReport.
 */
#include "plugins/averages/averages_report.h"
#include "plugins/frame/nrwBaseDllReg.h"

namespace folha::averages {
namespace {

AveragesRequest PayrollOf(const TnClientDataSet& row) {
  return {.period = row["CodigoPerCalculo"].AsInteger(),
          .type = row["CodigoTipoCalc"].AsInteger(),
          .start = row["DataInicialFolha"].AsDate(),
          .end = row["DataFinalFolha"].AsDate(),
          .payment = row["DataPgto"].AsDate()};
}

// Sorting by CodigoPerCalculo right after the company keeps the contracts of a period together.
// Successive payments of one contract with the same Compet share one employee header, though
// CodigoPerCalculo tells them apart.
constexpr AveragesTraits kRegularAverages{
    .errorCaption = legenda::kErro,
    .columns = "CodigoPerCalculo;CodigoTipoCalc;Compet;DataInicialFolha;DataFinalFolha;Datapgtodiret",
    .sortAfterCompany = "CodigoPerCalculo",
    .paymentColumn = "CodigoPerCalculo",
    .headerColumn = "Compet",
    .request = PayrollOf,
    .unusedMonthsOptional = true,
    .spacesBeforeMonths = true,
    .footers = FooterStyle::PerEvent};

/// The averages that enter each payroll, such as that of the 13th salary.
class TRegularAveragesReport final : public AveragesReport {
 public:
  // The base keeps only a reference to the traits, so they must outlive the report; at namespace
  // scope they do.
  explicit TRegularAveragesReport(TnrwReport& report) : AveragesReport(report, kRegularAverages) {}
};

const Startup<TRegularAveragesReport> startup;

}  // namespace
}  // namespace folha::averages
