/*
 * Builds and opens the cursors that feed a termination form, over one selection of companies and
 * contracts. The constructor turns the table names and parameters into a key, a filter and a
 * complement list; the Open methods insert what they need of these into the SQL templates and bind
 * the values. Rows of many terminations are fetched together, and an index on the key columns lets
 * a caller find those of one. The templates lean on the alias R, to which key columns and filter
 * are attached.
 */
#include "plugins/termination_term/queries.h"

#include "platform/core/text.h"
#include "platform/payroll/codes.h"
#include "platform/report/companies.h"

namespace folha::term {
namespace {

constexpr std::string_view kFieldsSql = R"(
    SELECT CODIGOEVENTOHOMOLOGNET, DESCREVENTOHOMOLOGNET
      FROM EVENTOHOMOLOGNET
     ORDER BY 1)";

// In the next three: 0 the key columns, 1 the table of events, 2 the selection.
constexpr std::string_view kEventsSql = R"(
    SELECT %0:s, R.CODIGOEVENTO, E.CODIGOEVENTOHOMOLOGNET, R.BASEEVENTO, R.REFEREVENTO, R.VALOREVENTO,
           E.VALORCALCULO, E.CODIGOESTRUT, E.DESCREVENTO, E.TIPOEVENTO, E.REFEREVENTO AS EVENTOREFER
      FROM %1:s R
      JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO
     WHERE E.CODIGOEVENTOHOMOLOGNET IS NOT NULL %2:s)";

// TIPO 1 marks an earning, advantage or deduction without a form field, TIPO 2 an informative or
// base event that has one; the numbers must match Misfiling. AND binds tighter than OR, so the
// outer parentheses keep the code and amount conditions applying to both kinds. Events from the
// first total upwards, and amounts of zero or less, are left out.
constexpr std::string_view kMisfiledEventsSql = R"(
    SELECT %0:s, CASE WHEN E.CODIGOEVENTOHOMOLOGNET IS NULL THEN 1 ELSE 2 END AS TIPO,
           R.CODIGOEVENTO, E.DESCREVENTO
      FROM %1:s R
      JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO
     WHERE (E.CODIGOEVENTOHOMOLOGNET IS NULL AND E.TIPOEVENTO IN (:Provento, :Vantagem, :Desconto)
            OR E.CODIGOEVENTOHOMOLOGNET IS NOT NULL
               AND E.TIPOEVENTO IN (:Informativo, :ProventoInformativo, :DescontoInformativo, :Base))
       AND E.CODIGOEVENTO < :pPrimeiroTotal
       AND R.VALOREVENTO > 0 %2:s)";

constexpr std::string_view kNetValuesSql = R"(
    SELECT %0:s, R.VALOREVENTO
      FROM %1:s R
     WHERE R.CODIGOEVENTO = :pLiquido %2:s)";

// 0 the selection, 1 and 2 the complementary numbers of each half.
constexpr std::string_view kNetValuesWithDifferencesSql = R"(
    SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, RE.VALOREVENTO
      FROM RESCISAO R
      JOIN RESCISAOEVENTO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA
                            AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
                            AND RE.COMPLEMENTAR = R.COMPLEMENTAR
     WHERE RE.CODIGOEVENTO = :pLiquido %0:s %1:s
       AND NOT EXISTS (SELECT 1
                         FROM RESCISAO RI
                         JOIN SINDDISSIDIOCALCULOPARCDET SI
                           ON SI.CODIGOEMPRESA = RI.CODIGOEMPRESA
                          AND SI.CODIGOFUNCCONTR = RI.CODIGOFUNCCONTR
                          AND SI.CODIGOSINDDISSIDIOEMP = RI.CODIGOSINDDISSIDIOEMP
                        WHERE SI.CODIGOEMPRESA = R.CODIGOEMPRESA
                          AND SI.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
                          AND SI.COMPLEMENTAR = R.COMPLEMENTAR)
     UNION
    SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, RE.COMPLEMENTAR, R.VALOREVENTO
      FROM PERIODOCALCULO PCAGRUPADOR
      JOIN PERIODOCALCULO PCCOMPLEMENTAR
        ON PCCOMPLEMENTAR.CODIGOEMPRESA = PCAGRUPADOR.CODIGOEMPRESA
       AND PCCOMPLEMENTAR.CODIGOPERCALCULOAGRUPADOR = PCAGRUPADOR.CODIGOPERCALCULO
       AND PCCOMPLEMENTAR.CODIGOTIPOCALC = :pComplementar
      JOIN CALCULOEVENTO R ON R.CODIGOEMPRESA = PCCOMPLEMENTAR.CODIGOEMPRESA
                          AND R.CODIGOPERCALCULO = PCCOMPLEMENTAR.CODIGOPERCALCULO
      JOIN RESCISAO RE ON RE.CODIGOEMPRESA = R.CODIGOEMPRESA AND RE.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
      JOIN SINDDISSIDIOCALCULOPARCDET DISSIDIO
        ON DISSIDIO.CODIGOEMPRESA = RE.CODIGOEMPRESA
       AND DISSIDIO.CODIGOFUNCCONTR = RE.CODIGOFUNCCONTR
       AND DISSIDIO.CODIGOSINDDISSIDIOEMP = RE.CODIGOSINDDISSIDIOEMP
     WHERE R.CODIGOEVENTO = :pLiquido %0:s %2:s)";

