/*
 * Stages a small payroll for each test, prints the regular averages report over it and compares
 * the printed lines with worked figures. WithAdvance hires an employee and pays the overtime and
 * the advance, a test adds what its case needs, and Run then prints whatever the database holds at
 * that moment, so payments and Sql changes must come first. The inherited helpers reduce a
 * printout to its months, grand totals or page numbers. Several tests print more than once over
 * data that keeps growing.
 */
#include "tests/plugins/averages/averages_fixture.h"

namespace folha::averages {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

const Date kNovember(2024, 11, 1);

class RegularAverages : public AveragesReportTest {
 protected:
  Printout Run(Texts params = {}) {
    params.insert(params.begin(), {"pCodigoEmpresa=90,91", "pCodigoPerCalculo=1-99999999"});
    return Print("RegularAveragesReport", params);
  }

  /// Ten hours of overtime a month from January to October, and November's advance of the 13th salary.
  Employee WithAdvance(const Employee& employee = {}) {
    // Ten hours at 10,00 with a premium of 50% make 150,00 a month, and the advance of 75,00 below
    // is half of that. The months stop at October, so November has no overtime unless a test adds
    // it.
    PayMonths(Hire(employee), kJanuary2024, 10, {kHorasExtras50, 10});
    PayInPayroll(employee, kNovember, tipo_calculo::kAdiantamento13, {kMediaHorasAdiantamento13, 75});
    // Hands back the description it was given, so that a test can add payments to the same
    // employee.
    return employee;
  }
};

TEST_F(RegularAverages, AnEventHasOneFooterWhateverItsDivisors) {
  // Five hours at double pay are 100,00 a month, from August to October.
  PayMonths(WithAdvance(), {2024, 8, 1}, 3, {kHorasExtras100, 5});
  AddException(3);
  const Printout printout = Run();

  EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  EXPECT_THAT(printout.Lines(Section::BlockHead, {"E5"}), ElementsAre("3", "10", "10", "3"));
  // Ten months of 10 hours and three of 5: 100 + 15. The two kinds of overtime share one total.
  EXPECT_THAT(GrandTotals(printout), ElementsAre("115:00"));
  // 150,00 and 100,00 a month, over 220 hours.
  EXPECT_THAT(printout.Lines(Section::Footer, {"C1", "C2", "C3", "C8"}),
              ElementsAre("10,00|1,14|11,14|75,00"));
}

TEST_F(RegularAverages, UnusedMonthsShowOnlyWithTheDiscardedAverages) {
  // Admission on 20 August leaves 12 days of that month, which is listed as unused. The months
  // before it are not listed, although WithAdvance starts at January.
  WithAdvance({.admission = {2024, 8, 20}});
  EXPECT_THAT(Months(Run({"pMediasNaoUtilizadas=1"})), ElementsAre("(08) 09 10"));
  EXPECT_THAT(Months(Run({"pMediasNaoUtilizadas=0"})), ElementsAre("09 10"));
}

TEST_F(RegularAverages, AnEmployeesSecondPeriodIsNotLost) {
  const Employee ana = WithAdvance();
  PayMonths(ana, kNovember, 1, {kHorasExtras50, 21});
  // With November's 21 hours the year has 121 hours, worth 1.815,00 with the premium, and an
  // eleventh of that is 165,00. The advance's own total must stay at 100:00.
  PayInPayroll(ana, {2024, 12, 1}, tipo_calculo::k13Salario, {kMediaHoras13, 165});
  const Printout printout = Run();

  EXPECT_THAT(printout.Lines(Section::Employee, {"Step_1.Compet"}), ElementsAre("11/2024", "12/2024"));
  EXPECT_THAT(GrandTotals(printout), ElementsAre("100:00", "121:00"));
}

TEST_F(RegularAverages, AVacationsShareInThePayrollIsNotExplainedByThePayrollsMonths) {
  // The vacation's 40,00 is in the same payroll as the advance, but only the advance gets an event
  // header.
  PayInPayroll(WithAdvance(), kNovember, tipo_calculo::kAdiantamento13, {kMediaHorasFerias, 40});

  EXPECT_THAT(Run().Lines(Section::EventHeader, {"E8"}), ElementsAre("75,00"));
}

TEST_F(RegularAverages, EachClassTypeHasItsOwnSums) {
  const Employee teacher = WithAdvance({.teacher = true});
  // The third value of a payment is the class type. Ten months of 4 and of 2 hours give the 40:00
  // and 20:00 expected below.
  PayMonths(teacher, kJanuary2024, 10, {kHorasExtras50, 4, 1});
  PayMonths(teacher, kJanuary2024, 10, {kHorasExtras50, 2, 2});

  EXPECT_THAT(Run({"pDetalharEventosProfessores=0"}).Lines(Section::GridLine, {"C0", "C14"}),
              ::testing::IsSupersetOf({"Original|040:00", "Original|020:00", "Total|060:00"}));
}

TEST_F(RegularAverages, WithoutTeacherDetailTheFooterHoldsTheWholeEvent) {
  const Employee teacher = Hire({.teacher = true});
  PayMonths(teacher, kJanuary2024, 10, {kHorasExtras50, 4, 1});
  PayMonths(teacher, kJanuary2024, 10, {kHorasExtras50, 2, 2});
  // The first payment, without a class type, is the whole, and the other two divide it: 90 + 60 =
  // 150. The header must show 150,00, not the sum of all three.
  for (const Pay& pay : {Pay{kMediaHorasAdiantamento13, 150},
                         {kMediaHorasAdiantamento13, 90, 1},
                         {kMediaHorasAdiantamento13, 60, 2}}) {
    PayInPayroll(teacher, kNovember, tipo_calculo::kAdiantamento13, pay);
  }
  const Printout printout = Run({"pDetalharEventosProfessores=0"});

  EXPECT_THAT(printout.Lines(Section::EventHeader, {"E8"}), ElementsAre("150,00"));
  // 60:00 and 30:00 hours with their premium over ten months, at 30,00 and at 50,00.
  EXPECT_FALSE(printout.Of(Section::Footer).at(0).styles.contains("Etiqueta50")) << "no one hour value";
  // 40 hours with the premium are 60:00, hence 180,00 a month, of which 90,00 is 50%. For the
  // other type 20 hours become 30:00, hence 150,00, of which 60,00 is 40%.
  EXPECT_THAT(printout.Lines(Section::Footer, {"C8", "C4"}),
              ElementsAre("150,00|Horas Extras 50%: 60:00 h / 10 x 30,00 = 180,00 ao mês\n"
                          "O valor pago é 50,00% de 180,00\n"
                          "Horas Extras 50%: 30:00 h / 10 x 50,00 = 150,00 ao mês\n"
                          "O valor pago é 40,00% de 150,00"));
}

TEST_F(RegularAverages, ABreakEndsThePageAndTheNumbersRunOn) {
  WithAdvance({.contract = 1, .establishment = 2});
  WithAdvance({.contract = 2});
  WithAdvance({.contract = 3, .company = kOtherCompany});

  // A new company starts a page even though no other break is asked for.
  EXPECT_THAT(Pages(Run({"pQuebraFunc=0"})), ElementsAre("1@1", "2@1", "3@2"));
  // Sorting by establishment puts contract 2 ahead of contract 1. The third page keeps counting
  // across the change of company, where the vacation report starts again at 1.
  EXPECT_THAT(Pages(Run({"pQuebraFunc=0", "pQuebra=2", "pQuebraPagina=2"})),
              ElementsAre("2@1", "1@2", "3@3"));
}

TEST_F(RegularAverages, HeadingsGoWithTheirBlockAndTheGrandTotalWithTheLastOne) {
  PayMonths(WithAdvance({.contract = 1}), kJanuary2024, 10, {evento::kHorasExtras100, 2});
  // The employee is already hired, so naming the contract is enough to add a third event.
  PayMonths({.contract = 1}, kJanuary2024, 10, {evento::kAdicionalNoturno, 3});
  // Each further employee moves the rest down, until every kind of line has met the foot of a page.
  for (int contract = 2; contract <= 16; ++contract) {
    WithAdvance({.contract = contract});
    const Printout printout = Run({"pQuebraFunc=0", "pQuebra=3"});
    const auto& sections = printout.sections;
    // Stops one short of the end because the body looks at the following section.
    for (std::size_t index = 0; index + 1 < sections.size(); ++index) {
      const test::SectionRecord& record = sections[index];
      if (record.Is(Section::EventHeader) || record.Is(Section::BlockHead)) {
        EXPECT_EQ(sections[index + 1].page, record.page)
            << contract << " employees: section " << record.section;
      }
      if (record.Is(Section::GridLine) && record["C0"] == "Total") {
        // Past the space between them, the last line of the last block.
        EXPECT_EQ(sections[index - 2].page, record.page) << contract << " employees: a grand total";
      }
    }
  }
}

TEST_F(RegularAverages, AnEmployeesHeadIsNeverSplitAcrossPages) {
  // The first employee's two further events, and the title of the break, push a later head to the foot
  // of a page.
  PayMonths(WithAdvance({.contract = 1}), kJanuary2024, 10, {evento::kHorasExtras100, 2});
  PayMonths({.contract = 1}, kJanuary2024, 10, {evento::kAdicionalNoturno, 3});
  for (int contract = 2; contract <= 8; ++contract) WithAdvance({.contract = contract});

  const Printout printout = Run({"pQuebraFunc=0", "pQuebra=3"});

  // Counts the heads so that the checks in the loop cannot pass by never running.
  int heads = 0;
  for (auto record = printout.sections.begin(); record != printout.sections.end(); ++record) {
    // Section 8 is the employee's header and 11 the pay line that must follow it on the same page.
    if (record->section != 8) continue;
    ++heads;
    ASSERT_NE(std::next(record), printout.sections.end());
    EXPECT_EQ(std::next(record)->section, 11);
    EXPECT_EQ(std::next(record)->page, record->page) << (*record)["Step_1.CodigoFuncContr"];
  }
  EXPECT_EQ(heads, 8);
  // With a single page nothing could be split, and the test would prove nothing.
  EXPECT_GT(printout.sections.back().page, 1);
}

TEST_F(RegularAverages, AFailureIsPostedWithItsStep) {
  WithAdvance();
  // The report's query on this table now fails, and the posted text must open with the number of
  // the step that ran it.
  Sql("DROP TABLE SINDEXCECAOMEDIADET");
  const Printout printout = Run();

  ASSERT_EQ(printout.messages.size(), 1);
  EXPECT_EQ(printout.messages[0].caption, "Erro");
  EXPECT_THAT(printout.messages[0].text, StartsWith("2.3: "));
}

TEST_F(RegularAverages, TheExamplesAdvancePaysHalfOfEachAverage) {
  const Printout printout = PrintExample("RegularAveragesReport", {"pCodigoFuncContr=2,4"});

  EXPECT_EQ(printout.exit, ExitCode::Done) << printout.Said();
  const auto half = ::testing::HasSubstr("O valor pago é 50,00%");
  EXPECT_THAT(printout.Lines(Section::Footer, {"C4"}), ElementsAre(half, half));
}

}  // namespace
}  // namespace folha::averages
