/*
 * Turns a query template into an SqlFragment by replacing its directives in braces, and gathers
 * the values that the query may bind. Expand copies plain text and passes what stands in braces to
 * Directive, which for conditional or named text calls Expand again one level deeper. The filters
 * read the parameters as they are now, a split key included, while QueryValues reads them as
 * typed.
 */
#include "platform/report/query_text.h"

#include <utility>

#include "platform/data/sql.h"
#include "platform/report/companies.h"

namespace folha {
namespace {

constexpr int kMaxDepth = 32;

/// The text before the first of the separators, and the text after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separators) {
  const auto at = text.find_first_of(separators);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

// Counts nested braces, so that a directive may contain others: in a{b{c}d}, open 1 gives 7. The
// character at open must be the opening brace.
std::size_t ClosingBrace(std::string_view text, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    if (text[at] == '{') ++depth;
    if (text[at] == '}' && --depth == 0) return at;
  }
  throw Exception("A consulta do relatório tem uma chave sem fechamento.");
}

class Expander {
 public:
  Expander(const NameMap<std::string>& fragments, TnpqPowerParam& params)
      : fragments_(fragments), params_(params) {}

  SqlFragment Expand(std::string_view text, int depth) const {
    if (depth > kMaxDepth) throw Exception("Um trecho da consulta do relatório usa a si mesmo.");
    SqlFragment sql;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
      const auto close = ClosingBrace(text, open);
      sql += text.substr(0, open);
      sql += Directive(text.substr(open + 1, close - open - 1), depth);
      text.remove_prefix(close + 1);
    }
    return sql += text;
  }

 private:
  SqlFragment Directive(std::string_view directive, int depth) const {
    const auto [verb, arguments] = Cut(directive, " \n");
    if (verb == "when") {
      // Only the first colon ends the condition; later ones belong to the text. When the condition
      // is false the text is not expanded, so directives inside it are neither looked up nor
      // checked.
      const auto [condition, text] = Cut(arguments, ":");
      const auto read = [this](std::string_view name) { return params_.GetValues(name); };
      return Condition(condition).Holds(read) ? Expand(text, depth + 1) : SqlFragment();
    }
    if (verb == "in" || verb == "key") {
      const auto [column, name] = Cut(arguments, " ");
      // Param throws for an unknown name, where a when condition reads it as empty.
      const TnpqParamItem& item = params_.Param(Trim(name));
      return verb == "in" ? item.Filter(column) : item.KeyFilter(column);
    }
    if (verb == "companies") {
      return FilterInterval(arguments, SelectedCompanies(params_));
    }
    // An unknown fragment name falls through to the same exception as an unknown verb.
    if (const auto fragment = fragments_.find(arguments); verb == "use" && fragment != fragments_.end()) {
      return Expand(fragment->second, depth + 1);
    }
    throw Exception(Format("A consulta do relatório tem a diretiva desconhecida {%s}.", {directive}));
  }

  const NameMap<std::string>& fragments_;
  TnpqPowerParam& params_;
};

}  // namespace

SqlFragment ExpandQuery(std::string_view sql, const NameMap<std::string>& fragments, TnpqPowerParam& params) {
  return Expander(fragments, params).Expand(sql, 0);
}

TParams QueryValues(TnpqPowerParam& params) {
  TParams values;
  for (int index = 0; index < params.GetCount(); ++index) {
    const TnpqParamItem item = params.GetParams(index).AsTyped();
    values.Set(item.Name(), item.GetValue());
    if (item.Definition().type != ParamType::Date) continue;
    // A parameter pX holding 15 March adds pXFirstOfMonth as 1 March and pXLastOfMonth as 31
    // March. For a blank date both are set to null, so the names exist either way.
    values.Set(item.Name() + "FirstOfMonth", item.IsNull() ? Value() : item.GetAsDate().FirstOfMonth());
    values.Set(item.Name() + "LastOfMonth", item.IsNull() ? Value() : item.GetAsDate().LastOfMonth());
  }
  return values;
}

}  // namespace folha
