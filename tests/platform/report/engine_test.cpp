/*
 * Checks the report engine from a definition in TOML to the sections that land on each page, and
 * also the parameter form and the query text that feed it. A layout test calls Define, drives the
 * report by hand after BeginRun or lets Print run the listing, and then compares Pages. Expected
 * pages follow from section heights against the 277 mm of a page, so changing a height in a
 * definition changes where its sections fall. KeepTogether holds sections back until their group
 * is settled, which is why many tests look at the pages only after End.
 */
#include "host/cli/definition_reader.h"
#include "platform/report/query_text.h"
#include "tests/support/host_fixture.h"
#include "tests/support/program.h"

namespace folha::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class EngineTest : public HostTest {
 protected:
  // Writes the definition over the same file each time and reads it at once, so a test may define
  // several reports. Deques keep the returned references valid as more are added, which a vector
  // would not. The modules are declared last and so are destroyed before the definitions and the
  // document they were built with.
  TnDMReport& Define(const std::string& toml) {
    WriteFile(folder / "Sample.toml", toml);
    return modules_.emplace_back(definitions_.emplace_back(host::ReadDefinition(folder / "Sample.toml")),
                                 document_, nullptr);
  }
  // Gives one string per page, with the section numbers in the order they were printed, each
  // followed by a space. Record pages count from one.
  Texts Pages() const {
    Texts pages(out.pages);
    for (const SectionRecord& record : out.sections) {
      pages[record.page - 1] += Format("%d ", {record.section});
    }
    return pages;
  }

  Printout out;

 private:
  Document document_{out};
  std::deque<ReportDefinition> definitions_;
  std::deque<TnDMReport> modules_;
};

// A page has room for 277 mm: the header and two blocks fill it exactly.
constexpr char kBlocks[] = R"(
    section = [
      { number = 1, height = 17, objects = [{ text = "[Page]", at = [0, 0, 9, 9] }] },
      { number = 2, height = 130 },
      { number = 3, height = 130, columns = 2 },
      { number = 4, height = 0.1 },
    ])";

TEST_F(EngineTest, SectionsFlowOverPagesByTheirHeights) {
  TnrwReport& report = Define(kBlocks).Report();
  report.BeginRun();

  // Each entry is a section and how often it is to be printed. The room is worked out with the
  // page header although nothing is printed yet: 17 + 130 + 130 is exactly 277, and the 0.1 of
  // section 4 is already too much.
  EXPECT_TRUE(report.CanPrintSections({{2, 2}}));
  EXPECT_FALSE(report.CanPrintSections({{2, 2}, {4}}));
  for (const int section : {2, 3}) report.RepPrintSection(section);
  EXPECT_TRUE(report.CanPrintSections({{3}})) << "the second column is free";
  EXPECT_FALSE(report.CanPrintSections({{4}}));
  for (const int section : {3, 4}) report.RepPrintSection(section);
  // A page end is a request that the next section carries out. Page number 0 makes that next page
  // number 1, and the last request, with no section after it, leaves no blank page.
  report.SetCSLIsPageEnd(true);
  report.SetPageNo(0);
  report.RepPrintSection(4);
  report.SetCSLIsPageEnd(true);

  EXPECT_THAT(Pages(), ElementsAre("1 2 3 3 ", "1 4 ", "1 4 "));
  EXPECT_THAT(out.Lines(1, {"Page"}), ElementsAre("1", "2", "1"));
  EXPECT_THROW(report.RepPrintSection(99), Exception);
}

TEST_F(EngineTest, AHandlerPrintsAfterThePageHeaderAndAnotherReportTakesItsOwnPages) {
  TnrwReport& report = Define(kBlocks).Report();
  TnDMReport& other = Define("section = [{ number = 8, height = 5 }]\nlisting = { header = [8] }");
  report.events.OnAfterSection = [&](int section) {
    // Without this condition the handler would also answer the section 4 that it prints itself.
    if (section == kPageHeaderSection) report.RepPrintSection(4);
  };
  report.BeginRun();

  report.RepPrintSection(2);
  other.Print();
  // The other report has ended the page, so this section opens a new one, where the header and the
  // handler's section come again.
  report.RepPrintSection(2);

  EXPECT_THAT(Pages(), ElementsAre("1 4 2 ", "8 ", "1 4 2 "));
}

// Under a header of 17, a page has room for five lines of 50 and 10 more.
constexpr char kGroups[] = R"(
    section = [
      { number = 1, height = 17 },
      { number = 2, height = 50 },
      { number = 3, height = 30 },
      { number = 4, height = 20 },
      { number = 5, height = 10, objects = [{ text = "[C0]", at = [0, 0, 9, 9] }] },
    ])";
