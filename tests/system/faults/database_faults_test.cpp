#include "tests/support/host_fixture.h"
#include "tests/support/snapshot.h"

namespace folha::test {
namespace {

using host::ExitCode;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr char kFault[] = "falha simulada";

/// Passes every call on to a real database, except the one of a given rank.
class FaultyConnection : public Connection {
 public:
  FaultyConnection(Connection& real, int failingCall) : real_(real), failingCall_(failingCall) {}

  /// The SQL of each call so far.
  const Texts& Calls() const { return calls_; }
  bool InTransaction() const { return inTransaction_; }

  DatabaseType Type() const override { return real_.Type(); }
  std::vector<std::string> TableNames() override { return real_.TableNames(); }
  std::unique_ptr<Statement> Prepare(std::string_view sql) override {
    return std::make_unique<FaultyStatement>(*this, sql);
  }
  void ExecuteScript(std::string_view sql) override {
    Call(sql);
    real_.ExecuteScript(sql);
    if (InStrArray(sql, {"BEGIN", "COMMIT", "ROLLBACK"})) inTransaction_ = sql == "BEGIN";
  }

 private:
  class FaultyStatement : public Statement {
   public:
    FaultyStatement(FaultyConnection& connection, std::string_view sql)
        : connection_(connection), sql_(sql), real_(connection.real_.Prepare(sql)) {}

    QueryResult Query(std::span<const Value> values) override {
      connection_.Call(sql_);
      return real_->Query(values);
    }
    std::int64_t Execute(std::span<const Value> values) override {
      connection_.Call(sql_);
      return real_->Execute(values);
    }

   private:
    FaultyConnection& connection_;
    std::string sql_;
    std::unique_ptr<Statement> real_;
  };

  void Call(std::string_view sql) {
    calls_.emplace_back(sql);
    if (std::ssize(calls_) - 1 == failingCall_) throw EDatabaseError(kFault);
  }

  Connection& real_;
  int failingCall_;
  Texts calls_;
  bool inTransaction_ = false;
};

/// How many calls of a long run are failed at an even stride, on top of those chosen by statement.
constexpr int kStridedCalls = 12;

/// The first and the last call of each distinct statement, and a call at every stride through the run: those
/// between mostly repeat a statement for other employees.
std::set<int> CallsWorthFailing(const Texts& calls) {
  std::map<std::string, std::pair<int, int>> ranks;
  for (int rank = 0; rank < std::ssize(calls); ++rank) {
    ranks.try_emplace(calls[rank], rank, rank).first->second.second = rank;
  }
  std::set<int> chosen;
  for (const auto& [sql, ends] : ranks) chosen.insert({ends.first, ends.second});
  const int stride = std::max<int>(std::ssize(calls) / kStridedCalls, 1);
  for (int rank = stride / 2; rank < std::ssize(calls); rank += stride) chosen.insert(rank);
  return chosen;
}

class DatabaseFaultTest : public ::testing::TestWithParam<std::string> {
 protected:
  Printout PrintOn(FaultyConnection& connection) {
    host::Application application(Installed(), connection);
    return RecordPrint(application, ExampleRequest(GetParam()), TestEnvironment(user), user);
  }

  TestDatabase database;
  RecordingUser user;
};

TEST_P(DatabaseFaultTest, AnyFailedCallIsReportedAndLeavesNoTrace) {
  const Snapshot before(database.Get());
  FaultyConnection sound(database.Get(), -1);
  ASSERT_EQ(PrintOn(sound).exit, ExitCode::Done);

  for (const int rank : CallsWorthFailing(sound.Calls())) {
    SCOPED_TRACE(Format("call %d: %s", {rank, sound.Calls()[rank]}));
    FaultyConnection faulty(database.Get(), rank);

    const Printout out = PrintOn(faulty);

    ASSERT_FALSE(faulty.InTransaction());
    // The last rollback is tried again, so one failure of it does no harm.
    if (sound.Calls()[rank] == "ROLLBACK") continue;
    EXPECT_NE(out.exit, ExitCode::Done);
    EXPECT_THAT(out.Said(), HasSubstr(kFault));
  }
  EXPECT_THAT(before.ChangedTables(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, DatabaseFaultTest, ::testing::ValuesIn(ExampleNames()), ReportName);

}  // namespace
}  // namespace folha::test
