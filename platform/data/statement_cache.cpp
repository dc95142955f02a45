#include "platform/data/statement_cache.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha {
namespace {

/// Enough for every statement of the longest report; the one left unused longest makes room.
constexpr std::size_t kCacheCapacity = 512;

/// Stands for the n-th written value in a cached text: no parameter's name starts so.
constexpr char kWrittenMark = '#';

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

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

/// The text of the SQL literal that `sql` starts with, and its length; a doubled quote is one.
std::pair<std::string, std::size_t> ReadLiteral(std::string_view sql) {
  std::string text;
  for (std::size_t at = 1; at < sql.size(); ++at) {
    if (sql[at] != '\'') {
      text += sql[at];
    } else if (at + 1 < sql.size() && sql[at + 1] == '\'') {
      text += sql[at++];
    } else {
      return {text, at + 1};
    }
  }
  throw EDatabaseError("O comando SQL tem um texto sem fechamento.");
}

/// Writes each `:name` as $1, $2, ..., and collects the distinct names in that order.
std::string NumberParameters(std::string_view sql, std::vector<std::string>& names) {
  std::string numbered;
  while (!sql.empty()) {
    if (sql.size() < 2 || sql[0] != ':' || !(IsNameCharacter(sql[1]) || sql[1] == kWrittenMark)) {
      const std::size_t length = VerbatimLength(sql);
      numbered += sql.substr(0, length);
      sql.remove_prefix(length);
      continue;
    }
    sql.remove_prefix(1);
    const std::size_t length = std::find_if_not(sql.begin() + 1, sql.end(), IsNameCharacter) - sql.begin();
    const std::string_view name = sql.substr(0, length);
    sql.remove_prefix(length);

    auto known = std::ranges::find_if(names, [&](const std::string& each) { return SameText(each, name); });
    if (known == names.end()) known = names.emplace(known, name);
    numbered += '$' + std::to_string(known - names.begin() + 1);
  }
  return numbered;
}

/// The text with each value written in place put as `:#1`, `:#2`, ..., and those values; nothing when it
/// holds none.
std::optional<std::string> LiftWrittenValues(std::string_view sql, Values& written) {
  const auto startsValue = [](std::string_view text) {
    return text.size() > 1 && text[0] == ':' && (text[1] == '\'' || IsDigit(text[1]));
  };
  // Most texts hold none, and are run often: look for the signs before reading the text's grammar.
  bool marked = false;
  for (std::size_t at = sql.find(':'); at != std::string_view::npos && !marked; at = sql.find(':', at + 1)) {
    marked = startsValue(sql.substr(at));
  }
  if (!marked) return std::nullopt;

  std::optional<std::string> lifted;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < sql.size();) {
    const std::string_view rest = sql.substr(at);
    if (!startsValue(rest)) {
      at += VerbatimLength(rest);
      continue;
    }
    if (!lifted) lifted.emplace();
    *lifted += sql.substr(copied, at - copied);
    std::size_t length = 0;
    if (rest[1] == '\'') {
      auto [text, quoted] = ReadLiteral(rest.substr(1));
      written.emplace_back(text);
      length = 1 + quoted;
    } else {
      length = std::find_if_not(rest.begin() + 1, rest.end(), IsDigit) - rest.begin();
      const auto number = TryStrToInt(rest.substr(1, length - 1));
      if (!number)
        throw EDatabaseError("Número inválido no comando SQL: " + std::string(rest.substr(0, length)));
      written.emplace_back(*number);
    }
    *lifted += ':' + std::string(1, kWrittenMark) + std::to_string(written.size());
    at += length;
    copied = at;
  }
  if (lifted) *lifted += sql.substr(copied);
  return lifted;
}

}  // namespace

NamedStatement::NamedStatement(Connection& connection, std::string_view sql)
    : statement_(connection.Prepare(NumberParameters(sql, names_))) {
  for (const std::string& name : names_) {
    writtenAt_.push_back(name.starts_with(kWrittenMark) ? StrToIntDef(name.substr(1)) : 0);
    if (writtenAt_.back() == 0) ++callerCount_;
  }
}

Values NamedStatement::Arrange(const TParams& params) const {
  Values values;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (writtenAt_[i] != 0) continue;
    const Value* value = params.Find(names_[i]);
    if (!value) throw EDatabaseError("Parâmetro '" + names_[i] + "' do comando SQL sem valor.");
    values.push_back(*value);
  }
  return values;
}

QueryResult NamedStatement::Query(const Values& values, const Values& written) {
  return statement_->Query(Bind(values, written));
}

std::int64_t NamedStatement::Execute(const Values& values, const Values& written) {
  return statement_->Execute(Bind(values, written));
}

Values NamedStatement::Bind(const Values& values, const Values& written) const {
  if (values.size() != callerCount_) {
    std::vector<std::string> callers;
    for (std::size_t i = 0; i < names_.size(); ++i) {
      if (writtenAt_[i] == 0) callers.push_back(names_[i]);
    }
    throw EDatabaseError(Format("O comando SQL recebeu %d valores para %d parâmetros (%s).",
                                {values.size(), callerCount_, Join(callers, ", ")}));
  }
  if (written.empty()) return values;

  Values bound;
  bound.reserve(names_.size());
  auto next = values.begin();
  for (const std::size_t at : writtenAt_) bound.push_back(at == 0 ? *next++ : written.at(at - 1));
  return bound;
}

StatementCache::Bound StatementCache::Get(std::string_view sql) {
  Values written;
  const std::optional<std::string> lifted = LiftWrittenValues(sql, written);
  return {Prepared(lifted ? *lifted : sql), std::move(written)};
}

NamedStatement& StatementCache::Prepared(std::string_view text) {
  if (const auto found = index_.find(text); found != index_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->statement;
  }
  if (entries_.size() >= kCacheCapacity) {
    index_.erase(entries_.back().text);
    entries_.pop_back();
  }
  entries_.emplace_front(connection_, std::string(text));
  index_.emplace(entries_.front().text, entries_.begin());
  return entries_.front().statement;
}

}  // namespace folha
