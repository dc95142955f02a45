#include <gmock/gmock.h>

#include "tests/support/host_fixture.h"
#include "tests/support/program.h"

namespace folha::test {
namespace {

using ::testing::AnyOf;
using ::testing::HasSubstr;

/// A payslip of each of these people: their names as an import may bring them.
constexpr std::string_view kNames[] = {
    "Nguyễn Văn Đặng",
    "Łukasz Żółć",
    "Çağlar Işık",
    "王秀英",
    "Σοφία Παπαδοπούλου",
    "שרה כהן",
    "שָׂרָה כֹּהֵן",
    "محمد عبد الله",
    "देवेंद्र क्षत्रिय",
    "สมศักดิ์ ใจดี",
    "김민준",
    "Jose\u0301 Conceic\u0327a\u0303o",
    "Zoé 😀",
};

class GlyphTest : public HostTest {
 protected:
  /// Names the first people of the sample after kNames, the others "Nilo 💩", and prints their payslips.
  Printout PrintNames() {
    std::string cases;
    for (int person = 1; const std::string_view name : kNames) {
      // Person 10 works for company 2, which the example does not print.
      if (person == 10) ++person;
      cases += Format(" WHEN %d THEN '%s'", {person++, std::string(name)});
    }
    Sql("UPDATE FUNCPESSOA SET NOMEFUNC = CASE CODIGOFUNCPESSOA" + cases + " ELSE 'Nilo 💩' END");
    host::PrintRequest request = ExampleRequest("PayEnvelopeReport");
    request.out = pdf;
    return Print(request);
  }

  /// What a reader finds in the PDF, a Hebrew name in the order in which it is written.
  std::string PrintedText() { return RunProgram({"pdftotext", pdf, "-"}).out; }

  const std::string pdf = folder / "payslips.pdf";
};

TEST_F(GlyphTest, ANameInAnyScriptPrintsAsItIsWrittenAndComposed) {
  const Printout out = PrintNames();
  ASSERT_GT(out.pages, 0) << out.Said();

  const std::string text = PrintedText();
  for (const std::string_view name : kNames) {
    // A zero-width space is not drawn: it only tells where a line may break.
    EXPECT_THAT(text, HasSubstr(ReplaceAll(Composed(name), "\u200B", ""))) << name;
  }
  EXPECT_THAT(text, Not(AnyOf(HasSubstr("\u0301"), HasSubstr("\u200B"))));
  EXPECT_EQ(RunProgram({"qpdf", "--check", pdf}).exit, 0);
}

TEST_F(GlyphTest, ACharacterThatNoFaceHasPrintsAsAReplacementNamedOnce) {
  const Printout out = PrintNames();

  EXPECT_EQ(out.exit, host::ExitCode::Notices);
  EXPECT_EQ(out.Said(),
            "Impressão: Nenhuma fonte instalada tem o caractere U+1F4A9, que foi impresso como \"\uFFFD\".");
  EXPECT_THAT(PrintedText(), HasSubstr("Nilo \uFFFD"));
}

}  // namespace
}  // namespace folha::test
