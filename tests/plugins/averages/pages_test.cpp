#include "tests/support/pages.h"
#include "tests/plugins/averages/averages_fixture.h"

namespace folha::averages {
namespace {

using ::testing::IsEmpty;

// A heading (an employee's, an event's, a title, a block's) must not end a page, and a page must not open
// with a block, a line of months or a footer without the event that they belong to.
const test::PageRules kAveragesPages{
    .pageHeads = {kPageHeaderSection, static_cast<int>(Section::EmployeeSeparator),
                  static_cast<int>(Section::Spacer)},
    .headings = {static_cast<int>(Section::Employee), static_cast<int>(Section::EmployeePay),
                 static_cast<int>(Section::Title), static_cast<int>(Section::EventHeader),
                 static_cast<int>(Section::BlockHead)},
    .details = {static_cast<int>(Section::BlockHead), static_cast<int>(Section::GridLine),
                static_cast<int>(Section::Footer)}};

class AveragesPages : public AveragesReportTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AveragesPages, OfBothCompaniesStandOnTheirOwnHoweverTheyBreak) {
  // The break titles differ in height, and so move every page break of the sample's averages.
  const Texts kVariants[] = {
      {},
      {"pQuebra=2"},
      {"pQuebra=3", "pNivelOrg=1"},
      {"pQuebra=3", "pNivelOrg=2", "pOrdenar=1"},
      {"pMediasNaoUtilizadas=0"},
      {"pDetalharEventosProfessores=2"},
      {"pDetalharEventosProfessores=0", "pQuebra=2"},
  };
  for (const Texts& variant : kVariants) {
    Texts params{"pCodigoEmpresa=1,2", "pQuebraFunc=0"};
    params.insert(params.end(), variant.begin(), variant.end());
    const Printout printout = PrintExample(GetParam(), params);
    ASSERT_EQ(printout.exit, ExitCode::Done) << printout.Said();
    EXPECT_THAT(test::PageFaults(printout, kAveragesPages), IsEmpty()) << Join(variant, " ");
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, AveragesPages,
                         ::testing::Values("VacationAveragesReport", "RegularAveragesReport"),
                         test::ReportName);

class DiscardedPages : public AveragesReportTest {};

TEST_F(DiscardedPages, EachTitleGoesWithItsFirstBlockAndAContinuedEventIsNamed) {
  AddException(3);
  // Each further employee, with a discarded option and two used ones, moves the rest down.
  for (int contract = 1; contract <= 14; ++contract) {
    const Employee employee = Hire({.contract = contract});
    PayMonths(employee, kJanuary2024, 12, {kHorasExtras50, 10});
    PayMonths(employee, kJanuary2024, 12, {kHorasExtras100, 2});
    PayInVacation(employee, {2025, 1, 6}, {kMediaHorasFerias, 150});
    const Printout printout = Print("VacationAveragesReport", {"pCodigoEmpresa=90", "pQuebraFunc=0"});
    ASSERT_EQ(printout.Of(Section::Employee).size(), static_cast<std::size_t>(contract));
    EXPECT_THAT(test::PageFaults(printout, kAveragesPages), IsEmpty()) << contract << " employees";
  }
}

}  // namespace
}  // namespace folha::averages
