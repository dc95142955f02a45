#include "platform/data/statement_cache.h"

#include <algorithm>
#include <cctype>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {
namespace {

/// Texts with a code list spliced in may be new for every employee; the cache must not grow with them.
constexpr std::size_t kCacheCapacity = 512;

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The length of the literal, quoted name, comment or cast sign that `sql` starts with; 1 for anything else.
std::size_t VerbatimLength(std::string_view sql) {
  const auto through = [&](std::size_t from, std::string_view closing) {
    const std::size_t end = sql.find(closing, from);
    return end == std::string_view::npos ? sql.size() : end + closing.size();
  };
  if (sql.starts_with('\'') || sql.starts_with('"')) return through(1, sql.substr(0, 1));
  if (sql.starts_with("--")) return through(2, "\n");
  if (sql.starts_with("/*")) return through(2, "*/");
  return sql.starts_with("::") ? 2 : 1;
}

/// Writes each `:name` as $1, $2, ..., and collects the distinct names in that order.
std::string NumberParameters(std::string_view sql, std::vector<std::string>& names) {
  std::string numbered;
  while (!sql.empty()) {
    if (sql.size() < 2 || sql[0] != ':' || !IsNameCharacter(sql[1])) {
      const std::size_t length = VerbatimLength(sql);
      numbered += sql.substr(0, length);
      sql.remove_prefix(length);
      continue;
    }
    sql.remove_prefix(1);
    const std::string_view name(sql.begin(), std::ranges::find_if_not(sql, IsNameCharacter));
    sql.remove_prefix(name.size());

    auto known = std::ranges::find_if(names, [&](const std::string& each) { return SameText(each, name); });
    if (known == names.end()) known = names.emplace(known, name);
    numbered += '$' + std::to_string(known - names.begin() + 1);
  }
  return numbered;
}

}  // namespace

NamedStatement::NamedStatement(Connection& connection, std::string_view sql)
    : statement_(connection.Prepare(NumberParameters(sql, names_))) {}

Values NamedStatement::Arrange(const TParams& params) const {
  Values values;
  for (const std::string& name : names_) {
    const Value* value = params.Find(name);
    if (!value) throw EDatabaseError("Parâmetro '" + name + "' do comando SQL sem valor.");
    values.push_back(*value);
  }
  return values;
}

QueryResult NamedStatement::Query(const Values& values) {
  CheckCount(values);
  return statement_->Query(values);
}

std::int64_t NamedStatement::Execute(const Values& values) {
  CheckCount(values);
  return statement_->Execute(values);
}

void NamedStatement::CheckCount(const Values& values) const {
  if (values.size() == names_.size()) return;
  throw EDatabaseError(Format("O comando SQL recebeu %d valores para %d parâmetros (%s).",
                              {values.size(), names_.size(), Join(names_, ", ")}));
}

NamedStatement& StatementCache::Get(std::string_view sql) {
  if (const auto found = statements_.find(sql); found != statements_.end()) return found->second;
  if (statements_.size() >= kCacheCapacity) statements_.clear();
  return statements_.try_emplace(std::string(sql), connection_, sql).first->second;
}

}  // namespace folha
