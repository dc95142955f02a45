/*
 * Finds the days of notice for some years of service in a union's brackets, then in the general
 * table, and last by the statutory formula. The two public methods differ only in the kind they
 * pass, which also decides whether the general table is tried. Every lookup goes through the one
 * shared cursor.
 */
#include "plugins/simulations/termination/nPylSControleAvisoPrevio.h"

#include "platform/payroll/labour_law.h"
#include "plugins/common/mapping.h"

namespace folha::simulations {
namespace {

constexpr int kGeneralTableUnion = 9999;

constexpr std::string_view kNoticeTableSql = R"(
  select TIPOAVISO, ANOSTRAB, DIAS
    from SINDAVISO
   where CODIGOSIND = :pCodigoSind
   order by TIPOAVISO, AnosTrab)";

struct TSindAvisoMapper : TnFieldMapper {
  TField& anosTrab = Field("AnosTrab");
  TField& dias = Field("Dias");
};

}  // namespace

int TnControleAvisoPrevio::PegarDiasAvisoPrevioIndenizado(int labourUnion, int years) {
  return Days(NoticeKind::Indenizado, labourUnion, years);
}

int TnControleAvisoPrevio::PegarDiasAvisoPrevioReavido(int labourUnion, int years) {
  return Days(NoticeKind::Reavido, labourUnion, years);
}

int TnControleAvisoPrevio::Days(NoticeKind kind, int labourUnion, int years) {
  int days = DaysInTable(kind, labourUnion, years);
  if (days == 0 && kind != NoticeKind::Reavido) days = DaysInTable(kind, kGeneralTableUnion, years);
  // A 0 from the table counts as no answer. Five years without one give 30 + 3 * 5 = 45 days.
  return days != 0 ? days : kBasicNotice + kNoticePerYear * years;
}

int TnControleAvisoPrevio::DaysInTable(NoticeKind kind, int labourUnion, int years) {
  TnClientDataSet& brackets = OpenOrRefresh(table_, kNoticeTableSql, {labourUnion});
  brackets.SetIndexFieldNames("TipoAviso;AnosTrab");
  const ScopedRange ofKind(brackets, {kind});
  if (brackets.IsEmpty()) return 0;

  const auto& bracket = ObterMapeamento<TSindAvisoMapper>(brackets);
  int days = kBasicNotice;
  // Rows come in ascending years, so the last match wins: with brackets at 1, 5 and 10, seven
  // years take the one at 5. Below the first bracket the basic notice stays.
  for (; !brackets.Eof(); brackets.Next()) {
    if (bracket.anosTrab.AsInteger() <= years) days = bracket.dias.AsInteger();
  }
  return days;
}

}  // namespace folha::simulations