// 0 the selection, 1 the precision of a base.
constexpr std::string_view kDifferencesSql = R"(
    SELECT DISSIDIO.CODIGOEMPRESA, DISSIDIO.CODIGOFUNCCONTR, R.COMPLEMENTAR, EV.CODIGOEVENTO, EV.CODIGOESTRUT,
           EV.DESCREVENTO, EV.TIPOEVENTO, EV.VALORCALCULO, EV.REFEREVENTO AS EVENTOREFER,
           CAST(SUM(DISSIDIO.REFEREVENTO) AS NUMERIC(18,2)) AS REFEREVENTO,
           CAST(SUM(DISSIDIO.BASEEVENTO) AS NUMERIC%1:s) AS BASEEVENTO,
           CAST(SUM(DISSIDIO.VALOREVENTO) AS NUMERIC(16,2)) AS VALOREVENTO,
           EV.CODIGOEVENTOHOMOLOGNET, SD.TIPOINSTRUMENTO
      FROM RESCISAO R
      JOIN SINDDISSIDIOEMPRESA SDE ON SDE.CODIGOEMPRESA = R.CODIGOEMPRESA
                                  AND SDE.CODIGOSINDDISSIDIOEMP = R.CODIGOSINDDISSIDIOEMP
      JOIN SINDDISSIDIO SD ON SD.CODIGOSINDDISSIDIO = SDE.CODIGOSINDDISSIDIOEMP
      JOIN SINDDISSIDIOCALCULOPARCDET DISSIDIO
        ON DISSIDIO.CODIGOEMPRESA = R.CODIGOEMPRESA
       AND DISSIDIO.CODIGOSINDDISSIDIOEMP = R.CODIGOSINDDISSIDIOEMP
       AND DISSIDIO.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
      JOIN PERIODOCALCULO PCDIFERENCAS ON PCDIFERENCAS.CODIGOEMPRESA = DISSIDIO.CODIGOEMPRESA
                                      AND PCDIFERENCAS.CODIGOPERCALCULO = DISSIDIO.CODIGOPERCALCULO
      JOIN PERIODOCALCULO PCAGRUPADOR ON PCAGRUPADOR.CODIGOEMPRESA = PCDIFERENCAS.CODIGOEMPRESA
                                     AND PCAGRUPADOR.CODIGOPERCALCULO = PCDIFERENCAS.CODIGOPERCALCULOAGRUPADOR
      JOIN EVENTO EV ON EV.CODIGOEVENTO = DISSIDIO.CODIGOEVENTO
     WHERE EV.CODIGOEVENTO < :EV_INICIAL
       AND DISSIDIO.COMPLEMENTAR IS NULL
       AND PCDIFERENCAS.CODIGOTIPOCALC = :pDiferencas %0:s
     GROUP BY DISSIDIO.CODIGOEMPRESA, DISSIDIO.CODIGOFUNCCONTR, R.COMPLEMENTAR, EV.CODIGOEVENTO,
              EV.CODIGOESTRUT, EV.DESCREVENTO, EV.TIPOEVENTO, EV.VALORCALCULO, EV.REFEREVENTO,
              EV.CODIGOEVENTOHOMOLOGNET, SD.TIPOINSTRUMENTO)";

