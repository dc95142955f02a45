/*
 * Turns a typed list of codes into a SQL condition in two steps: Parse reads the text into
 * intervals, and ConditionOf writes them as terms joined by OR. Number and text codes share both
 * templates and differ in the reader passed to Parse and in the overloads that write the JSON
 * array and read its elements.
 */
#include "platform/data/code_list.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha {
namespace {

// The digit test comes first, so a sign or an inner blank is refused whatever TryStrToInt accepts.
std::optional<int> ReadNumberCode(const std::string& text) {
  const bool digitsOnly = std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); });
  return digitsOnly ? TryStrToInt(text) : std::nullopt;
}

std::optional<std::string> ReadTextCode(const std::string& text) {
  const auto isAllowed = [](unsigned char c) { return c == '.' || (c < 0x80 && std::isalnum(c)); };
  if (text.empty() || !std::ranges::all_of(text, isAllowed)) return std::nullopt;
  return text;
}

template <typename Code>
std::vector<Interval<Code>> Parse(std::string_view text,
                                  std::optional<Code> (*readCode)(const std::string&)) {
  const auto refusal = [&] {
    return EConvertError("Lista de códigos inválida: \"" + std::string(text) + "\".");
  };

  std::vector<Interval<Code>> intervals;
  for (const std::string& item : Split(ReplaceAll(text, ";", ","), ',')) {
    // Empty items are skipped, so "1,,3" gives two intervals.
    if (IsBlank(item)) continue;
    const std::vector<std::string> ends = Split(item, '-');
    // For a single code, front and back are the same piece, so "7" becomes 7 to 7. "1-2-3" has
    // three pieces and the numbers "20-10" run backwards; both are refused.
    const auto from = readCode(Trim(ends.front()));
    const auto to = readCode(Trim(ends.back()));
    // Text codes compare character by character, so as texts "9-10" is refused: "10" sorts before
    // "9".
    if (ends.size() > 2 || !from || !to || *to < *from) throw refusal();
    intervals.push_back({*from, *to});
  }
  // A list of separators alone would select everyone.
  if (intervals.empty() && !IsBlank(text)) throw refusal();
  return intervals;
}

/// The codes as a JSON array, which both databases read as rows.
std::string JsonArray(const std::vector<int>& codes) {
  std::vector<std::string> items;
  for (const int code : codes) items.push_back(std::to_string(code));
  return "[" + Join(items, ",") + "]";
}

/// Text codes hold letters, digits and dots alone, which JSON takes as they stand.
std::string JsonArray(const std::vector<std::string>& codes) {
  std::vector<std::string> items;
  for (const std::string& code : codes) items.push_back('"' + code + '"');
  return "[" + Join(items, ",") + "]";
}

// The argument only picks the overload by the type of the code; its value is not read.
std::string_view ElementOf(int) { return "CAST(value AS INTEGER)"; }
std::string_view ElementOf(const std::string&) { return "value"; }

/// A code list changes with every employee of a report printed once a termination, so its codes are bound
/// values: whatever they are, the text stays the same.
template <typename Code>
SqlFragment ConditionOf(std::string_view column, const std::vector<Interval<Code>>& intervals,
                        FilterForm form) {
  if (intervals.empty()) return {};

  std::vector<Code> codes;
  std::vector<std::string> terms;
  Values values;
  for (const auto& [from, to] : intervals) {
    if (from == to) {
      codes.push_back(from);
    } else {
      terms.push_back(Format("%s BETWEEN ? AND ?", {column}));
      values.insert(values.end(), {Value(from), Value(to)});
    }
  }
  // Values must follow the order of the `?` marks, so the single codes go to the front of both
  // lists. "1,3,10-20" gives an IN term with "[1,3]", then a BETWEEN with 10 and 20.
  if (codes.size() == 1) {
    terms.insert(terms.begin(), Format("%s = ?", {column}));
    values.insert(values.begin(), Value(codes.front()));
  } else if (!codes.empty()) {
    terms.insert(terms.begin(),
                 Format("%s IN (SELECT %s FROM json_each(?))", {column, ElementOf(codes.front())}));
    values.insert(values.begin(), Value(JsonArray(codes)));
  }
  // The parentheses keep the OR terms together when other conditions stand before them with AND.
  const std::string text = (form == FilterForm::LeadingAnd ? " AND (" : "(") + Join(terms, " OR ") + ")";
  return SqlFragment(text, std::move(values));
}

}  // namespace

std::vector<Interval<int>> ParseCodeList(std::string_view text) { return Parse(text, ReadNumberCode); }

std::vector<Interval<std::string>> ParseTextCodeList(std::string_view text) {
  return Parse(text, ReadTextCode);
}

SqlFragment FilterInterval(std::string_view column, std::string_view codes, FilterForm form) {
  return ConditionOf(column, ParseCodeList(codes), form);
}

SqlFragment FilterTextInterval(std::string_view column, std::string_view codes, FilterForm form) {
  return ConditionOf(column, ParseTextCodeList(codes), form);
}

}  // namespace folha
