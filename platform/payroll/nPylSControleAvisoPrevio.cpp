#include "platform/payroll/nPylSControleAvisoPrevio.h"

#include "platform/data/field_mapper.h"
#include "platform/payroll/labour_law.h"

namespace folha {
namespace {

/// The table of the unions that have none of their own.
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
  return PegarDiasAvisoPrevio(NoticeKind::Indenizado, labourUnion, years);
}

int TnControleAvisoPrevio::PegarDiasAvisoPrevioReavido(int labourUnion, int years) {
  return PegarDiasAvisoPrevio(NoticeKind::Reavido, labourUnion, years);
}

// A collective agreement may grant an employee more than the law, never less (CLT art. 611-B); what an
// employee who resigns owes may be less.
int TnControleAvisoPrevio::PegarDiasAvisoPrevio(NoticeKind kind, int labourUnion, int years) {
  int days = DaysInTable(kind, labourUnion, years);
  if (days == 0 && kind != NoticeKind::Reavido) days = DaysInTable(kind, kGeneralTableUnion, years);
  if (days == 0 || (kind == NoticeKind::Indenizado && days < LegalNotice(years))) days = LegalNotice(years);
  return days;
}

int TnControleAvisoPrevio::DaysInTable(NoticeKind kind, int labourUnion, int years) {
  TnClientDataSet& brackets = OpenOrRefresh(table_, kNoticeTableSql, {labourUnion});
  brackets.SetIndexFieldNames("TipoAviso;AnosTrab");
  const ScopedRange ofKind(brackets, {static_cast<int>(kind)});
  if (brackets.IsEmpty()) return 0;

  const auto bracket = TnFieldMapper::MapearFields<TSindAvisoMapper>(brackets);
  int days = kBasicNotice;
  for (; !brackets.Eof(); brackets.Next()) {
    if (bracket.anosTrab.AsInteger() <= years) days = bracket.dias.AsInteger();
  }
  return days;
}

}  // namespace folha
