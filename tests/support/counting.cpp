/*
 * Counts statements by wrapping them: Prepare hands out a Counted that adds to the entry of its
 * text in `runs` and then passes the call on. Runs and RunsOf sum these entries, and Forget sets
 * them to zero.
 */
#include "tests/support/counting.h"

#include <cstdint>
#include <span>
#include <utility>

namespace folha::test {
namespace {

class Counted final : public Statement {
 public:
  Counted(std::unique_ptr<Statement> statement, int& runs) : statement_(std::move(statement)), runs_(runs) {}

  QueryResult Query(std::span<const Value> values) override {
    ++runs_;
    return statement_->Query(values);
  }
  std::int64_t Execute(std::span<const Value> values) override {
    ++runs_;
    return statement_->Execute(values);
  }

 private:
  std::unique_ptr<Statement> statement_;
  // Refers to the number inside the connection's `runs` map, so the connection must outlive the
  // statement, and the entry must not be erased while the statement is in use.
  int& runs_;
};

}  // namespace

std::unique_ptr<Statement> CountingConnection::Prepare(std::string_view sql) {
  const std::string text(sql);
  ++prepared[text];
  return std::make_unique<Counted>(database_.Prepare(sql), runs[text]);
}

int CountingConnection::Runs() const {
  int all = 0;
  for (const auto& [text, times] : runs) all += times;
  return all;
}

int CountingConnection::RunsOf(std::string_view part) const {
  int all = 0;
  for (const auto& [text, times] : runs) {
    if (text.find(part) != std::string::npos) all += times;
  }
  return all;
}

void CountingConnection::Forget() {
  prepared.clear();
  // The statements prepared so far count on into their own entries.
  for (auto& [text, times] : runs) times = 0;
}

}  // namespace folha::test
