/*
 * Splits a condition into terms once, then tests them against the texts that the reader gives at
 * each call.
 */
#include "platform/report/condition.h"

#include <algorithm>

#include "platform/core/text.h"

namespace folha {

Condition::Condition(std::string_view text) {
  for (const std::string& word : Split(text, ' ')) {
    if (word.empty()) continue;
    const auto equals = word.find('=');
    if (equals == std::string::npos) {
      const bool negated = word.starts_with('!');
      terms_.push_back({.name = word.substr(negated ? 1 : 0), .negated = negated});
    } else {
      // In `name!=a,b` the `!` stands just before the `=`, so the name ends one character earlier;
      // `equals > 0` guards a word that opens with `=`.
      const bool negated = equals > 0 && word[equals - 1] == '!';
      terms_.push_back({.name = word.substr(0, negated ? equals - 1 : equals),
                        .values = Split(word.substr(equals + 1), ','),
                        .negated = negated});
    }
  }
}

bool Condition::Holds(const Reader& read) const {
  return std::ranges::all_of(terms_, [&](const Term& term) {
    const std::string text = Trim(read(term.name));
    const bool matches = term.values.empty() ? !text.empty() : std::ranges::count(term.values, text) > 0;
    // With pLote blank, `!pLote` gives matches false and negated true, so the term holds.
    return matches != term.negated;
  });
}

}  // namespace folha
