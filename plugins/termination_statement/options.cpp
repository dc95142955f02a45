/*
 * Turns the report's parameters into typed options and into the SQL conditions that its queries
 * share. Options::Read settles the source of the terminations first, then reads the remaining
 * choices, some of which count only in an itemised statement. Selection builds filter fragments
 * that can be appended one after another, and opens data sets limited to its narrowing key.
 */
#include "plugins/termination_statement/options.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/event_kinds.h"
#include "platform/report/companies.h"

namespace folha::statement {
namespace {

// A parameter that the form does not define counts as 0, which leaves the option off.
int OptionalInteger(TnpqPowerParam& params, std::string_view name) {
  const TnpqParamItem* param = params.ParamUnCheck(name);
  return param ? param->GetAsInteger() : 0;
}

// The number comes from the form and may match no enumerator, so whatever is not a known split
// falls back to None.
TeacherSplit TeacherSplitOf(int choice) {
  const auto mode = static_cast<TeacherSplit>(choice);
  return mode == TeacherSplit::ByEvent || mode == TeacherSplit::ByClassType ? mode : TeacherSplit::None;
}

}  // namespace

Source Source::Settle(TnpqPowerParam& params) {
  const Source source{.simulated = OptionalInteger(params, "pSimulado") == 1,
                      .reintegration = OptionalInteger(params, "pReintegracao") == 1};
  // This writes to the parameters themselves, so the employee order must be read after Settle. An
  // order that is already chosen stays.
  TnpqParamItem* order = params.ParamUnCheck("pOrdenarFuncionario");
  if (source.ReadsSimulations() && order && order->IsNull()) order->SetAsString("1");
  return source;
}

std::string_view Source::TableSuffix() const {
  // Equal flags, both set or both clear, mean the real tables. With only simulated set, RESCISAO%s
  // becomes RESCISAOSIMUL.
  if (simulated == reintegration) return "";
  return simulated ? "SIMUL" : "REINT";
}

Options Options::Read(TnpqPowerParam& params, const StatementTraits& traits) {
  const auto number = [&](std::string_view name) { return StrToIntDef(params.GetValues(name)); };
  // Types 1, 2 and 3 are listed in any case; an entry of "5" gives "1;2;3;5", and a blank one adds
  // no trailing separator.
  const std::string& furtherTypes = params.GetValues("pTipoEvento");
  return {
      .source = Source::Settle(params),
      .copies = std::max(number("pCopias"), 1),
      .eventTypes = IsBlank(furtherTypes) ? "1;2;3" : "1;2;3;" + furtherTypes,
      .separateEvents = params.Param("pSepararEv64_66_67").GetAsBoolean(),
      .averages = params.Param("pDemonstMed").GetAsBoolean(),
      .discardedAverages =
          static_cast<TMediasNaoUtilizadas>(params.Param("pMediasNaoUtilizadas").GetAsInteger()),
      .absences = params.Param("pDetalharFaltas").GetAsBoolean(),
      .pensions = number("pPensaoJudicial") == 1,
      .healthPlan = static_cast<HealthPlanDetail>(number("pPlanoSaude")),
      .inssBands = traits.itemised && number("pDetalharMemoriaCalcINSS") == 1,
      .teachers = TeacherSplitOf(OptionalInteger(params, "pDetalharEventosProfessores")),
      .lessonRates = traits.itemised && params.Param("pDetalharValorHora").GetAsInteger() == 1,
  };
}

bool Options::ListsEventType(int type) const { return BitLigado(eventTypes, type); }

bool Options::ListsDiscardedWithUsed() const {
  return discardedAverages == TMediasNaoUtilizadas::mnuMediaSemCalculo ||
         discardedAverages == TMediasNaoUtilizadas::mnuMediaComCalculo;
}

bool Options::EhEventoPensaoJudicial(std::string_view structure) const {
  return pensions && EhEstruturaPensaoRescisao(structure);
}

bool Options::EhEventoPlanoSaude(std::string_view structure) const {
  // The comparison relies on ByOperator being the lowest level of detail. Parameter values below
  // it are cast unchanged and end up here as no detail.
  return healthPlan >= HealthPlanDetail::ByOperator && EhEstruturaPlanoSaude(structure);
}

bool Options::EhEventoFaixaINSS(std::string_view structure) const {
  return inssBands && (structure == estrut::kInss || structure == estrut::kInss13);
}

// Only a reference to the parameters is kept, so they must outlive the selection. The companies
// are resolved once, here, while In reads its parameter at each call.
Selection::Selection(const TnpqPowerParam& params, Filter narrowing)
    : params_(params), companies_(SelectedCompanies(params)), narrowing_(std::move(narrowing)) {}

SqlFragment Selection::Companies(std::string_view column) const { return FilterInterval(column, companies_); }

SqlFragment Selection::In(std::string_view column, std::string_view param) const {
  return FilterInterval(column, Trim(params_.GetValues(param)));
}

SqlFragment Selection::Employees(const std::string& alias) const {
  // Each part is empty or begins with " AND ", so the two can be joined as they are.
  return Companies(alias + ".CodigoEmpresa") + In(alias + ".CodigoFuncContr", "pCodigoFuncContr");
}

Cursor Selection::Read(const SqlFragment& sql, const Values& values) const {
  // Each call opens a data set of its own and hands it to the caller, so several results can be
  // open at once.
  auto rows = std::make_unique<TnClientDataSet>();
  rows->SetCommandText(sql);
  rows->Open(values, narrowing_);
  return rows;
}

}  // namespace folha::statement
