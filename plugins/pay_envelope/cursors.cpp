/*
 * Opens the auxiliary rows of an envelope run once for the whole selection, and indexes them so
 * that one employee's rows can be picked out later without another query. CarregarDadosEnvelope
 * prepares one filter and one set of values and passes most statements through a single lambda. A
 * cursor whose option is off stays null, so its readers have to test that same option before they
 * touch it.
 */
#include "plugins/pay_envelope/cursors.h"

#include "platform/report/companies.h"
#include "plugins/pay_envelope/queries.h"

namespace folha::envelope {
namespace {

// The further keys are appended as they come and must start with a semicolon: ";TipoDespesa" gives
// "CodigoEmpresa;CodigoFuncContr;TipoDespesa". Ranges on the cursor name their values in this
// order.
Cursor Indexed(Cursor cursor, std::string_view further = {}) {
  cursor->SetIndexFieldNames("CodigoEmpresa;CodigoFuncContr" + std::string(further));
  return cursor;
}

// Depends on the kept selection alone, not on the payroll or the options. The vacation's start is
// only a last key; the reader ranges over company and contract, and so gets the days of all the
// employee's vacations.
Cursor AbrirDiasDesconsiderar(const TnBackupParametro& kept) {
  const SqlFragment filter = FilterInterval("DD.CODIGOEMPRESA", kept.codigoEmpresa) +
                             FilterInterval("DD.CODIGOFUNCCONTR", kept.codigoFuncContr);
  return Indexed(ExecutarSQL(FormatSql(sql::kDisregardedDays, {filter})), ";DataInicialFerias");
}

Cursor AbrirLogotipos(std::string_view companies) {
  Cursor logos = ExecutarSQL(FormatSql(sql::kLogos, {FilterInterval("EMP.CODIGOEMPRESA", companies)}));
  logos->SetIndexFieldNames("CodigoEmpresa");
  return logos;
}

// Returns the name under which PegarSQL finds the statement, not its text. None must be ruled out
// by the caller, as it would fall through to "PlanoSaude".
std::string_view HealthPlanStatement(PlanDetail detail) {
  if (detail == PlanDetail::Operator) return "PlanoSaudeOperadora";
  return detail == PlanDetail::HolderAndDependants ? "PlanoSaudeTitularDependente" : "PlanoSaude";
}

}  // namespace

Cursors CarregarDadosEnvelope(const TnpqPowerParam& params, const TnBackupParametro& kept,
                              const Options& options, const Employee& first) {
  const std::string companies = CompaniesOf(params, kept.codigoEmpresa);
  const SqlFragment filter = FilterInterval("C.CodigoEmpresa", companies) +
                             FilterInterval("C.CodigoFuncContr", kept.codigoFuncContr);
  // The period condition is filled in here first, because this text is itself put whole into the
  // statements as their third piece.
  const std::string ofPayroll = Format(sql::kDetailsOfPayroll, {sql::kPeriodCondition});

  TParams values = first.PayrollParams();
  values.Set("pCodigoEmpresa", first.Company());
  values.Set("pCodigoPerCalculo", first.Period());
  values.Set("pCompetIni", first.dataInicialFolha.AsDate());
  values.Set("pCompetFim", first.dataFinalFolha.AsDate());
  values.Set("pPensaoFerias", estrut::kPensaoFerias);
  const auto open = [&](std::string_view text, std::string_view furtherKeys = {}) {
    return Indexed(ExecutarSQL(FormatSql(text, {filter, sql::kPeriodCondition, ofPayroll}), values),
                   furtherKeys);
  };

  // Members not named here start out null, and stay so unless an option below opens them.
  Cursors cursors{.disregardedDays = AbrirDiasDesconsiderar(kept), .leaves = open(sql::kLeaves)};
  if (options.logo) cursors.logos = AbrirLogotipos(companies);
  if (options.plan != PlanDetail::None) {
    cursors.healthPlan = open(PegarSQL(HealthPlanStatement(options.plan)), ";TipoDespesa");
  }
  if (options.teacher != TeacherMode::None) {
    cursors.lessonTypes = open(sql::kLessonTypes, ";CodigoProfTipoAula");
    cursors.lessons = open(sql::kLessons, ";CodigoEvento;CodigoProfTipoAula");
  }
  if (options.alimony) cursors.alimony = open(sql::kAlimony, ";CodigoEstrut");
  if (options.inssMemory) cursors.inssMemory = open(sql::kInssMemory, ";CodigoEvento");
  return cursors;
}

}  // namespace folha::envelope
