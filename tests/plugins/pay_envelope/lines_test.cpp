#include <random>
#include <set>

#include "platform/core/number.h"
#include "tests/plugins/pay_envelope/envelope_fixture.h"

namespace folha::test {
namespace {

using namespace tipo_evento;
using EnvelopeLines = EnvelopeTest;

TEST_F(EnvelopeLines, ListOnlyEarningsAndDeductionsThatHaveSomethingToShow) {
  Pay(1, {{1001, kProvento, 1234.5, "", 0, 2},
          {1002, kProvento, 0},
          {1003, kProvento, 0, "07.01.01"},
          {1004, kVantagem, -20},
          {1005, kDesconto, 30},
          {1006, kInformativo, 40},
          {1007, kProventoInformativo, 50},
          {1008, kDescontoInformativo, 60},
          {1009, kProvento, 70, "02.01.03"},
          {5100, kProvento, 80}});

  EXPECT_THAT(EventLines(PrintOctober({"pImprAuxDoenca=0"})),
              ElementsAre("1001|E1001|2,00|1.234,50|", "1003|E1003||0,00|", "1004|E1004||-20,00|",
                          "1005|E1005|||30,00", "1007|E1007||50,00|", "1008|E1008|||60,00"));
  EXPECT_EQ(EventLines(PrintOctober()).back(), "1009|E1009||70,00|");
}

TEST_F(EnvelopeLines, TwoColumnsSetEarningsBesideDeductionsWithNegativeAmountsLast) {
  Pay(1, {{1001, kDesconto, -5},
          {1002, kDesconto, 1},
          {1003, kProvento, 2},
          {1004, kProvento, 3},
          {1005, kVantagem, 4}});

  EXPECT_THAT(Cells(PrintOctober({"pSepProvDesc=1", "pMaxEvent=4"})),
              ElementsAre("1003|E1003||2,00", "1002|E1002||1,00",   //
                          "1004|E1004||3,00", "1001|E1001||-5,00",  //
                          "1005|E1005||4,00", "|||",                //
                          "|||", "|||"));
}

TEST_F(EnvelopeLines, ReferencesFollowTheChosenUnit) {
  constexpr int kDay = 440;
  const std::vector<Item> items{{evento::kSalario, 0, 3000, "", 0, 30 * kDay},
                                {evento::kHorasExtras50, 0, 30, "", 0, 90},
                                {evento::kFaltas, 0, 100, "", 0, kDay},
                                {evento::kSalarioBase, 0, 3000, "", 0, 30 * kDay}};
  Pay(1, items);
  const auto references = [this](const std::string& rule) {
    return Join(Shown(PrintOctober({"pHoraDia=" + rule}), Section::EventLine, {"R0"}), " ");
  };

  EXPECT_EQ(references("1"), "220:00 1:30 7:20");
  EXPECT_EQ(references("2"), "30,00 1:30 1,00");
  EXPECT_EQ(references("3"), "30,00 1:30 7:20");
  EXPECT_EQ(references("6"), "31,00 1:30 1,00") << "October has 31 days";

  Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, CODIGOSIT) VALUES (1, 1, "
      "'2025-10-20', 2);"
      "UPDATE CFGEMPRESAPYL SET HORACENT = '1'");
  EXPECT_EQ(references("6"), "220,00 1,50 7,33") << "on leave, in a company that counts hundredths";
}

TEST_F(EnvelopeLines, WithoutVacationEventsTheTotalsDropThemButTheNetStays) {
  const Printout whole = PrintSeptember(Role::VacationAcrossMonths);
  const Printout without = PrintSeptember(Role::VacationAcrossMonths, {"pImprFerias=0"});

  EXPECT_THAT(Shown(whole, Section::EventLine, {"R3"}),
              ::testing::IsSupersetOf({"100", "103", "550", "551"}));
  EXPECT_THAT(Shown(without, Section::EventLine, {"R3"}), ElementsAre("1", "10", "11", "530", "900"));
  for (const auto& [column, total] : {std::pair{"R1", "R0"}, {"R2", "R1"}}) {
    double sum = 0;
    for (const std::string& amount : Shown(without, Section::EventLine, {column})) {
      sum += StrToFloatDef(amount);
    }
    EXPECT_THAT(Shown(without, Section::Totals, {total}), ElementsAre(FormatMoney(sum)));
  }
  EXPECT_EQ(Shown(without, Section::Totals, {"R2"}), Shown(whole, Section::Totals, {"R2"}));
}

/// Random events for several employees, and the amounts that each column must then show, once each.
class GeneratedMixes : public EnvelopeTest {
 protected:
  using Amounts = std::multiset<std::string>;

