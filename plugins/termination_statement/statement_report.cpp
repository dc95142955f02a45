/*
 * Takes the report from its parameters to its closing messages. The constructor sets the captions
 * and the section handler; ImprimirInterno reads the options, lets Run print, and lists the
 * notices and a failure at the end. Run gathers the months, ordering, selection and quotations
 * into one Context and hands it to a StatementRun, which prints from the main data set's current
 * row. The helpers that scan that data set beforehand therefore put it back on its first row.
 */
#include "plugins/termination_statement/statement_report.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <utility>

#include "platform/core/environment.h"
#include "platform/core/number.h"
#include "platform/payroll/codes.h"
#include "platform/report/report_module.h"
#include "plugins/common/batch_switch.h"
#include "plugins/termination_statement/queries.h"
#include "plugins/termination_statement/statement_run.h"

namespace folha::statement {
namespace {

// Widens the range to whole months: terminations on 10 March and 5 May give 1 March to 31 May. The
// current row seeds it, so the data set must not be empty.
DateRange TerminationMonths(TnClientDataSet& main) {
  DateRange months{main["DataResc"].AsDate(), main["DataResc"].AsDate()};
  for (const TnClientDataSet& row : main) {
    const Date date = row["DataResc"].AsDate();
    months = {std::min(months.first, date), std::max(months.last, date)};
  }
  main.First();
  return {months.first.FirstOfMonth(), months.last.LastOfMonth()};
}

/// Lets the averages query read the payrolls of the run's contracts that pay averages many at a time.
void ReadAveragesAhead(TnClientDataSet& main, TpylOConsultaMedia& averages) {
  std::map<int, std::set<int>> contracts;
  for (const TnClientDataSet& row : main) {
    if (!proced::BearsAverage(row["CodigoProced"].AsInteger())) continue;
    // The set drops repeats: a contract with three average events is asked for once.
    contracts[row["CodigoEmpresa"].AsInteger()].insert(row["CodigoFuncContr"].AsInteger());
  }
  main.First();
  for (const auto& [company, ofCompany] : contracts) {
    averages.ReadAhead(company, {ofCompany.begin(), ofCompany.end()});
  }
}

}  // namespace

StatementReport::StatementReport(TnrwReport& report, const StatementTraits& traits)
    : TnrwBaseDll(report),
      traits_(traits),
      printer_(*this, traits.itemised),
      hoursHeader_(printer_, traits.itemised) {
  HideBatchSwitch(Params());
  report.OverrideFragment(sql::kExceptionJoinFragment, std::string(sql::kOwnUnionExceptionJoin));
  if (Trim(RepParam("pSimulacao")) == sim_nao::kSim) {
    const std::string today = DateToStr(Today());
    RepObjCaption("etqTitulo", "Simulação de Rescisão em " + today);
    RepObjCaption("etqTitulo2", "Simulação do Resumo Analítico dos Eventos da Rescisão em " + today);
  }
  report.events.OnAfterSection = [this](int section) { DoAfterSection(section); };
}

StatementReport::~StatementReport() = default;

void StatementReport::DoAfterSection(int section) {
  printer_.Placed(section);
  if (section == kPageHeaderSection) hoursHeader_.ImprimirCabecalhoHoras();
}

void StatementReport::ImprimirInterno() {
  // Read outside the try, so an exception from here leaves the method instead of being listed as a
  // failure.
  const Options options = Options::Read(Params(), traits_);

  TnAviso notices;
  std::optional<std::string> failure;
  try {
    Run(options, notices);
  } catch (const std::exception& error) {
    // Kept until the notices are listed, so those gathered before the failure still reach the
    // report.
    failure = error.what();
  }

  Report().MsgConfigurar(legenda::kProblemas);
  notices.Listar(Report());
  if (failure) {
    Report().MsgConfigurar(legenda::kErro);
    Report().MsgMensagem(": " + *failure);
  }
}

void StatementReport::Run(const Options& options, TnAviso& notices) {
  TnClientDataSet& main = MainDataSet();
  main.First();
  if (main.IsEmpty()) return;

  const DateRange months = TerminationMonths(main);
  // The parameter's number is the enumerator's value, so renumbering Ordering changes what it
  // selects.
  const auto ordering = static_cast<Ordering>(StrToInt(RepParam("oStep_1")));
  DefinirOrdenacao(main, Params(), ordering);

  Context context{.traits = traits_,
                  .options = options,
                  .selection = Selection(Params(), GetDMPower().Narrowing()),
                  .months = months,
                  .quotations = Quotations::CarregarCotacao(Params(), main),
                  .printer = printer_,
                  .main = main,
                  .notices = notices};
  if (options.averages) ReadAveragesAhead(main, context.averages);
  StatementRun(context, ordering, hoursHeader_).Print();
}

}  // namespace folha::statement
