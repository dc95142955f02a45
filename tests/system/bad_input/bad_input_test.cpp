#include <algorithm>

#include "tests/support/host_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

Texts BadValues(ParamType type) {
  Texts values{"",
               "99999999999999999999",
               "-1",
               "abc",
               "\xC3\x28\xFF",
               "1'); DELETE FROM FUNCCONTRATO; --",
               "1) or (1=1",
               "1e309"};
  // The largest and the smallest that the editor itself may take.
  if (type == ParamType::Date) {
    values.insert(values.end(), {"31/12/9999", "01/01/0001"});
  } else {
    values.insert(values.end(),
                  {"2147483647", type == ParamType::Text ? std::string(5000, 'x') : "-2147483648"});
  }
  return values;
}

/// Whether a refusal names a parameter that was given and quotes its value as typed: the one tried, or
/// another that it cannot go with.
bool NamesAndQuotes(const std::string& said, const host::PrintRequest& request) {
  return std::ranges::any_of(request.params, [&](const auto& param) {
    const auto& [name, value] = param;
    return said.find(name) != std::string::npos && (said.find("'" + value + "'") != std::string::npos ||
                                                    said.find("\"" + value + "\"") != std::string::npos);
  });
}

class BadInputTest : public HostTest, public ::testing::WithParamInterface<std::string> {
 protected:
  /// The example, narrowed to a few employees to keep its many runs short.
  host::PrintRequest RequestWith(const std::string& name, const std::string& value) {
    host::PrintRequest request = ExampleRequest(GetParam());
    request.params.insert(request.params.begin(), {"pCodigoFuncContr", "2,12,16,21,25"});
    request.params.push_back({name, value});
    return request;
  }
};

TEST_P(BadInputTest, GivesADocumentOrAClearRefusal) {
  const Snapshot before(database.Get());

  for (const ParamDefinition& param : Installed().Report(GetParam()).params) {
    for (const std::string& value : BadValues(param.type)) {
      SCOPED_TRACE(param.name + "=" + value.substr(0, 40));

      const host::PrintRequest request = RequestWith(param.name, value);
      const Printout out = Print(request);

      EXPECT_TRUE(out.exit == host::ExitCode::Done || !out.Said().empty());
      // A value is refused as wrong usage, never as a failure of the run.
      EXPECT_NE(out.exit, host::ExitCode::Failed) << out.Said();
      // Text that is no UTF-8 is quoted as it can be shown.
      if (out.exit == host::ExitCode::WrongUsage && !value.empty() && value.size() < 100 &&
          value.find('\xFF') == std::string::npos) {
        EXPECT_TRUE(NamesAndQuotes(out.Said(), request)) << out.Said();
      }
      EXPECT_THAT(LowerCase(out.Said()), Not(HasSubstr("syntax error")));
      EXPECT_THAT(out.Said(), Not(HasSubstr("std::")));
    }
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BadInputTest, ::testing::ValuesIn(ExampleNames()), ReportName);

}  // namespace
}  // namespace folha::test