// Names for the section numbers in kGroups, which must stay in step. Section 1 is missing because
// the engine prints it itself at the top of each page.
enum Band { Line = 2, Heading = 3, Total = 4, Continued = 5 };

void PrintLines(TnrwReport& report, int count) {
  for (int line = 0; line < count; ++line) report.RepPrintSection(Line);
}

TEST_F(EngineTest, AHeadingGoesOverWithItsFirstLineAndTheRestFlow) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  PrintLines(report, 4);
  {
    // Four lines leave 60. The heading of 30 and its first line of 50 do not fit and go over
    // together, although the heading alone would have fitted. On page 2 they and three more lines
    // take 230, so the fifth flows to page 3.
    KeepTogether group(report, {.head = 2});
    report.RepPrintSection(Heading);
    EXPECT_FALSE(report.CanPrintSections({{Line}})) << "the heading held back takes its room";
    PrintLines(report, 5);
    group.End();
  }
  EXPECT_THAT(Pages(), ElementsAre("1 2 2 2 2 ", "1 3 2 2 2 2 ", "1 2 "));
}

TEST_F(EngineTest, WhatFitsIsWorkedOutByPlacingWhatIsHeldBack) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  PrintLines(report, 3);
  KeepTogether group(report, {.head = kWholeGroup});
  report.RepPrintSection(Heading);
  PrintLines(report, 2);
  // The heading and its two lines take 130 where 110 are left: together they open page 2, which then has
  // 130 left.
  EXPECT_TRUE(report.CanPrintSections({{Line, 2}}));
  EXPECT_FALSE(report.CanPrintSections({{Line, 3}})) << "the held lines go over with their heading";
  group.End();
  PrintLines(report, 2);
  report.SetCSLIsPageEnd(true);
  // The current page has 30 left, but five lines take 250 of the 260 on a fresh one.
  EXPECT_TRUE(report.CanPrintSections({{Line, 5}})) << "a page that is to end asks of the next one";

  EXPECT_THAT(Pages(), ElementsAre("1 2 2 2 ", "1 3 2 2 2 2 "));
}

// Leaving the scope without End neither prints nor loses what was held. The next section printed
// brings it out, in order and ahead of itself.
TEST_F(EngineTest, AGroupThatIsNotEndedPlacesNothingAndWaitsForTheNextSection) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  {
    KeepTogether group(report, {.head = kWholeGroup});
    report.RepPrintSection(Heading);
    PrintLines(report, 1);
  }
  EXPECT_THAT(Pages(), ElementsAre()) << "nothing was placed";
  PrintLines(report, 1);
  EXPECT_THAT(Pages(), ElementsAre("1 3 2 2 "));
}

TEST_F(EngineTest, ATotalTakesItsLastLineAlongButNoMore) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  {
    KeepTogether group(report, {.tail = 1});
    // Five lines leave 10, too little for the total of 20. The last line moves with it and the
    // other four stay.
    PrintLines(report, 5);
    // Marks where the closing part begins: the sections held just before it, as many as tail says,
    // stay with those printed after it.
    group.Closing();
    report.RepPrintSection(Total);
    group.End();
  }
  {
    // A page end asked before a line moves that line alone, though the line before it was held back.
    KeepTogether group(report, {.tail = 1});
    PrintLines(report, 1);
    report.SetCSLIsPageEnd(true);
    PrintLines(report, 1);
    group.Closing();
    report.RepPrintSection(Total);
    group.End();
  }
  EXPECT_THAT(Pages(), ElementsAre("1 2 2 2 2 ", "1 2 4 2 ", "1 2 4 "));
}

TEST_F(EngineTest, APageThatContinuesAGroupOpensWithItsContinuation) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  report.GetParams().SetValues("C0", "outside any group");
  report.RepPrintSection(Continued);
  {
    KeepTogether event(report, {.head = 2});
    report.RepPrintSection(Heading);
    report.GetParams().SetValues("C0", "Evento (continuação)");
    // The continuation keeps the parameter values of this moment. The text set on the next
    // statement therefore never shows in the headers of pages 2 and 3.
    report.SetContinuation(Continued);
    report.GetParams().SetValues("C0", "changed after");
    // Page 1 has room for four lines after the 10 and the 30. Page 2 is filled exactly by the
    // continuation and five more, and the tenth goes to page 3.
    PrintLines(report, 10);
    event.End();
  }
  PrintLines(report, 1);

  EXPECT_THAT(Pages(), ElementsAre("1 5 3 2 2 2 2 ", "1 5 2 2 2 2 2 ", "1 5 2 2 "));
  EXPECT_THAT(out.Lines(Continued, {"C0"}),
              ElementsAre("outside any group", "Evento (continuação)", "Evento (continuação)"));
}

