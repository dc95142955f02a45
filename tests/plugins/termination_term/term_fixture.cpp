/*
 * Prepares contract 1's termination in the sample database and offers the steps by which tests
 * reshape it. The constructor stores the termination and a first set of events; Pay,
 * AddOverdueVacation and AddEvent change what it contains, and MakeMutual or Simulate then carry
 * that state to the tables of the other forms. Changes made with Pay after such a step don't reach
 * the moved or copied rows. Form prints the result, and Cells and Totals reduce it to texts that
 * are easy to compare.
 */
#include "tests/plugins/termination_term/term_fixture.h"

#include "platform/data/insert_rows.h"

namespace folha::test {

TermTest::TermTest() {
  // The sample's own vacations are cleared so that a test meets just those it adds. The two
  // periods stored start on 10/01 of 2023 and 2024, the years for which AddOverdueVacation finds a
  // period.
  Sql(R"(
      UPDATE FUNCCONTRATO SET DATAADM = '2023-01-10' WHERE CODIGOFUNCCONTR = 1;
      UPDATE FUNCPESSOA SET NOMEFUNC = 'Ana Lima' WHERE CODIGOFUNCPESSOA = 1;
      DELETE FROM RECIBOFERIAS WHERE CODIGOFUNCCONTR = 1;
      DELETE FROM PERIODOAQUIS WHERE CODIGOFUNCCONTR = 1;
      INSERT INTO PERIODOAQUIS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL)
      VALUES (1, 1, '2023-01-10', '2024-01-09'), (1, 1, '2024-01-10', '2025-01-09');
      INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCAUSA, DATAAVPREVIO, DATARESC, DATAPGTORESC,
                            DIASAVINDEN, DIASTRAB, DIASSALDOSALARIO, AVOSFERIASPROP, AVOS13PROP)
      VALUES (1, 1, 1, '2025-10-20', '2025-10-20', '2025-10-27', 36, 19, 20, 9, 10);)");
  // The net value equals the one earning, so an untouched fixture prints without a notice.
  Pay({{evento::kSaldoSalario, 2000}, {evento::kLiquido, 2000}});
}

void TermTest::Pay(const std::vector<Paid>& events) {
  Sql("DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 1");
  Rows rows;
  for (const Paid& paid : events) rows.push_back({1, 1, paid.event, paid.value, paid.reference});
  InsertRows("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, REFEREVENTO",
             rows);
}

void TermTest::AddOverdueVacation(int year, int event, double value) {
  const Date period(year, 1, 10);
  // A second event for the same year joins the receipt already there instead of failing on it.
  ExecutarSQLDireto(R"(
      INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS,
                                DATAFINALFERIAS, TIPORECIBO)
      VALUES (1, 1, :period, '2025-10-20', '2025-10-20', 3) ON CONFLICT DO NOTHING)",
                    Values{period});
  InsertRows("FERIASEVENTO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, CODIGOEVENTO, VALOREVENTO",
             {{1, 1, period, Date(2025, 10, 20), event, value}});
}

void TermTest::AddEvent(int code, const std::string& name, int type, const Value& homolognet) {
  InsertRows("EVENTO", "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOHOMOLOGNET",
             {{code, name, type, homolognet}});
}

void TermTest::MakeMutual() {
  // The events are copied before they are deleted, and they are deleted before the termination
  // they belong to. Afterwards contract 1 has no ordinary termination left.
  Sql(R"(
      INSERT INTO RESILICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATARESILICAO, DIASTRAB, AVOSFERIASPROP)
      VALUES (1, 1, 2, '2025-10-20', 19, 9);
      INSERT INTO RESILICAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOEVENTO, REFEREVENTO, VALOREVENTO)
      SELECT 1, 1, 2, CODIGOEVENTO, REFEREVENTO, VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 1;
      DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 1;
      DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 1;)");
}

void TermTest::Simulate(Date day) {
  // The originals stay in place, so a test can pay other events and simulate another day; the date
  // of termination tells the copies apart. Columns that aren't named in the calls below stay unset
  // in the copy.
  const auto copy = [&](std::string_view table, std::string_view columns) {
    Sql(Format(R"(
        INSERT INTO %0:sSIMUL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATARESC, DATAPGTORESC, %1:s)
        SELECT 1, 1, DATE '%2:s', DATE '%2:s', %1:s FROM %0:s WHERE CODIGOFUNCCONTR = 1)",
               {table, columns, FormatDateTime("yyyy-mm-dd", day)}));
  };
  copy("RESCISAO", "CODIGOCAUSA, DIASSALDOSALARIO, AVOS13PROP");
  copy("RESCISAOEVENTO", "CODIGOEVENTO, REFEREVENTO, VALOREVENTO");
  copy("RECIBOFERIAS", "DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, DATAFINALFERIAS");
  copy("FERIASEVENTO", "DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO");
}

Printout TermTest::Form(const std::string& report, Texts params) {
  // The defaults go in front so that a caller's parameter of the same name comes later and
  // prevails, as with "pCodigoFuncContr=1,15".
  params.insert(params.begin(), {"pCodigoEmpresa=1", "pCodigoFuncContr=1", "pCopias=1"});
  return Print(report, params);
}

Texts Cells(const Printout& printout, const std::string& report) {
  Texts cells;
  for (const SectionRecord& line : printout.Of(kLine, report)) {
    // A line holds three cells side by side, with the captions in C1 to C3 and their amounts in C4
    // to C6.
    for (const auto& [caption, amount] : {std::pair("C1", "C4"), {"C2", "C5"}, {"C3", "C6"}}) {
      if (!line[caption].empty()) cells.push_back(TrimRight(line[caption]) + "=" + line[amount]);
    }
  }
  return cells;
}

Texts Totals(const Printout& printout, const std::string& report) {
  return printout.Lines(kTotal, {"C6"}, report);
}

}  // namespace folha::test
