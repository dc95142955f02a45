/*
 * Runs the SEFIP report and checks the text files it writes: the request as it was passed on, the
 * bases and amounts of INSS and FGTS, the file names and the division by FPAS. The constructor
 * prepares validity dates and a grouping period that most tests lean on, and each test adds its
 * own rows before printing. PrintExample returns the files by name, and the tests search their
 * text with patterns. The last tests cover the form's dependent fields and the requests that must
 * leave no file behind.
 */
#include <set>

#include "platform/core/number.h"
#include "tests/support/host_fixture.h"
#include "tests/support/program.h"

namespace folha::test {
namespace {

using host::ExitCode;
using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Key;
using ::testing::Not;

/// Company 1 has FPAS 515 and company 2 has 507; contract 1 earns 3.000,00, and 10 is of company 2.
class SefipTest : public HostTest {
 protected:
  SefipTest() {
    // Company 1 has three FPAS codes with different starting dates. In September 2025 the one in
    // force is 515, since 566 has been replaced and 574 starts only in October. Period 77 is an
    // August payroll that groups the months from May to July. The short names Um and Dez make an
    // employee easy to find in a file.
    Sql(R"(DELETE FROM GPS;
           INSERT INTO GPS VALUES (1, 1, '2020-01-01', 566), (1, 1, '2025-01-01', 515), (1, 1, '2025-10-01', 574),
                                  (2, 1, '2020-01-01', 507);
           INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO)
           VALUES (1, 77, 9, '2025-08-01', '2025-08-01', '2025-08-31', '2025-09-05');
           INSERT INTO PERIODOCALCULOOUTINF VALUES (1, 77, '2025-05-01', '2025-07-01');
           UPDATE FUNCPESSOA SET NOMEFUNC = 'Um' WHERE CODIGOFUNCPESSOA = 1;
           UPDATE FUNCPESSOA SET NOMEFUNC = 'Dez' WHERE CODIGOFUNCPESSOA = 10)");
  }

  /// The values of the request that a file shows, in order.
  static Texts RequestIn(const std::string& file) {
    Texts values;
    for (const std::string& line : Split(file, '\n')) {
      // Accepts only the number that is due next: with three values read, a line must start with
      // "04 ". Other lines that contain a colon are passed over. A blank value is kept as empty
      // text, so the ones after it do not move up.
      if (line.starts_with(FormatFloat("00", static_cast<double>(values.size() + 1)) + " ") &&
          line.find(':') != std::string::npos) {
        values.push_back(Trim(line.substr(line.find(':') + 1)));
      }
    }
    return values;
  }
};

TEST_F(SefipTest, TheGeneratorGetsItsThirtyFiveValuesInOrder) {
  // Someone whom the request selects, or no file would be written.
  Sql(R"(INSERT INTO GRUPOPROCEMPRESA VALUES (8, 1);
         INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOOUTEMP, BASEINSS)
         VALUES (1, 5, 202506, 4, 1000))");
  // The calculation 202506 inserted above lies within May to July, the months that period 77
  // groups. Contract 5, taker 4 and group 8 match the other filters.
  const Printout out = PrintExample(
      "SefipReport", {"pCodigoEstab=1-3", "pCodigoOutEmp=4", "pCodigoFuncContr=5,6", "pCodigoTerc=7",
                      "pTipoArqCombo=5", "pCodigoImposto=650", "pTipoGPSCombo=2", "pModalidadeArquivo=9",
                      "pCodigoGrupoProc=8", "pCodigoPerCalculoAgrupador=77", "pSepOrgan=1", "pSepFPAS=515"});

  // The month in the name is the competence of period 77 and not the last of the grouped months.
  ASSERT_THAT(out.files, ElementsAre(Key("SEFIP_2025-08_FPAS515.txt"))) << out.Said();
  // Two of the values are handles, of which only the form is checked: a positive whole number.
  const auto handle = ::testing::MatchesRegex("[1-9][0-9]*");
  // The competence 01/08/2025 and the months 01/05/2025 and 01/07/2025 are not typed in the
  // request. They come from the rows of period 77.
  EXPECT_THAT(RequestIn(out.files.begin()->second),
              ElementsAre("1", "1-3", "4", "5,6", "7", "", "600", "0", "0", "5", "650", "1", "2", "Não", "",
                          "", "", "01/08/2025", "8", "Sim", "515", "1", "0", handle, "9", "", "0", "0", "0",
                          handle, "77", "01/05/2025", "01/07/2025", "1", "Sim"));
}

