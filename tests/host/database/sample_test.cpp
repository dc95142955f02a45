
#include "host/cli/commands.h"
#include "host/database/sample/documents.h"
#include "host/database/sample/staff.h"
#include "tests/support/host_fixture.h"

namespace folha::test {
namespace {

using namespace host::sample;

class Sample : public HostTest {
 protected:
  int Count(const std::string& query) {
    return QueryValue("SELECT COUNT(*) FROM (" + query + ") T").AsInteger();
  }
};

TEST_F(Sample, EveryNetValueIsItsEarningsLessItsDeductions) {
  const std::pair<const char*, const char*> documents[] = {
      {"CALCULOEVENTO", "CODIGOPERCALCULO"},
      {"CALCULORATEIO", "CODIGOPERCALCULO, CODIGOOUTEMP"},
      {"FERIASEVENTO", "DATAINICIALFERIAS, SEQRECIBOFERIAS"},
      {"RESCISAOEVENTO", "COMPLEMENTAR"},
      {"RESCISAOEVENTOSIMUL", "COMPLEMENTAR, DATARESC"},
  };
  for (const auto& [table, key] : documents) {
    SCOPED_TRACE(table);
    const std::string each = Format(R"(
        SELECT SUM(CASE WHEN CODIGOEVENTO = 5020 THEN VALOREVENTO END) AS NET,
               SUM(CASE WHEN TIPOEVENTO IN (1, 2) THEN VALOREVENTO
                        WHEN TIPOEVENTO = 3 THEN -VALOREVENTO ELSE 0 END) AS ITEMS,
               SUM(CASE WHEN CODIGOEVENTO IN (5021, 5022) THEN VALOREVENTO
                        WHEN CODIGOEVENTO = 5023 THEN -VALOREVENTO END) AS TOTALS
          FROM %s JOIN EVENTO USING (CODIGOEVENTO)
         GROUP BY CODIGOFUNCCONTR, %s)",
                                    {table, key});
    const std::string closed = "SELECT 1 FROM (" + each + ") D WHERE NET IS NOT NULL";
    EXPECT_GT(Count(closed), 0);
    EXPECT_EQ(Count(closed + " AND (NET < 0 OR ABS(NET - ITEMS) > 0.001 OR ABS(NET - TOTALS) > 0.001)"), 0);
  }
}

TEST_F(Sample, DetailRowsAddUpToTheirEvents) {
  const struct {
    const char* table;
    const char* column;
    std::string event;
  } details[] = {
      {"CALCULOPROF", "VALOREVENTO", "D.CODIGOEVENTO"},
      {"CALCULORATEIO", "VALOREVENTO", Format("NULLIF(D.CODIGOEVENTO, %d)", {evento::kSalarioBase})},
      {"CALCULOPENSAO", "VALORPENSAO", std::to_string(evento::kPensao)},
      {"CALCULOPLANOSAUDE", "VALOR", std::to_string(evento::kPlanoSaude)},
      {"IMPOSTOCALCULO", "VALORFGTSNORM", std::to_string(evento::kFgts)},
  };
  for (const auto& [table, column, event] : details) {
    SCOPED_TRACE(table);
    const std::string each = Format(R"(
        SELECT 1
          FROM %s D
          JOIN CALCULOEVENTO C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR
           AND C.CODIGOPERCALCULO = D.CODIGOPERCALCULO AND C.CODIGOEVENTO = %s
         GROUP BY C.CODIGOFUNCCONTR, C.CODIGOPERCALCULO, C.CODIGOEVENTO, C.VALOREVENTO)",
                                    {table, event});
    EXPECT_GT(Count(each), 0);
    EXPECT_EQ(Count(each + Format(" HAVING ABS(SUM(D.%s) - C.VALOREVENTO) > 0.001", {column})), 0);
  }
}

TEST_F(Sample, NoMonthOfAContractIsWithoutItsPayroll) {
  EXPECT_EQ(PegarQtdRegistro("FUNCPERCALCULO", "CODIGOFUNCCONTR = :c", Values{ContractOf(Role::Plain)}), 16);
  EXPECT_EQ(Count(R"(
      SELECT 1
        FROM FUNCCONTRATO C
        JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = C.CODIGOEMPRESA AND P.CODIGOTIPOCALC = 1
       WHERE C.DATAADM <= P.DATAFINALFOLHA AND (C.DATADEM IS NULL OR C.DATADEM > P.DATAFINALFOLHA)
         AND NOT EXISTS (SELECT 1 FROM FUNCPERCALCULO F
                          WHERE F.CODIGOFUNCCONTR = C.CODIGOFUNCCONTR
                            AND F.CODIGOPERCALCULO = P.CODIGOPERCALCULO))"),
            0);
}

