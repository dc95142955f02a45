#include "tests/support/host_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

Texts BadValues(ParamType type) {
  Texts values{"",          "99999999999999999999", "-1",
               "abc",       "\xC3\x28\xFF",         "1'); DELETE FROM FUNCCONTRATO; --",
               "1) or (1=1"};
  // The largest and the smallest that the editor itself may take.
  if (type == ParamType::Date) {
    values.insert(values.end(), {"31/12/9999", "01/01/0001"});
  } else {
    values.insert(values.end(),
                  {"2147483647", type == ParamType::Text ? std::string(5000, 'x') : "-2147483648"});
  }
  return values;
}

class BadInputTest : public HostTest, public ::testing::WithParamInterface<std::string> {
 protected:
  /// The example, narrowed to a few employees to keep its many runs short.
  Printout PrintWith(const std::string& name, const std::string& value) {
    host::PrintRequest request = ExampleRequest(GetParam());
    request.params.insert(request.params.begin(), {"pCodigoFuncContr", "2,12,16,21,25"});
    request.params.push_back({name, value});
    return Print(request);
  }
};

TEST_P(BadInputTest, GivesADocumentOrAClearRefusal) {
  const Snapshot before(database.Get());

  for (const ParamDefinition& param : Installed().Report(GetParam()).params) {
    for (const std::string& value : BadValues(param.type)) {
      SCOPED_TRACE(param.name + "=" + value.substr(0, 40));

      const Printout out = PrintWith(param.name, value);

      EXPECT_TRUE(out.exit == host::ExitCode::Done || !out.Said().empty());
      EXPECT_THAT(LowerCase(out.Said()), Not(HasSubstr("syntax error")));
      EXPECT_THAT(out.Said(), Not(HasSubstr("std::")));
    }
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BadInputTest, ::testing::ValuesIn(ExampleNames()), ReportName);

}  // namespace
}  // namespace folha::test
