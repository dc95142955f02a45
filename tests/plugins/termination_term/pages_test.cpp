#include "tests/support/pages.h"
#include "platform/data/insert_rows.h"
#include "tests/plugins/termination_term/term_fixture.h"

namespace folha::test {
namespace {

using ::testing::IsEmpty;

// Every page of a form carries its head or its continuation: the form's title, the employer and the
// worker, and a simulation's mark. A block's header must not end a page, nor a line open one without it.
const PageRules kFormPages{
    .headings = {kBlockHeader}, .details = {kLine, kTotal}, .oneOnEveryPage = {kHead, kContinuation}};

/// What is wrong with the pages of a form, with those that do not show the simulation's mark.
Texts FormFaults(const Printout& printout, const std::string& report, bool simulated) {
  Texts faults = PageFaults(printout, kFormPages, report);
  for (const SectionRecord& record : printout.sections) {
    const bool titled = record.report == report && (record.Is(kHead) || record.Is(kContinuation));
    if (titled && simulated != (record.text.find("SIMULAÇÃO") != std::string::npos)) {
      faults.push_back(Format("page %d: the mark of a simulation", {record.page}));
    }
  }
  return faults;
}

class FormPages : public TermTest {
 protected:
  /// Pays one more earning in each of the form's fields from 51 on, to `count` of them.
  void PayFurtherFields(int count) {
    std::vector<Paid> paid{{evento::kSaldoSalario, 2000}};
    for (int field = 0; field < count; ++field) {
      if (field >= further_) AddEvent(800 + field, "Verba " + std::to_string(field), 1, 30051 + field);
      paid.push_back({800 + field, 10});
    }
    further_ = std::max(further_, count);
    paid.push_back({evento::kLiquido, 2000.0 + 10 * count});
    Pay(paid);
  }

 private:
  int further_ = 0;
};

TEST_F(FormPages, EveryPageOfEveryLayoutCarriesTheTitleTheParties) {
  // Each further field takes a third of a line, so that every break meets every part of the form. From field
  // 66 on, which shows the overdue vacations of the receipts in place of the event, the net value disagrees
  // with the fields, which only adds a notice.
  for (int count = 0; count <= 45; ++count) {
    PayFurtherFields(count);
    for (const char* layout : {"1", "2", "3"}) {
      const Printout printout = Form(kTrct, {Format("pExibir=%s", {layout})});
      ASSERT_NE(printout.exit, host::ExitCode::Failed) << printout.Said();
      EXPECT_THAT(FormFaults(printout, kTrct, false), IsEmpty())
          << count << " further fields, layout " << layout;
    }
  }
}

TEST_F(FormPages, EveryPageOfASimulatedFormCarriesItsMark) {
  for (int count = 18; count <= 40; ++count) {
    PayFurtherFields(count);
    const Printout printout = Form(kSimulated, {Format("pExibir=%d", {count % 3 + 1})});
    ASSERT_NE(printout.exit, host::ExitCode::Failed) << printout.Said();
    EXPECT_THAT(FormFaults(printout, kSimulated, true), IsEmpty()) << count << " further fields";
  }
}

}  // namespace
}  // namespace folha::test