// 0 the key columns, 1 the table of receipts, 2 the selection.
constexpr std::string_view kOverduePeriodsSql = R"(
    SELECT %0:s, P.DATAINICIAL, P.DATAFINAL, P.DIASSERVMILIT
      FROM %1:s R
      JOIN PERIODOAQUIS P ON P.CODIGOEMPRESA = R.CODIGOEMPRESA
                         AND P.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR
                         AND P.DATAINICIAL = R.DATAINICIAL
     WHERE R.TIPORECIBO = :pTipoRecibo
       AND P.DATAFINAL < R.DATAINICIALFERIAS %2:s)";

// The same, and 3 the table of their events, 4 the bare key columns.
constexpr std::string_view kOverdueEventsSql = R"(
    SELECT %0:s, RF.DATAINICIAL, R.CODIGOEVENTO, E.CODIGOEVENTOHOMOLOGNET, R.BASEEVENTO, R.REFEREVENTO,
           R.VALOREVENTO, E.VALORCALCULO, E.CODIGOESTRUT, E.DESCREVENTO, E.TIPOEVENTO,
           E.REFEREVENTO AS EVENTOREFER
      FROM %3:s R
      JOIN %1:s RF USING (%4:s, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS)
      JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO
     WHERE E.CODIGOEVENTOHOMOLOGNET = :pFeriasVencidas
       AND RF.TIPORECIBO = :pTipoRecibo %2:s)";

// 0 the termination's key columns, 1 the table of typed events, 2 the selection.
constexpr std::string_view kAlimonyMovementSql = R"(
    SELECT DISTINCT %0:s
      FROM %1:s R
      JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO
     WHERE E.CODIGOESTRUT IN (:pEstrut1, :pEstrut2, :pEstrut3, :pEstrut4) %2:s)";

// 0 the selection.
constexpr std::string_view kPremiumsSql = R"(
    SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.PERCINSALUB, R.PERCPERICUL
      FROM FUNCADICIONAL R
     WHERE R.DATAINICIAL = (SELECT MAX(FAS.DATAINICIAL)
                              FROM FUNCADICIONAL FAS
                             WHERE FAS.CODIGOEMPRESA = R.CODIGOEMPRESA
                               AND FAS.CODIGOFUNCCONTR = R.CODIGOFUNCCONTR) %0:s)";

// Puts the alias before each column: "CodigoEmpresa;CodigoFuncContr" becomes "R.CodigoEmpresa,
// R.CodigoFuncContr". The first "R." is added separately because the replacement acts only at the
// separators.
std::string SelectList(std::string_view key) { return "R." + ReplaceAll(key, ";", ", R."); }

Cursor OpenIndexed(const SqlFragment& sql, const Values& values, std::string_view index) {
  Cursor cursor = ExecutarSQL(sql, values);
  cursor->SetIndexFieldNames(index);
  return cursor;
}

// The statements place this straight after a condition, so the fragment has to bring its own AND.
// It also fixes the alias: R must be a table with company and contract columns in every statement
// that takes it.
SqlFragment SelectionFilter(const TnpqPowerParam& params) {
  return FilterInterval("R.CODIGOEMPRESA", SelectedCompanies(params)) +
         FilterInterval("R.CODIGOFUNCCONTR", params.GetValues("pCodigoFuncContr"));
}

}  // namespace

// Keeps a reference to the tables, which must outlive this object, while key, filter and
// complement list are computed once here. A contract key "A;B" with sequence "Seq" gives
// "A;B;Seq".
TermQueries::TermQueries(const TermTables& tables, const TnpqPowerParam& params)
    : tables_(tables),
      terminationKey_(Format("%s;%s", {tables.contractKey, tables.sequence})),
      selection_(SelectionFilter(params)),
      complements_(params.GetValues("pComplementarCheck")) {}

Cursor TermQueries::OpenFields() { return ExecutarSQL(kFieldsSql); }

Cursor TermQueries::OpenEvents() const {
  return OpenIndexed(FormatSql(kEventsSql, {SelectList(terminationKey_), tables_.events, selection_}), {},
                     terminationKey_ + ";ValorCalculo;CodigoEvento");
}

Cursor TermQueries::OpenMisfiledEvents() const {
  namespace type = tipo_evento;
  // The order is that in which the statement names its parameters; a type added to the SQL needs
  // its value at the same place here.
  const Values values{type::kProvento,
                      type::kVantagem,
                      type::kDesconto,
                      type::kInformativo,
                      type::kProventoInformativo,
                      type::kDescontoInformativo,
                      type::kBase,
                      evento::kPrimeiroTotal};
  return OpenIndexed(FormatSql(kMisfiledEventsSql, {SelectList(terminationKey_), tables_.events, selection_}),
                     values, terminationKey_ + ";Tipo;CodigoEvento");
}