TEST_F(SefipTest, TheBasesAreThoseOfTheCompetenceOrOfTheGroupedMonths) {
  // INSS: 1.518,00 x 7,5% + 1.275,88 x 9% + 206,12 x 12% = 253,41. FGTS: 8%.
  EXPECT_THAT(PrintExample("SefipReport", {"pCodigoFuncContr=1"}).files.at("SEFIP_2025-09.txt"),
              ContainsRegex("Total +1 empregado.s. +3.000,00 +253,41 +3.000,00 +240,00"));
  // Three grouped months of 3.000,00 give 3 x 253,41 = 760,23 of INSS and 3 x 240,00 = 720,00 of
  // FGTS. The INSS is worked out month by month; the brackets applied to 9.000,00 at once would
  // give another amount.
  EXPECT_THAT(PrintExample("SefipReport", {"pCodigoFuncContr=1", "pTipoArqCombo=5", "pCodigoImposto=660",
                                           "pCodigoPerCalculoAgrupador=77"})
                  .files.at("SEFIP_2025-08.txt"),
              ContainsRegex("Um .* 9.000,00 +760,23 +9.000,00 +720,00"));
  // Without a grouping period the months run from pCompetIni to the competence, here August and
  // September: 2 x 253,41 = 506,82.
  EXPECT_THAT(PrintExample("SefipReport", {"pCodigoFuncContr=1", "pTipoArqCombo=5", "pCodigoImposto=660",
                                           "pCompetIni=01/08/2025"})
                  .files.at("SEFIP_2025-09.txt"),
              ContainsRegex("Um .* 6.000,00 +506,82 +6.000,00 +480,00"));
}

TEST_F(SefipTest, ALongNameKeepsTheAmountsInTheirColumns) {
  Sql("UPDATE FUNCPESSOA SET NOMEFUNC = 'Maria da Conceição ' || NOMEFUNC || ' de Albuquerque e Vasconcellos "
      "Guimarães'");

  const std::string file =
      PrintExample("SefipReport", {"pCodigoFuncContr=1-3"}).files.at("SEFIP_2025-09.txt");

  const std::string bases = file.substr(file.find("BASES"));
  std::set<std::size_t> widths;
  for (const std::string& line : Split(bases, '\n')) {
    // Only lines with a comma are measured, as these carry amounts. A single width for all of them
    // means that neither the long names nor their accents moved a column.
    if (line.find(',') != std::string::npos) widths.insert(Length(line));
  }
  EXPECT_EQ(widths.size(), 1u) << bases;
  // The name is cut after 44 characters, within the last surname, and a space still parts it from
  // the next column.
  EXPECT_THAT(bases, HasSubstr(" Maria da Conceição Um de Albuquerque e Vasco 142."));
}

TEST_F(SefipTest, ATerminationAddsItsBasesWhetherMutualOrNot) {
  // INSS takes events 900 and 902: 1000 + 200 + 400 = 1.600,00 of base and 75 + 15 + 30 = 120,00.
  // FGTS takes 950 and 952: 1000 + 500 = 1.500,00 and 80 + 40 = 120,00. Event 910 has a base and
  // an amount too, but belongs in neither total. Contract 17 loses its earlier events first, so
  // that only the rows given here count.
  Sql(R"(INSERT INTO RESILICAO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATARESILICAO) VALUES (1, 1, '2025-10-10');
         INSERT INTO RESILICAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, VALOREVENTO)
         VALUES (1, 1, 900, 1000, 75), (1, 1, 902, 200, 15), (1, 1, 950, 1000, 80), (1, 1, 910, 1000, 9);
         UPDATE RESCISAO SET DATARESC = '2025-10-20' WHERE CODIGOFUNCCONTR = 17;
         DELETE FROM RESCISAOEVENTO WHERE CODIGOFUNCCONTR = 17;
         INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, VALOREVENTO)
         VALUES (1, 17, 1, 900, 400, 30), (1, 17, 1, 952, 500, 40))");

  EXPECT_THAT(PrintExample("SefipReport", {"pCompet=01/10/2025"}).files.at("SEFIP_2025-10.txt"),
              ContainsRegex("Total +2 empregado.s. +1.600,00 +120,00 +1.500,00 +120,00"));
}

TEST_F(SefipTest, WhatAVacationWithheldOrAdvancedIsDeclaredOnce) {
  // The cases build on each other and must stay in this order: the second adds its rows to those
  // of the first. In the first, the INSS is 25 withheld in the termination plus 50 from event 551.
  // The second adds 1.500,00 and 120,00 to FGTS, while the 4.000,00 and 373,41 of event 901 are
  // left to November, the month of the vacation.
  const struct {
    const char* name;
    const char* rows;
    const char* totals;
  } cases[] = {
      {"a termination with INSS that a vacation withheld",
       R"(INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCAUSA, DATARESC, DATAPGTORESC)
          VALUES (1, 1, 1, '2025-10-20', '2025-10-30');
          INSERT INTO RESCISAOEVENTO VALUES (1, 1, 1, 900, 1000, 0, 25, 1), (1, 1, 1, 551, 0, 0, 50, 1))",
       "1.000,00 +75,00 +0,00 +0,00"},
      {"and a vacation's advance of the 13th salary, but not the INSS that its month declares",
       R"(INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, DATAFINALFERIAS, DATAPGTO)
          VALUES (1, 1, '2024-03-01', '2025-11-03', '2025-12-02', '2025-10-31');
          INSERT INTO FERIASEVENTO VALUES (1, 1, '2024-03-01', '2025-11-03', 1, 951, 1500, 0, 120, 1),
                                          (1, 1, '2024-03-01', '2025-11-03', 1, 901, 4000, 0, 373.41, 1))",
       "1.000,00 +75,00 +1.500,00 +120,00"},
  };
  for (const auto& [name, rows, totals] : cases) {
    Sql(rows);
    EXPECT_THAT(PrintExample("SefipReport", {"pCodigoFuncContr=1", "pCompet=01/10/2025"})
                    .files.at("SEFIP_2025-10.txt"),
                ContainsRegex(std::string("Um .* ") + totals))
        << name;
  }
}