  void Generate(int contract) {
    std::vector<Item> items;
    for (int code = 1001; code <= 1000 + contract * 4; ++code) {
      const int type = 1 + code % 7;
      const double value = Roll(4) == 0 ? 0 : (Roll(4) == 0 ? -code : code);
      items.push_back({code, type, value});
      if (value != 0 && type != kInformativo && type != kBase) {
        Expect(contract, type == kDesconto || type == kDescontoInformativo, value);
      }
      if (contract == ContractOf(Role::Teacher) && value > 0 && Roll(2) == 0) {
        InsertRows("CALCULOPROF",
                   "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOPROFTIPOAULA, CODIGOEVENTO, "
                   "VALOREVENTO",
                   {{1, contract, code, kPeriod, 1 + Roll(2), code, value}});
      }
    }
    // These two are broken down for the employees who have detail rows, and stay whole for the others.
    items.push_back({evento::kPlanoSaude, kDesconto, 70});
    items.push_back({evento::kPensao, kDesconto, 80});
    Expect(contract, true, 70);
    Expect(contract, true, 80);
    Pay(contract, items);
  }

  /// Checks the size of each sheet on the way.
  Amounts Printed(const Printout& printout, int columns, std::size_t rows) {
    Amounts amounts;
    std::string contract;
    std::size_t cell = 0;
    for (const SectionRecord& record : printout.sections) {
      const auto section = static_cast<Section>(record.section);
      if (section == Section::EmployeeHeader) {
        contract = record["Step_1.CodigoFuncContr"];
        cell = 0;
      } else if (section == Section::Totals) {
        // A lesson type's heading leaves no room on a sheet of one row, which then takes a second.
        EXPECT_TRUE(cell == rows * columns || (rows == 1 && cell == 2u * columns)) << cell << " cells";
      } else if (section == Section::EventLine && columns == 2) {
        if (!IsBlank(record["R3"])) amounts.insert(Key(contract, cell % 2 == 1, record["R3"]));
      } else if (section == Section::EventLine) {
        if (!IsBlank(record["R1"])) amounts.insert(Key(contract, false, record["R1"]));
        if (!IsBlank(record["R2"])) amounts.insert(Key(contract, true, record["R2"]));
      }
      if (section == Section::EventLine || section == Section::BlankLine) ++cell;
    }
    return amounts;
  }

  Amounts expected;

 private:
  static std::string Key(const std::string& contract, bool deduction, const std::string& amount) {
    return contract + (deduction ? " deducts " : " earns ") + amount;
  }
  void Expect(int contract, bool deduction, double value) {
    expected.insert(Key(std::to_string(contract), deduction, FormatMoney(value)));
  }
  int Roll(unsigned sides) { return static_cast<int>(random_() % sides); }

  std::mt19937 random_{2025};
};

TEST_F(GeneratedMixes, NoAmountIsLostOrRepeatedInAnyLayout) {
  for (int contract = 1; contract <= 9; ++contract) Generate(contract);
  InsertRows("CALCULOPLANOSAUDE", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, COMPET, SEQ, VALOR",
             {{1, ContractOf(Role::HealthPlan), kPeriod, Date(2025, 10, 1), 1, 70}});
  InsertRows("CALCULOPENSAO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOBENEF, CODIGOESTRUT, VALORPENSAO",
             {{1, ContractOf(Role::Alimony), kPeriod, 1, estrut::kPensao, 80}});

  for (const int columns : {1, 2}) {
    for (const int rows : {1, 2, 3, 7, 15, 50}) {
      for (const int teacher : {0, 1, 2}) {
        const Texts params{Format("pSepProvDesc=%d", {columns - 1}), Format("pMaxEvent=%d", {rows}),
                           Format("pProfessor=%d", {teacher}), "pPlanoSaude=4", "pPensaoJudicial=1"};
        SCOPED_TRACE(Join(params, " "));
        EXPECT_EQ(Printed(PrintOctober(params), columns, rows), expected);
      }
    }
  }
}

}  // namespace
}  // namespace folha::test