Cursor TermQueries::OpenNetValues() const {
  return OpenIndexed(FormatSql(kNetValuesSql, {SelectList(terminationKey_), tables_.events, selection_}),
                     {evento::kLiquido}, terminationKey_);
}

// The first half reads the termination's own net, leaving out a termination with difference rows
// under its complement number. The second reads the net of complementary payrolls, for
// terminations tied to an agreement with difference rows. Joining those detail rows repeats a net
// once per row; UNION, unlike UNION ALL, folds equal rows into one, so five detail rows still
// yield one net.
Cursor TermQueries::OpenNetValuesWithDifferences() const {
  // The complement filter differs by half because R is the termination in the first but the
  // payroll event in the second, where the termination is RE.
  const SqlFragment sql =
      FormatSql(kNetValuesWithDifferencesSql, {selection_, FilterInterval("R.COMPLEMENTAR", complements_),
                                               FilterInterval("RE.COMPLEMENTAR", complements_)});
  return OpenIndexed(sql, {evento::kLiquido, tipo_calculo::kComplementar}, terminationKey_);
}

// Amounts are summed per event over the agreement's calculation periods: 100.00 and 50.00 of one
// event become a single row of 150.00. EV_INICIAL is bound to the first total's code and serves as
// an exclusive upper limit, so the totals stay out.
Cursor TermQueries::AbrirDissidio() const {
  return OpenIndexed(MontarSQLDissidio(), {evento::kPrimeiroTotal, tipo_calculo::kDiferencaDissidio},
                     terminationKey_ + ";CodigoEvento");
}

SqlFragment TermQueries::MontarSQLDissidio() const {
  // Both precisions keep nine decimals; (27,9) leaves 18 digits before the point and (18,9) leaves
  // nine.
  return FormatSql(kDifferencesSql,
                   {selection_, PegarTipoCon() == DatabaseType::PostgreSql ? "(27,9)" : "(18,9)"});
}

Cursor TermQueries::OpenOverduePeriods() const {
  const std::string_view key = tables_.contractKey;
  // Goes by contract, without the sequence. A period counts when it ended before the vacation
  // starts; one that ends on the starting day does not.
  return OpenIndexed(FormatSql(kOverduePeriodsSql, {SelectList(key), tables_.receipts, selection_}),
                     {tipo_recibo::kRescisao}, Format("%s;DataInicial", {key}));
}

Cursor TermQueries::OpenOverdueEvents() const {
  const std::string_view key = tables_.contractKey;
  // The bare key list goes into USING, which takes column names without an alias. The statement
  // does not test whether the period is overdue; the index it shares with OpenOverduePeriods lets
  // its rows be matched to the periods found there.
  const SqlFragment sql = FormatSql(kOverdueEventsSql, {SelectList(key), tables_.receipts, selection_,
                                                        tables_.receiptEvents, ReplaceAll(key, ";", ", ")});
  // Events store their field as the field number plus kBaseHomolognet, so the form's number is
  // shifted before the comparison.
  return OpenIndexed(sql, {kBaseHomolognet + campo_trct::kFeriasVencidas, tipo_recibo::kRescisao},
                     Format("%s;DataInicial;CodigoEvento", {key}));
}

// DISTINCT gives one row per termination however many alimony events were typed; the row's
// presence is the answer, as no amount is selected. The key is spelled out because
// tables_.contractKey may carry columns of the simulated tables, such as their dates.
Cursor TermQueries::OpenTypedAlimony() const {
  // The movement is typed into the real tables, also for a simulated termination.
  const std::string key = Format("CodigoEmpresa;CodigoFuncContr;%s", {tables_.sequence});
  // The statement has four placeholders for these, so kPensaoNoTermo must hold exactly four codes.
  const Values structures(estrut::kPensaoNoTermo.begin(), estrut::kPensaoNoTermo.end());
  return OpenIndexed(FormatSql(kAlimonyMovementSql, {SelectList(key), tables_.movement, selection_}),
                     structures, key);
}

Cursor TermQueries::OpenPremiums() const {
  // The percentages belong to the contract, not to one termination, so the index leaves out the
  // sequence.
  return OpenIndexed(FormatSql(kPremiumsSql, {selection_}), {}, "CodigoEmpresa;CodigoFuncContr");
}

}  // namespace folha::term