TEST_F(EngineTest, AContinuationMayHoldSeveralSectionsAndGroupsMayEndInAnyOrder) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  KeepTogether heading(report, {.head = 2});
  KeepTogether block(report, {.head = 2});
  report.RepPrintSection(Heading);
  // A second call adds to the continuation and does not replace it. Page 2 opens with both
  // sections, in the order they were set.
  report.SetContinuation(Continued);
  report.SetContinuation(Total);
  // The heading's group is let go first; the block still holds the rest.
  PrintLines(report, 1);
  // This group was opened first and ends first, so groups need not be closed like nested scopes.
  // The block continues to hold the continuation for page 2.
  heading.End();
  PrintLines(report, 5);
  block.End();

  EXPECT_THAT(Pages(), ElementsAre("1 3 2 2 2 2 ", "1 5 4 2 2 "));
}

TEST_F(EngineTest, AnEventKeepsItsFirstDetailInsideAListThatKeepsItsLastLineWithTheTotal) {
  TnrwReport& report = Define(kGroups).Report();
  report.BeginRun();
  {
    KeepTogether list(report, {.tail = 1});
    PrintLines(report, 4);
    {
      KeepTogether event(report, {.head = 2});
      // Four lines leave 60 and the heading with its first line needs 80, so the event opens page
      // 2. The list's fourth line stays behind, because the line next to the totals is by then the
      // event's last.
      report.RepPrintSection(Heading);
      PrintLines(report, 2);
      event.End();
    }
    list.Closing();
    report.RepPrintSection(Total);
    report.RepPrintSection(Total);
    list.End();
  }
  EXPECT_THAT(Pages(), ElementsAre("1 2 2 2 2 ", "1 3 2 2 4 4 "));
}

TEST_F(EngineTest, AListingGroupsCopiesAndFormatsItsRows) {
  // Two sections share number 9, and the one whose condition holds is used for the row. In the
  // text, a doubled bracket prints one bracket around the value.
  TnDMReport& module = Define(R"(
      parameters = [{ name = "pCopias", type = "integer", default = "2" }, { name = "pFrom", type = "date", default = "17/03/2025" }]
      query = [{ name = "Q", sql = "SELECT * FROM T WHERE D IS NULL OR D >= :pFromFirstOfMonth ORDER BY G, V" }]
      listing = { group = ["G"], header = [8], detail = [9], footer = [10], summary = [11], copies = "pCopias" }
      section = [
        { number = 8 }, { number = 10 }, { number = 11 },
        { number = 9, objects = [{ text = "[[[Q.V:#,##0.00]] [Q.D:mm/yyyy]", at = [0, 0, 9, 9] }] },
        { number = 9, when = "Q.G=2", objects = [{ text = "two", at = [0, 0, 9, 9] }, { text = "hidden", when = "!pCopias", at = [0, 0, 9, 9] }] },
      ])");
  // The name pFromFirstOfMonth turns 17/03/2025 into 01/03/2025, which keeps the first row and
  // drops the one of 28/02. Rows without a date stay through the IS NULL.
  Sql(R"(CREATE TABLE T (G INTEGER, V NUMERIC(9,2), D DATE);
         INSERT INTO T VALUES (1, 1234.5, '2025-03-01'), (1, 7, NULL), (1, 8, '2025-02-28'), (2, 0, NULL))");

  module.Print();

  // Copies repeat each group in turn, not the whole listing, and the summary comes once at the
  // end.
  EXPECT_THAT(Pages(), ElementsAre("8 9 9 10 8 9 9 10 8 9 10 8 9 10 11 "));
  EXPECT_EQ(out.Of(9)[0].text, "[7,00] ");
  EXPECT_EQ(out.Of(9)[1].text, "[1.234,50] 03/2025");
  EXPECT_EQ(out.Of(9).back().text, "two");
}

TEST_F(EngineTest, AGroupsHeaderStaysWithItsFirstLine) {
  Define(R"(
      query = [{ name = "Q", sql = "SELECT 1 AS G UNION SELECT 2" }]
      listing = { group = ["G"], header = [8], detail = [9] }
      section = [{ number = 8, height = 50 }, { number = 9, height = 100 }])")
      .Print();

  // After the first group's 150 a second header of 50 would still fit, but its line of 100 would
  // not.
  EXPECT_THAT(Pages(), ElementsAre("8 9 ", "8 9 "));
}

