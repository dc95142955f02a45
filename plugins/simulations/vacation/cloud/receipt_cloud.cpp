/*
 * Supplies the web form of a vacation receipt with the expressions that fill and enable its
 * fields, and with answers to what it asks for: the final date, the days still due and the
 * schedule that is pending. ConfigurarExpressoes writes into the module's field views and does
 * nothing outside cloud mode. The three Cloud functions work from their arguments and the
 * database, so they share no state with the module and need no order of calls.
 */
#include "plugins/simulations/vacation/cloud/receipt_cloud.h"

#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/entry/union_rules.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"

namespace folha::vacation {
namespace {

constexpr const char* kNormalReceipt = "IGUAL(TIPORECIBO,1)";
constexpr const char* kDeductsInParts = "AND([IGUAL(TIPORECIBO,1),IGUAL(DESCONTPARCELA,1)])";

// The module's state goes into the text as the words "true" or "false" when the expression is
// built, so a later change of a flag shows only after ConfigurarExpressoes has run again.
std::string ExpressaoVerificaPeriodoAquisitivo(const TnPylDMReciboFerias& module) {
  const auto word = [](bool on) { return on ? "true" : "false"; };
  return Format(
      R"(EXTERNO("VERIFICAPERIODOAQUISITIVO",         [CODIGOEMPRESA, CODIGOFUNCCONTR, "%s","%s","%s" ]))",
      {word(module.CalculandoProgramadas()), word(module.Flags().importing), word(ModoTeste())});
}

/// The dates to disregard that are stored for a receipt; the web form keeps them as a detail of their own.
int ContarDatasDesconsiderarGravadas(const ReceiptKey& key) {
  return PegarQtdRegistro("RECIBOFERIASDIASDESCON", Format("DATA IS NOT NULL AND %s", {sql::kOfReceipt}),
                          key.OfReceipt());
}

/// A column of the contract's first open period; null without one.
Value PegarCampoPeriodoAberto(const ReceiptKey& key, std::string_view column) {
  const Cursor open =
      ExecutarSQL(sql::kPeriodsBySituation, Values{key.company, key.contract, sit_periodo::kAberto});
  if (open->IsEmpty()) return {};
  // A name with the "FLD_" prefix is taken too: "FLD_DIASABONO" reads DIASABONO.
  return (*open)[ReplaceAll(Trim(column), "FLD_", "")];
}

/// The twelfths earned by the vacation's start, as days of right count them: months, or days served over
/// the days of an average month.
double CalcularAvosCloud(const ReceiptKey& key, int militaryServiceDays, const TwelfthsRule& rule) {
  const int count = rule.Count(key, militaryServiceDays);
  return rule.proportionalByDay ? count / kDaysInAnAverageMonth : count;
}

}  // namespace

void ConfigurarExpressoes(TnPylDMReciboFerias& module) {
  if (!EhCloud()) return;
  // Returns the field's own expressions, so successive calls add to them: DIASPREMIO gets its
  // enabling condition in the loop below and its forced value after it.
  const auto of = [&](std::string_view field) -> TnExpressoesField& {
    return module.View(field).expressions;
  };
  const auto forced = [&](std::string_view field, std::string value) -> TnExpressoesField& {
    return of(field).ComExpressaoValue(std::move(value)).ComForcarValor(true);
  };

  of("DATAINICIAL").ComExpressaoValue(ExpressaoVerificaPeriodoAquisitivo(module));
  forced("DATAINICIALFERIAS", R"(EXTERNO("DATENOW",[]))");
  for (const char* field :
       {"PAGAADTO13", "DESCADTO", "DESCONTPARCELA", "DESCPARVALE", "DIASPREMIO", "DIASFERIAS", "DIASABONO"}) {
    of(field).ComExpressaoEnabled(kNormalReceipt);
  }
  forced("DIASPREMIO", R"(IF(IGUAL(TIPORECIBO,1),EXTERNO("PREMIOASSIDUIDADE",)"
                       "[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,DATAINICIAL,DATAFINALFERIAS]),0)");
  // With the workArea flag on, DATAPGTO gets neither a value nor an enabling condition here.
  if (!module.Flags().workArea) {
    forced("DATAPGTO",
           R"(EXTERNO("PEGARPROXIMADATAESCALA",[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,-1]))")
        .ComExpressaoEnabled(kNormalReceipt);
  }
  // CONCESSAOABONO picks the date: 0 gives the vacation's first day, 1 the date that
  // PEGARDATAFINALABONO works out. At 2 the field is disabled.
  forced("DATAABONO", R"(CASE(CONCESSAOABONO,[0,1],[DATAINICIALFERIAS,EXTERNO("PEGARDATAFINALABONO",)"
                      "[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,DATAINICIALFERIAS,DIASFERIAS,false])])")
      .ComExpressaoEnabled("DIFERENTE(CONCESSAOABONO,2)")
      .ComExpressaoComplementar("IGUAL(CONCESSAOABONO,2)");
  // With DIASABONO at 0, or a receipt type other than 1, the value is 2, which in turn disables
  // DATAABONO above. Otherwise a 2 left from before becomes 1, and any other value is decided by
  // CONCESSAODOABONO.
  forced("CONCESSAOABONO",
         "IF(AND([MAIORQUE(DIASABONO,0),IGUAL(TIPORECIBO,1)]),"
         R"(IF(IGUAL(CONCESSAOABONO,2),1,EXTERNOSEMCACHE("CONCESSAODOABONO",[DIASABONO])),2))")
      .ComExpressaoEnabled(
          R"(OR([MAIORQUE(DIASABONO,0),IGUAL(EXTERNOSEMCACHE("CONCESSAODOABONO",[DIASABONO]),1)]))");
  forced("DATARETORNOFERIAS",
         R"(EXTERNO("DATARETORNOFERIAS",)"
         "[CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS,DATAFINALFERIAS,DATAABONO,DIASABONO])")
      .ComExpressaoEnabled("MAIORQUE(DIASFERIAS,0)");
  // DESCONTPARCELA at 0 turns the number into 0; otherwise the expression yields the field's
  // present value, so what was entered stays.
  forced("NUMEROPARCELA", "IF(IGUAL(DESCONTPARCELA,0),0,NUMEROPARCELA)")
      .ComExpressaoEnabled(kDeductsInParts)
      .ComExpressaoAdicional(kDeductsInParts);
  of("COMPETINICIAL")
      .ComExpressaoEnabled("IGUAL(DESCONTPARCELA,1)")
      .ComExpressaoComplementar("IGUAL(DESCONTPARCELA,0)");
}

JsonObject CloudFinalDate(const ReceiptKey& key, double days, double soldDays) {
  return {{"DATAFINALFERIAS", FinalDate(key.start, days, soldDays, ContarDatasDesconsiderarGravadas(key))}};
}

// The right to days in the open period, less those already taken and sold: with a right of 30
// days, 10 taken and 5 sold, 15 are due. Without an open period the result is null, which a caller
// must tell from 0.
Value CloudDaysDue(const ReceiptKey& key, Date leavesUntil) {
  constexpr std::string_view kOpenPeriod =
      "CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND SITPERIODO = :Situation";
  if (!PegarTemRegistro("PERIODOAQUIS", kOpenPeriod, {key.company, key.contract, sit_periodo::kAberto})) {
    return {};
  }
  const LeaveDays leaves = DiasAfastamento(key.company, key.contract, key.periodStart, leavesUntil);
  const double taken = PegarCampoPeriodoAberto(key, "DIASJAPAGOS").AsFloat();
  const double sold = PegarCampoPeriodoAberto(key, "DIASABONO").AsFloat();
  const double twelfths =
      CalcularAvosCloud(key, leaves.militaryService, LoadTwelfthsRule(key, PegarSindicatoRecibo(key)));
  const VacationRight right = DiasDirFerias(key.company, key.contract, leaves.absences, key.periodStart);
  // A period that its leaves have settled has earned nothing (CLT art. 133).
  const bool lost = VacationLostIn(key.company, key.contract, key.periodStart, leavesUntil).has_value();
  return (lost ? 0 : PegarDiasDireitoFerias(right, twelfths)) - taken - sold;
}

// Copies the pending row under the receipt's column names. "totalcount" is set in either case, so
// without a pending row the object holds it alone, at 0.
JsonObject CloudPendingSchedule(const JsonObject& period) {
  const Cursor pending =
      AbrirProgramacaoPendente(period["CODIGOEMPRESA"].AsInteger(), period["CODIGOFUNCCONTR"].AsInteger(),
                               period["DATAINICIAL"].AsDate());
  JsonObject schedule;
  for (std::size_t i = 0; !pending->IsEmpty() && i < pending->FieldCount(); ++i) {
    schedule.Set(ReceiptColumnOf(pending->Field(i).FieldName()), pending->Field(i).GetValue());
  }
  schedule.Set("totalcount", pending->RecordCount());
  return schedule;
}

}  // namespace folha::vacation