TEST_F(Sample, TheTimeClockShowsTheHoursThatWerePaid) {
  constexpr int kEmployeeHeader = 8;
  constexpr int kEventLine = 13;
  Texts clocked;
  std::string contract;
  for (const SectionRecord& line : PrintExample("TimeClockHoursReport").sections) {
    if (line.section == kEmployeeHeader) contract = Split(line["pFuncionario"], '-').front();
    if (line.section != kEventLine) continue;
    const int event = std::stoi(line["EV1"]);
    const Texts time = Split(line["RF1"], ':');
    if (event != evento::kSalario) {
      clocked.push_back(Format("%s %d %d", {contract, event, std::stoi(time[0]) * 60 + std::stoi(time[1])}));
    }
  }

  const Cursor rows = ExecutarSQL(
      R"(
      SELECT CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO
        FROM (SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO
                FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 202509
              UNION ALL
              SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO FROM RESCISAOEVENTO) T
       WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO IN (:a, :b, :c, :d))",
      {evento::kHorasExtras50, evento::kHorasExtras100, evento::kAdicionalNoturno, evento::kFaltas});
  Texts paid;
  for (const auto& row : *rows) {
    paid.push_back(
        Format("%d %d %d", {row["CODIGOFUNCCONTR"], row["CODIGOEVENTO"], row["REFEREVENTO"].AsInteger()}));
  }
  ASSERT_FALSE(paid.empty());
  EXPECT_THAT(clocked, ::testing::UnorderedElementsAreArray(paid));
}

TEST_F(Sample, TheWatchmansNightPremiumIsPaidInNightHours) {
  // 22 evenings from 22:00 to 23:30 in September 2025: 1.980 minutes of the clock, 2.263 of night hours. On
  // a salary of 2.720,00 for 220 hours, the premium of 20% is 2,4727 an hour.
  EXPECT_THAT(QueryLines(R"(SELECT REFEREVENTO, VALOREVENTO FROM CALCULOEVENTO
                             WHERE CODIGOFUNCCONTR = 3 AND CODIGOPERCALCULO = 202509 AND CODIGOEVENTO = 12)"),
              ::testing::ElementsAre("2263|93,26"));
}

TEST(SampleSize, OneEmployeeIsEnoughAndLargerSamplesKeepTheProportions) {
  for (const int employees : {1, 2 * kCastSize}) {
    SCOPED_TRACE(employees);
    const TestDatabase database(TestDatabase::Content::Empty);
    host::CreateSampleDatabase(Installed(), database.Location(), employees);
    const auto count = [&](const std::string& rows) {
      return database.Get().Prepare("SELECT COUNT(*) FROM " + rows)->Query({}).cells.front().AsInteger();
    };

    EXPECT_EQ(count("(SELECT DISTINCT CPFFUNC FROM FUNCPESSOA) P"), employees);
    EXPECT_EQ(count("FUNCCONTRATO WHERE CODIGOEMPRESA = 2"), employees / 10);
    for (const std::string table : {"RESCISAOEVENTO", "FERIASEVENTO"}) {
      const std::string holders =
          "(SELECT DISTINCT CODIGOFUNCCONTR FROM " + table + ") T WHERE CODIGOFUNCCONTR";
      EXPECT_EQ(count(Format("%s <= %d", {holders, kCastSize})),
                count(Format("%s > %d", {holders, kCastSize})));
    }
  }
}

TEST(SampleDocuments, HaveValidCheckDigits) {
  EXPECT_EQ(Cpf("111444777"), "111.444.777-35");
  EXPECT_EQ(Cpf("123456789"), "123.456.789-09");
  EXPECT_EQ(Cnpj("11222333"), "11.222.333/0001-81");
  EXPECT_EQ(Pis("1205641254"), "120.56412.54-5");  // The weighted sum is 149.
}

}  // namespace
}  // namespace folha::test
