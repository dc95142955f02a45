/*
 * Prepares and steers a split print. ValuesQuery supplies the values of one separator,
 * GerarListaSeparadores stores the keys that employees really have, and Generates then checks each
 * combination against them. Listing also resets the sequence number, so it must come before the
 * first check.
 */
#include "plugins/pay_envelope/separators.h"

#include <algorithm>
#include <array>

#include "platform/core/number.h"
#include "platform/data/sql.h"
#include "platform/report/companies.h"
#include "plugins/pay_envelope/options.h"
#include "plugins/pay_envelope/queries.h"

namespace folha::envelope {
namespace {

struct KeyPart {
  std::string_view parameter;
  std::string_view column;
};

constexpr std::array<KeyPart, 7> kKeyParts{{
    {"pCodigoPerCalculo", "CODIGOPERCALCULO"},
    {"pCodigoEmpresa", "CODIGOEMPRESA"},
    {"pCodigoEstab", "CODIGOESTAB"},
    {"pClassifOrgan", "CLASSIFORGAN"},
    {"pCodigoFuncContr", "CODIGOFUNCCONTR"},
    {"pCodigoTipoContr", "CODIGOTIPOCONTR"},
    {"pCodigoSind", "CODIGOSIND"},
}};

/// The parts that the user marked as separators.
std::vector<KeyPart> MarkedParts(TnpqPowerParam& params) {
  // The parts follow the order of the user's separators, not of the table. Keys are compared
  // position by position, so listing and checking must both take their parts from here.
  std::vector<KeyPart> parts;
  for (const TnpqParamItem* item : params.GetSeparadores()) {
    const auto part =
        std::ranges::find_if(kKeyParts, [&](const KeyPart& p) { return item->Is(p.parameter); });
    if (part != kKeyParts.end()) parts.push_back(*part);
  }
  return parts;
}

}  // namespace

SqlFragment Separators::ValuesQuery(std::string_view column) {
  // The column enters the SQL as a name, which cannot be bound as a value, so only names from the
  // table are accepted.
  if (std::ranges::none_of(kKeyParts, [&](const KeyPart& part) { return SameText(part.column, column); })) {
    throw Exception(Format("Não é possível separar o relatório pela coluna \"%s\".", {column}));
  }
  MostrarProgressoCriacaoSeparadores();
  return FormatSql("select distinct T_T.%0:s from  ( %1:s) T_T  order by T_T.%0:s",
                   {column, MontarSQLSeparador()});
}

// The text has no ORDER BY, so it can serve as a subquery or have a sort appended.
SqlFragment Separators::MontarSQLSeparador() const {
  return FormatSql(sql::kSeparatorKeys, {MontarFiltroSeparador()});
}

SqlFragment Separators::MontarFiltroSeparador() const {
  TnpqPowerParam& params = report_.GetParams();
  // The first two filters fix the chosen payroll; the rest narrow the rows of the companies that
  // share it.
  return params.Param("pEmpresaAtiva").Filter("s0_PeriodoCalculo_1.CODIGOEMPRESA") +
         params.Param("pCodigoPerCalculo").Filter("s0_PeriodoCalculo_1.CODIGOPERCALCULO") +
         FilterInterval("s0_PeriodoCalculo.CODIGOEMPRESA", SelectedCompanies(params)) +
         FilterOf(params, "s0_FuncLocal.CODIGOESTAB", "pCodigoEstab") +
         FilterOf(params, "s0_FuncLocal.CLASSIFORGAN", "pClassifOrgan") +
         FilterOf(params, "s0_FuncPerCalculo.CODIGOFUNCCONTR", "pCodigoFuncContr") +
         FilterOf(params, "s0_Funccontrato.CODIGOTIPOCONTR", "pCodigoTipoContr") +
         FilterOf(params, "s0_FuncPerCalculo.CODIGOSIND", "pCodigoSind");
}

void Separators::GerarListaSeparadores() {
  keys_.clear();
  sequence_ = -1;
  const std::vector<KeyPart> parts = MarkedParts(report_.GetParams());
  const Cursor rows = ExecutarSQL(MontarSQLSeparador() + " order by 1, 2, 3, 4, 5, 6, 7");
  progress_.ConfigurarProgressoTotal("Gerando a Lista de Separadores, Aguarde...", rows->RecordCount());
  for (const auto& row : *rows) {
    progress_.IncProgressoTotal();
    TnSeparador key;
    // Keys are compared as text, so the column and the parameter must spell a value alike: "12"
    // does not match "012".
    for (const KeyPart& part : parts) key.push_back(row[part.column].AsString());
    keys_.insert(std::move(key));
  }
  if (parts.size() == 1 || keys_.size() == 1) progress_.Hide();
}

bool Separators::Generates() {
  TnSeparador key;
  for (const KeyPart& part : MarkedParts(report_.GetParams())) {
    key.push_back(report_.GetParams().GetValues(part.parameter));
  }
  // The first call after a listing passes whatever its key is, because the sequence still stands
  // at -1.
  const bool generates = keys_.contains(key) || sequence_ < 0 || !report_.separating;
  if (generates) ++sequence_;

  // The size becomes a double before 1 is taken off; as an unsigned number, an empty list would
  // wrap round to a huge total.
  progress_.MostrarSimples("Gerando Separador de Relatório Seq: " + FormatFloat("0000", sequence_) +
                           " de um Total " + FormatFloat("0000", static_cast<double>(keys_.size()) - 1));
  if (!report_.separating) progress_.Hide();
  return generates;
}

}  // namespace folha::envelope