TEST_F(EngineTest, AGroupsHeaderHeadsEachPageThatItsLinesRunOnto) {
  Define(R"(
      query = [{ name = "Q", sql = "SELECT 1 AS G, 1 AS V UNION SELECT 1, 2 UNION SELECT 1, 3 UNION SELECT 2, 4 ORDER BY G, V" }]
      listing = { group = ["G"], header = [8], detail = [9], footer = [10] }
      section = [{ number = 8, height = 50 }, { number = 9, height = 100 }, { number = 10, height = 20 }])")
      .Print();

  // The header and two lines take 250. The third line goes over under a repeated header, and after
  // its footer, at 170, the next group's 150 no longer fits.
  EXPECT_THAT(Pages(), ElementsAre("8 9 9 ", "8 9 10 ", "8 9 10 "));
}

TEST_F(EngineTest, AGroupsTotalsKeepItsLastLineWithThem) {
  // 277 of room: the second group's line fits after the first group's, but its totals and the
  // summary then do not, and they take that line with them.
  Define(R"(
      query = [{ name = "Q", sql = "SELECT 1 AS G UNION SELECT 2 UNION SELECT 3" }]
      listing = { group = ["G"], detail = [9], footer = [10], summary = [11] }
      section = [{ number = 9, height = 100 }, { number = 10, height = 20 }, { number = 11, height = 60 }])")
      .Print();

  EXPECT_THAT(Pages(), ElementsAre("9 10 9 10 ", "9 10 11 "));
}

TEST_F(EngineTest, AGroupsTotalsKeepEverySectionOfItsLastRowWithThem) {
  // 277 of room: a row is two sections of 60 and 20. After two rows (160) the third fits (240), but the
  // totals then do not; the third row goes over with them whole, and the second stays behind.
  Define(R"(
      query = [{ name = "Q", sql = "SELECT 1 AS V UNION SELECT 2 UNION SELECT 3" }]
      listing = { detail = [8, 9], footer = [10] }
      section = [{ number = 8, height = 60 }, { number = 9, height = 20 }, { number = 10, height = 50 }])")
      .Print();

  EXPECT_THAT(Pages(), ElementsAre("8 9 8 9 ", "8 9 10 "));
}

TEST_F(EngineTest, TotalsTooTallForAnyPageDoNotLeaveOneBlank) {
  Define(R"(
      query = [{ name = "Q", sql = "SELECT 1 AS G" }]
      listing = { group = ["G"], header = [8], detail = [9], footer = [10] }
      section = [{ number = 8, height = 10 }, { number = 9, height = 200 }, { number = 10, height = 100 }])")
      .Print();

  // Header, line and totals take 310, more than any page holds. Moving the line along would not
  // help, so it stays and the totals follow alone.
  EXPECT_THAT(Pages(), ElementsAre("8 9 ", "8 10 ")) << "the totals go on under the header of their group";
}

TEST_F(EngineTest, TheFormRefusesWhatItsEditorsWouldNotTake) {
  TnpqPowerParam& form = Define(R"(parameters = [
      { name = "pInt", type = "integer", min = 1, max = 9 }, { name = "pDec", type = "decimal" },
      { name = "pDate", type = "date" }, { name = "pCodes", type = "codes" }, { name = "pText" },
      { name = "pFlag", type = "boolean" }, { name = "pOff", enabled = false, default = "x" },
      { name = "pList", type = "check_list", choices = [["1", "a"], ["2", "b"]] },
      { name = "pFirm", type = "integer", lookup = ["EMPRESA", "CODIGOEMPRESA"] }])")
                             .GetParams();
  // For each parameter, a text that must be refused, one that must be accepted, and the form in
  // which the accepted one is held. The name PFLAG shows that case does not matter, and pOff,
  // being disabled, takes nothing but the value it already has.
  const struct {
    const char* name;
    const char* refused;
    const char* typed;
    const char* held;
  } cases[] = {
      {"pInt", "10", " 07", "7"},
      {"pDec", "1.5", "1,5", "1,5"},
      {"pDate", "29/02/2025", "1/3/2025", "01/03/2025"},
      {"pCodes", "1) or (1=1", "1,3-5", "1,3-5"},
      {"pText", "\xff", " é ", " é "},
      {"PFLAG", "2", "1", "1"},
      {"pOff", "y", "x", "x"},
      {"pList", "1,3", "1, 2", "1;2"},
      {"pFirm", "3", "2", "2"},
  };
  for (const auto& entry : cases) {
    // The refused text goes first, so the accepted one also shows that a refusal leaves the
    // parameter usable.
    EXPECT_THROW(TypeParam(form, entry.name, entry.refused), EParamRefused) << entry.name;
    TypeParam(form, entry.name, entry.typed);
    EXPECT_EQ(form.GetValues(entry.name), entry.held) << entry.name;
  }
}

