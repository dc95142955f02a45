/*
 * Writes a text file for checking the month's INSS and FGTS bases: the request as it was made,
 * then a table with a line for each employee and a total. GenSefip queries the bases first,
 * because the result decides between writing the file and sending a notice. OpenBases turns the
 * request into filters and bound dates; RequestText and BasesText build the two sections, and Line
 * gives heading, rows and total the same columns.
 */
#include "platform/payroll/sefip_generator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/core/number.h"
#include "platform/core/report_channel.h"
#include "platform/core/text.h"
#include "platform/data/sql.h"
#include "platform/payroll/codes.h"

namespace folha {
namespace {

// A month's payroll holds its share of the vacations; a termination, also a mutual one, and the 13th salary
// that a vacation advances are stored apart.
// Who and where each employee is (W) is found apart from the bases (B), the latest transfer by the contract
// of the transfer itself: found through the bases, it let the server pair every base with every
// establishment of its company before it looked at the transfers.
// %0:s filters the employees, %1:s the service taker; %2:s lists the INSS events, %3:s the FGTS events; %4:s
// filters the employees' transfers and places.
constexpr std::string_view kBasesSql = R"(
    SELECT B.CODIGOEMPRESA, W.CODIGOESTAB, B.CODIGOFUNCCONTR, W.NOMEFUNC, W.PISFUNC, W.CODIGOFPAS,
           B.BASEINSS, B.VALORINSS, B.BASEFGTS, B.VALORFGTS
      FROM (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, SUM(BASEINSS) BASEINSS, SUM(VALORINSS) VALORINSS,
                   SUM(BASEFGTS) BASEFGTS, SUM(VALORFGTS) VALORFGTS
              FROM (SELECT C.CODIGOEMPRESA, C.CODIGOFUNCCONTR, C.CODIGOOUTEMP, C.BASEINSS, C.VALORINSS,
                           C.BASEFGTS, C.VALORFGTSNORM + C.VALORFGTS13 VALORFGTS
                      FROM PERIODOCALCULO P
                     CROSS JOIN IMPOSTOCALCULO C
                     WHERE C.CODIGOEMPRESA = P.CODIGOEMPRESA AND C.CODIGOPERCALCULO = P.CODIGOPERCALCULO
                       AND C.COMPROCESSO = '1' AND P.COMPET BETWEEN :First AND :Last %0:s
                    UNION ALL
                    SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, 0,
                           CASE WHEN CODIGOEVENTO IN (%2:s) THEN BASEEVENTO ELSE 0 END,
                           CASE WHEN CODIGOEVENTO IN (%2:s) THEN VALOREVENTO ELSE 0 END,
                           CASE WHEN CODIGOEVENTO IN (%3:s) THEN BASEEVENTO ELSE 0 END,
                           CASE WHEN CODIGOEVENTO IN (%3:s) THEN VALOREVENTO ELSE 0 END
                      FROM (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, VALOREVENTO
                              FROM RESCISAO C
                              JOIN RESCISAOEVENTO E USING (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR)
                             WHERE C.DATARESC BETWEEN :First AND :Last %0:s
                            UNION ALL
                            SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, VALOREVENTO
                              FROM RESILICAO C
                              JOIN RESILICAOEVENTO E USING (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ)
                             WHERE C.DATARESILICAO BETWEEN :First AND :Last %0:s
                            UNION ALL
                            SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, VALOREVENTO
                              FROM RECIBOFERIAS C
                              JOIN FERIASEVENTO E USING (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL,
                                                         DATAINICIALFERIAS, SEQRECIBOFERIAS)
                             WHERE C.DATAPGTO BETWEEN :First AND :Last AND CODIGOEVENTO IN (%3:s) %0:s) A) T
             WHERE 1 = 1 %1:s
             GROUP BY CODIGOEMPRESA, CODIGOFUNCCONTR) B
      JOIN (SELECT L.CODIGOEMPRESA, L.CODIGOESTAB, L.CODIGOFUNCCONTR, F.NOMEFUNC, F.PISFUNC, G.CODIGOFPAS
              FROM FUNCLOCAL L
              JOIN FUNCIONARIO F ON F.CODIGOEMPRESA = L.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR
              JOIN ESTAB S ON S.CODIGOEMPRESA = L.CODIGOEMPRESA AND S.CODIGOESTAB = L.CODIGOESTAB
              LEFT JOIN GPS G ON G.CODIGOEMPRESA = S.CODIGOEMPRESA AND G.CODIGOTABGPS = S.CODIGOTABGPS
                   AND G.DATAINICIAL = (SELECT MAX(H.DATAINICIAL) FROM GPS H
                                         WHERE H.CODIGOEMPRESA = S.CODIGOEMPRESA AND H.CODIGOTABGPS = S.CODIGOTABGPS
                                           AND H.DATAINICIAL <= :Competence)
             WHERE L.DATATRANSF = (SELECT MAX(H.DATATRANSF) FROM FUNCLOCAL H
                                    WHERE H.CODIGOEMPRESA = L.CODIGOEMPRESA AND H.CODIGOFUNCCONTR = L.CODIGOFUNCCONTR
                                      AND H.DATATRANSF <= :Last) %4:s) W
        ON W.CODIGOEMPRESA = B.CODIGOEMPRESA AND W.CODIGOFUNCCONTR = B.CODIGOFUNCCONTR
     ORDER BY 1, 2, 3)";

// These column names are in the order of the amount headings in BasesText. Rows and totals are
// both indexed by this list, so a change of order here needs the same change there, and a new
// amount also needs a column in the query.
constexpr std::array<std::string_view, 4> kAmounts{"BASEINSS", "VALORINSS", "BASEFGTS", "VALORFGTS"};

// A code of 0 stands for no filter and adds nothing to the query. Any other code is bound as a
// parameter, while the column name goes into the text itself, so it must come from the program and
// not from the request.
SqlFragment CodeFilter(std::string_view column, int code) {
  if (code == 0) return {};
  return SqlFragment(Format(" AND %s = ?", {column}), {code});
}

// Adds up, for each employee, the amounts of payrolls, terminations and vacation receipts, and
// joins them to the place where the employee was on the last day of the period. That join is an
// inner one: an employee with no transfer up to that day is left out, amounts and all.
Cursor OpenBases(const SefipRequest& request) {
  // A period end that is not given falls back to the competence. With both left at zero and a
  // competence in March, the bounds are 1 and 31 March.
  const auto month = [&](Date given) { return given.IsZero() ? request.competence : given; };
  // The filter takes the table's alias because the same choice is applied twice: to C, the alias
  // that all four sources of amounts share, and to L, the transfers. A new source of amounts has
  // to use the alias C as well.
  const auto employees = [&](std::string_view table) {
    return FilterInterval(std::string(table) + ".CODIGOEMPRESA",
                          EmpresasGrupoCalculo(request.processingGroup, request.companies)) +
           FilterInterval(std::string(table) + ".CODIGOFUNCCONTR", request.contracts);
  };
  // The employees' filter is written for the transfers too, so that the server reads only theirs.
  const SqlFragment places = employees("L") + FilterInterval("L.CODIGOESTAB", request.establishments) +
                             FilterTextInterval("L.CLASSIFORGAN", request.units) +
                             CodeFilter("G.CODIGOFPAS", request.fpas);
  // The fragments go in by position, %0 to %4, so their order must follow the query. The rows of
  // terminations and vacation receipts carry 0 as their service taker, so a request for taker 7
  // keeps only payroll rows. The FPAS comes from a left join: an establishment without a GPS row
  // stays in with a blank FPAS, but drops out once the request names one.
  const SqlFragment sql = FormatSql(
      kBasesSql, {employees("C"), CodeFilter("CODIGOOUTEMP", request.serviceTaker),
                  Format("%d, %d, %d", {evento::kInss, evento::kInssRetidoFerias, evento::kInss13}),
                  Format("%d, %d, %d", {evento::kFgts, evento::kFgts13, evento::kFgtsAviso}), places});
  // Last has two uses, the end of the period and the day by which a transfer counts. The GPS row
  // is chosen by the competence instead, so in a request over several months the FPAS is the one
  // in force at the competence, not at the end of the period.
  return ExecutarSQL(sql, TParams{{"First", month(request.firstCompetence).FirstOfMonth()},
                                  {"Last", month(request.lastCompetence).LastOfMonth()},
                                  {"Competence", request.competence}});
}

// Lists the request as numbered lines, one for each value, including those that the query makes no
// use of, such as the layout and the lawsuit.
std::string RequestText(const SefipRequest& request) {
  const auto date = [](Date day) { return day.IsZero() ? "" : DateToStr(day); };
  const auto flag = [](bool on) { return on ? "Sim" : "Não"; };
  // A line's number is its position in this list, so an entry put in the middle renumbers all that
  // follow it.
  const std::pair<std::string_view, Value> values[] = {
      {"Empresas", request.companies},
      {"Filiais", request.establishments},
      {"Tomador", request.serviceTaker},
      {"Contratos", request.contracts},
      {"Terceiros", request.thirdParties},
      {"Organograma", request.units},
      {"Leiaute", request.layout},
      {"Indicador do FGTS", request.fgtsIndicator},
      {"Indicador da Previdência", request.socialSecurityIndicator},
      {"Tipo de arquivo", request.fileType},
      {"Código de recolhimento", request.taxCode},
      {"Variação", request.taxVariation},
      {"Tipo de GPS", request.gpsType},
      {"Em atraso", flag(request.late)},
      {"Recolhimento do FGTS", date(request.fgtsPayment)},
      {"Recolhimento da Previdência", date(request.socialSecurityPayment)},
      {"Data do índice", date(request.indexDate)},
      {"Competência", date(request.competence)},
      {"Grupo de processamento", request.processingGroup},
      {"Separado por FPAS", flag(request.separatedByFpas)},
      {"FPAS", request.fpas},
      {"Origem", request.origin},
      {"Centralização", request.centralisation},
      {"Relatório", request.reportHandle},
      {"Modalidade", request.modality},
      {"Processo", request.lawsuit},
      {"Ano do processo", request.lawsuitYear},
      {"Vara", request.court},
      {"Característica", request.lawsuitKind},
      {"Controle de baixas", request.completionControl},
      {"Período agrupador", request.groupingPeriod},
      {"Competência inicial", date(request.firstCompetence)},
      {"Competência final", date(request.lastCompetence)},
      {"Vias", request.copies},
      {"Definitivo", flag(request.final)},
  };
  std::string text;
  for (int position = 1; const auto& [name, value] : values) {
    // Trimming drops the space after the colon when a value is blank: a zero payment date gives
    // "15 Recolhimento do FGTS:" and nothing after it.
    text += TrimRight(Format("%s %s: %s", {FormatFloat("00", position++), name, value})) + "\n";
  }
  return text;
}

// Lays out one line of the table. The texts are cut or filled to their widths and followed by a
// space; the amounts are aligned to the right. The two arrays have fixed sizes, so a caller with a
// column too few still compiles and leaves the last one blank.
std::string Line(const std::array<std::string, 6>& who,
                 const std::array<std::string, kAmounts.size()>& amounts) {
  constexpr std::array<std::size_t, 6> kWidths{7, 6, 8, 44, 14, 4};
  constexpr std::size_t kAmountWidth = 15;
  // A name longer than its column is cut, so that the amounts of every line stand one under another.
  // It is measured composed, as it is seen: an accent that an import brought apart takes no column.
  std::string line;
  for (std::size_t column = 0; column < who.size(); ++column) {
    line +=
        PreencherDireita(Substring(Composed(who[column]), 0, kWidths[column]), kWidths[column], ' ') + " ";
  }
  for (const std::string& amount : amounts) line += " " + PreencherEsquerda(amount, kAmountWidth, ' ');
  return line + "\n";
}

std::string BasesText(TnClientDataSet& bases) {
  // The heading goes through Line like the rows do, which keeps it aligned when a width changes.
  std::string text = Line({"Empresa", "Filial", "Contrato", "Nome", "PIS", "FPAS"},
                          {"Base INSS", "INSS", "Base FGTS", "FGTS"});
  std::array<double, kAmounts.size()> totals{};
  std::array<std::string, kAmounts.size()> amounts;
  for (const auto& row : bases) {
    std::array<std::string, 6> who;
    // The first six columns are read by position, so the query's SELECT list must keep starting
    // with company, establishment, contract, name, PIS and FPAS. The amounts below are read by
    // name.
    for (std::size_t column = 0; column < who.size(); ++column) who[column] = row.Field(column).AsString();
    for (std::size_t column = 0; column < kAmounts.size(); ++column) {
      // Each amount is rounded before it is added, so that the total is the sum of the lines as
      // printed. Two amounts of 10.004 show as 10.00 and total 20.00; added unrounded, they would
      // make 20.008 and show as 20.01.
      const double amount = RoundValor(row[kAmounts[column]].AsFloat());
      // The running total is rounded again at each step, which keeps small binary errors from
      // piling up over many rows.
      totals[column] = RoundValor(totals[column] + amount);
      amounts[column] = FormatMoney(amount);
    }
    text += Line(who, amounts);
  }
  // The array of the last row is reused for the totals, which is possible because Line has already
  // copied that row into the text. With no rows, the totals are still the zeros they began with.
  std::ranges::transform(totals, amounts.begin(), FormatMoney);
  return text + Line({"Total", "", "", Format("%d empregado(s)", {bases.RecordCount()})}, amounts);
}

// For March 2024 and FPAS 515 the name is "SEFIP_2024-03_FPAS515.txt", or "SEFIP_2024-03.txt" when
// the request is not separated by FPAS. Companies and establishments take no part in it, so
// requests that differ only in those get the same name.
std::string FileName(const SefipRequest& request) {
  const std::string fpas = request.separatedByFpas ? Format("_FPAS%d", {request.fpas}) : "";
  return Format("SEFIP_%s%s.txt", {FormatDateTime("yyyy-mm", request.competence), fpas});
}

}  // namespace