TEST_F(SefipTest, EachFpasInForceGetsAFileWithItsOwnEmployees) {
  const Printout both = PrintExample("SefipReport", {"pCodigoEmpresa=1-2", "pSepOrgan=1"});

  ASSERT_THAT(both.files, ElementsAre(Key("SEFIP_2025-09_FPAS507.txt"), Key("SEFIP_2025-09_FPAS515.txt")));
  // The files are ordered by name, so the first is that of FPAS 507 with company 2's employees and
  // the last is that of 515.
  EXPECT_THAT(both.files.begin()->second, AllOf(HasSubstr(" Dez "), Not(HasSubstr(" Um "))));
  EXPECT_THAT(both.files.rbegin()->second, AllOf(HasSubstr(" Um "), Not(HasSubstr(" Dez "))));
  EXPECT_THAT(PrintExample("SefipReport", {"pCodigoEmpresa=2", "pSepOrgan=1"}).files,
              ElementsAre(Key("SEFIP_2025-09_FPAS507.txt")));
  // Company 3 has no FPAS row, and so no file is written for it.
  EXPECT_THAT(PrintExample("SefipReport", {"pCodigoEmpresa=3", "pSepOrgan=1"}).files, ElementsAre());
}

TEST_F(SefipTest, TheFormKeepsFileTypeTaxCodeAndGroupingTogether) {
  const auto module = OpenForm("SefipReport");
  TnpqPowerParam& form = module->GetParams();
  // Types one value and sums up the three fields that react to it. The form is not reset between
  // calls, so each expectation below depends on the ones before it.
  const auto after = [&](const char* name, const char* text) {
    TypeParam(form, name, text);
    return Format("code %s, %s %s",
                  {form.GetValues("pCodigoImposto"), form.Param("pCompetIni").Enabled() ? "on" : "off",
                   form.GetValues("pCompetIni")});
  };

  // Choosing a file type clears the tax code. The first month opens for type 5 and closes again
  // for type 4.
  EXPECT_EQ(after("pTipoArqCombo", "5"), "code , on ");
  EXPECT_EQ(after("pCodigoImposto", "660"), "code 660, on ");
  EXPECT_EQ(after("pCodigoPerCalculoAgrupador", "0"), "code 660, on ");
  // Period 77 fills in the first of its grouped months, whereas 0 fills in nothing. Code 115 then
  // closes the field and empties it, and it is still empty when 650 opens it again.
  EXPECT_EQ(after("pCodigoPerCalculoAgrupador", "77"), "code 660, on 01/05/2025");
  EXPECT_EQ(after("pCodigoImposto", "115"), "code 115, off ");
  EXPECT_EQ(after("pCodigoImposto", "650"), "code 650, on ");
  EXPECT_EQ(after("pTipoArqCombo", "4"), "code , off ");
}

TEST_F(SefipTest, ABadRequestIsRefusedAndWritesNothing) {
  // Each text replaces one parameter of a request that is otherwise valid. The last is refused for
  // lack of a partner: the same FPAS is accepted above together with pSepOrgan=1.
  for (const std::string bad : {"pCompet=", "pCompet=31/02/2025", "pCodigoEmpresa=1) or (1=1",
                                "pCodigoImposto=561", "pVariacaoImposto=7", "pSepFPAS=515"}) {
    host::PrintRequest request = ExampleRequest("SefipReport", {bad});
    request.out = folder / "sefip";
    const Printout out = Print(request);
    EXPECT_EQ(out.exit, ExitCode::WrongUsage) << bad;
    // The message must name the parameter at fault, which is the text before the equals sign.
    EXPECT_THAT(out.failure, HasSubstr(bad.substr(0, bad.find('='))));
  }
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre());
}

TEST_F(SefipTest, AFailedRequestLeavesNoFileAndRestoresTheControl) {
  // The request itself is valid, so it fails only when the data is read, after the run has begun.
  Sql("DROP TABLE IMPOSTOCALCULO");
  host::PrintRequest request = ExampleRequest("SefipReport");
  request.out = folder / "sefip";

  EXPECT_EQ(Print(request).exit, ExitCode::Failed);
  EXPECT_THAT(FilesIn(folder.Path()), ElementsAre());
  // The connection is shared, so a control left off by the failed run would carry over to whatever
  // uses it next.
  EXPECT_TRUE(SharedConnection().IsControlled());
}

}  // namespace
}  // namespace folha::test