TEST_F(EngineTest, TypingRunsTheHooksInOrderAndAHookDoesNotRunInsideItself) {
  TnpqPowerParam& form = Define(R"(parameters = [{ name = "pA" }, { name = "pB" }])").GetParams();
  Texts calls;
  form.onEnter = [&](auto& item) { calls.push_back("enter " + item.Name()); };
  form.onExit = [&](auto& item) { calls.push_back("exit " + item.Name()); };
  form.onChange = [&](auto& item) {
    calls.push_back("change " + item.Name());
    // Setting pB here runs this same hook for pB. There the statement runs once more, and that
    // must not start a third call or the hook would never end.
    form.EdFindFieldControl("pB").SetAsInteger(0);
  };

  TypeParam(form, "pa", "1");

  // Entering and leaving belong to typing. The change that code makes to pB brings neither.
  EXPECT_THAT(calls, ElementsAre("enter pA", "change pA", "change pB", "exit pA"));
}

TEST_F(EngineTest, QueryDirectivesLetNoTypedTextIntoTheSql) {
  TnpqPowerParam& form =
      Define(R"(parameters = [{ name = "pCodes", type = "codes" }, { name = "pMode", default = "2" }])")
          .GetParams();
  const NameMap<std::string> fragments{{"inner", "{when pMode=1,2 !pCodes:A}{when pMode!=2:B}"},
                                       {"loop", "{use loop}"}};

  // With pMode at 2 and pCodes empty, the first condition holds and the second does not. The list
  // with no codes adds no text, so just the A is left.
  EXPECT_EQ(ExpandQuery("<{use inner}{in C pCodes}>", fragments, form).Text(), "<A>");
  EXPECT_THROW(ExpandQuery("{use loop}", fragments, form), Exception);
  // SetValues takes text that typing would refuse, so the expansion has to check the codes again
  // itself.
  form.SetValues("pCodes", "1) or (1=1");
  EXPECT_THAT([&] { ExpandQuery("{in C pCodes}", fragments, form); },
              ThrowsMessage<Exception>(HasSubstr("1) or (1=1")));
}

TEST_F(EngineTest, AReportPutsItsOwnTextInPlaceOfANamedFragment) {
  TnDMReport& module = Define(R"(
      fragments = { picked = "SELECT 1 AS G UNION SELECT 2" }
      query = [{ name = "Q", sql = "SELECT G FROM ({use picked}) X ORDER BY G" }]
      listing = { detail = [9] }
      section = [{ number = 9, height = 10 }])");
  TnrwReport& report = module.Report();
  // Fragment names ignore case. The replacement comes before BeginRun, and the query then gives
  // the single row with 3 in place of the rows 1 and 2.
  report.OverrideFragment("PICKED", "SELECT 3 AS G");
  EXPECT_THAT([&] { report.OverrideFragment("unknown", "1"); },
              ThrowsMessage<Exception>(HasSubstr("unknown")));

  report.BeginRun();
  EXPECT_EQ(report.GetQueries(0).RecordCount(), 1);
  EXPECT_EQ(report.GetQueries(0)["G"].AsInteger(), 3);
}

TEST_F(EngineTest, ABrokenDefinitionIsNamedWithItsLine) {
  // The blank lines at the start of some texts set the line number expected in the message. The
  // misspelt key is intended and must stay misspelt, since the message has to quote it.
  const std::pair<const char*, const char*> cases[] = {
      {"\ntitle = ", "Sample.toml:2:"},
      {"\n\nsection = [{ number = 1, heigth = 4 }]", "Sample.toml:3: unknown key \"heigth\""},
      {"section = [{ number = 1, bands = [\"none\"] }]", "no such band"},
      {"section = [{ number = 1, objects = [{ box = [1, 2] }] }]", "a list of 4 values"},
      {"include = [\"missing.toml\"]", "missing.toml"},
      {"parameters = [{ name = \"pFim\", type = \"date\", period_start = \"pInicio\" }]",
       "the period of pFim does not start at a date parameter \"pInicio\""},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Define(broken.first); }, ThrowsMessage<Exception>(HasSubstr(broken.second)));
  }
}

}  // namespace
}  // namespace folha::test
