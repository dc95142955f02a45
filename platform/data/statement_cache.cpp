/*
 * Prepares SQL written with `:name` and `?` for a connection that takes numbered parameters, and
 * keeps the prepared statements for reuse by their text. The constructor of NamedStatement
 * rewrites the text and records for each number which of two lists supplies its value; Bind merges
 * the lists by that record at each run. The cache pairs a list in order of use with an index into
 * it, and Get must change both together.
 */
#include "platform/data/statement_cache.h"

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/data/sql_scanner.h"

namespace folha {
namespace {

/// Enough for every statement of the longest report; the one left unused longest makes room.
constexpr std::size_t kCacheCapacity = 512;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// "a = :x AND b = ? AND c = :x" becomes "a = $1 AND b = $2 AND c = $1", with one name and one
// binding.
NamedStatement::NamedStatement(Connection& connection, std::string_view sql) {
  // Each `:name` and `?` is written $1, $2, ...; a name used again takes its first number.
  std::string numbered;
  // Runs parallel to `names_`. A name's place there is not its number once a `?` comes earlier: in
  // "?, :a" the first name has number 2.
  std::vector<std::size_t> numberOfName;
  SqlScanner scanner(sql);
  for (numbered += scanner.TakeSpace(); !scanner.AtEnd(); numbered += scanner.TakeSpace()) {
    const auto [kind, text] = scanner.TakeToken();
    if (kind != TokenKind::Parameter || text.starts_with('$')) {
      numbered += text;
      continue;
    }
    // Empty for a `?`, which therefore matches no known name.
    const std::string_view name = text.substr(1);
    // A value written in place, such as `:1`, would otherwise be bound as a parameter of that name.
    if (!name.empty() && IsDigit(name.front())) {
      throw EDatabaseError("O parâmetro '" + std::string(text) + "' do comando SQL começa por um algarismo.");
    }
    const auto known =
        std::ranges::find_if(names_, [&](const std::string& each) { return SameText(each, name); });
    // `anonymous_` has one entry for each number given out, so its size plus one is the next.
    std::size_t number = anonymous_.size() + 1;
    if (text == "?") {
      anonymous_.push_back(true);
      ++bindingCount_;
    } else if (known == names_.end()) {
      names_.emplace_back(name);
      anonymous_.push_back(false);
      numberOfName.push_back(number);
    } else {
      number = numberOfName[known - names_.begin()];
    }
    numbered += '$' + std::to_string(number);
  }
  statement_ = connection.Prepare(numbered);
}

Values NamedStatement::Arrange(const TParams& params) const {
  Values values;
  // Going by the names, not by the params, gives the order that Bind expects and passes over
  // params that the statement does not use.
  for (const std::string& name : names_) {
    const Value* value = params.Find(name);
    if (!value) throw EDatabaseError("Parâmetro '" + name + "' do comando SQL sem valor.");
    values.push_back(*value);
  }
  return values;
}

QueryResult NamedStatement::Query(const Values& values, const Values& bindings) {
  return statement_->Query(Bind(values, bindings));
}

std::int64_t NamedStatement::Execute(const Values& values, const Values& bindings) {
  return statement_->Execute(Bind(values, bindings));
}

Values NamedStatement::Bind(const Values& values, const Values& bindings) const {
  // Both counts must match exactly, because the merge below steps through the lists without
  // checking for their ends.
  if (values.size() != names_.size()) {
    throw EDatabaseError(Format("O comando SQL recebeu %d valores para %d parâmetros (%s).",
                                {values.size(), names_.size(), Join(names_, ", ")}));
  }
  if (bindings.size() != bindingCount_) {
    throw EDatabaseError(Format("O trecho do comando SQL trouxe %d valores para %d marcas '?'.",
                                {bindings.size(), bindingCount_}));
  }
  // Without a `?` the numbers follow the names, so the values are in order already.
  if (bindings.empty()) return values;

  Values bound;
  bound.reserve(anonymous_.size());
  auto named = values.begin();
  auto next = bindings.begin();
  // For a name, a `?` and a name, values 10 and 30 with binding 20 give 10, 20, 30.
  for (const bool fromText : anonymous_) bound.push_back(fromText ? *next++ : *named++);
  return bound;
}

NamedStatement& StatementCache::Get(std::string_view text) {
  if (const auto found = index_.find(text); found != index_.end()) {
    // Splicing moves the entry to the front without copying it, so the iterator in the index stays
    // valid.
    entries_.splice(entries_.begin(), entries_, found->second);
    return found->second->statement;
  }
  if (entries_.size() >= kCacheCapacity) {
    // The index goes first, as its key is a view into the text of the entry about to be destroyed.
    index_.erase(entries_.back().text);
    entries_.pop_back();
  }
  // The entry is built before it is indexed, so a text that fails to prepare leaves nothing behind
  // in either. The key must view the entry's own copy, since the caller's text may be gone by the
  // next call.
  entries_.emplace_front(connection_, std::string(text));
  index_.emplace(entries_.front().text, entries_.begin());
  return entries_.front().statement;
}

}  // namespace folha