// The file is written in two cases: there are employees and the type is an ordinary one, or there
// are none and the type declares no movement. Each of the other two combinations ends in a notice
// that names the file that was not generated.
void TpylOSefip::GenSefip(const SefipRequest& request) const {
  ReportChannel& report = ReportChannel::FromHandle(request.reportHandle);
  const Cursor bases = OpenBases(request);
  // A declaration of no one is not what was asked for, unless the file says that there was no one: whoever
  // chose the employees is told instead.
  const std::string competence = FormatDateTime("mm/yyyy", request.competence);
  if (bases->IsEmpty() && request.fileType != kSefipSemMovimento) {
    return report.MsgMensagem(
        MessageType::Notice,
        Format("Nenhum empregado a declarar na competência %s: o arquivo %s não foi gerado.",
               {competence, FileName(request)}));
  }
  // Nor is a declaration of no movement one that lists whom it declares: it would say two things at once.
  if (!bases->IsEmpty() && request.fileType == kSefipSemMovimento) {
    return report.MsgMensagem(
        MessageType::Notice,
        Format("A competência %s tem %d empregado(s) a declarar, e um arquivo \"Sem movimento\" declara que "
               "não há nenhum: o arquivo %s não foi gerado.",
               {competence, bases->RecordCount(), FileName(request)}));
  }
  // For a declaration of no movement the table is just its heading and a total line of zeros with
  // "0 empregado(s)".
  report.WriteFile(FileName(request),
                   "SEFIP: arquivo para conferência, que não pode ser transmitido\n\nPEDIDO\n" +
                       RequestText(request) + "\nBASES DE CONTRIBUIÇÃO\n" + BasesText(*bases));
}

}  // namespace folha
