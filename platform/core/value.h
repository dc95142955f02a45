#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/date.h"

namespace folha {

/// The texts of a yes/no parameter or column.
namespace sim_nao {
inline constexpr std::string_view kSim = "1";
inline constexpr std::string_view kNao = "0";
}  // namespace sim_nao

enum class ValueType : std::uint8_t { Null, Boolean, Integer, Real, Text, Date, DateTime, Blob };

/// A typed, nullable value: a cell, a parameter, a bound argument. It takes sixteen bytes, and copies
/// share their text, so that large result sets stay small. Not for use across threads.
///
/// Each `As` reads null as zero, false, empty or the zero date, and throws EConvertError for a value
/// that cannot be read as that type. Texts are read in Brazilian form; a blank one reads as null does.
class Value {
 public:
  Value() = default;
  Value(std::same_as<bool> auto flag) : type_(ValueType::Boolean), data_{.integer = flag} {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) Value(T number)
      : type_(ValueType::Integer), data_{.integer = static_cast<std::int64_t>(number)} {}
  /// An enumerator is stored as its code.
  template <typename T>
  requires std::is_enum_v<T> Value(T code) : Value(static_cast<std::int64_t>(code)) {}
  Value(double number) : type_(ValueType::Real), data_{.real = number} {}
  Value(std::string_view text);
  Value(const std::string& text) : Value(std::string_view(text)) {}
  Value(const char* text) : Value(std::string_view(text)) {}
  Value(Date date);
  Value(DateTime moment);
  static Value Blob(std::string_view bytes);

  Value(const Value& other) noexcept;
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  ValueType Type() const { return type_; }
  bool IsNull() const { return type_ == ValueType::Null; }

  /// A real number is rounded.
  int AsInteger() const;
  /// The number that `AsInteger` gives, or nothing where it would fail.
  std::optional<int> TryAsInteger() const;
  std::int64_t AsInt64() const;
  std::optional<std::int64_t> TryAsInt64() const;
  double AsFloat() const;
  /// The number that `AsFloat` gives, or nothing where it would fail.
  std::optional<double> TryAsFloat() const;
  /// True for a number other than 0 and for the texts "1" and "True"; never throws.
  bool AsBoolean() const;
  Date AsDate() const;
  DateTime AsDateTime() const;
  /// Numbers and dates in Brazilian form, a Boolean as "1" or "0", a blob as its bytes.
  std::string AsString() const;
  /// The bytes of a text or blob without copying them; empty for any other type.
  std::string_view View() const;

  /// As Compare has it, so null equals null and 1 equals 1.0.
  friend bool operator==(const Value& a, const Value& b);

 private:
  struct SharedBytes;

  ValueType type_ = ValueType::Null;
  union {
    std::int64_t integer;
    double real;
    SharedBytes* bytes;
  } data_{};
};

using Values = std::vector<Value>;
using Rows = std::vector<Values>;

/// Negative, 0 or positive. Null comes first; numbers compare with numbers, dates with moments and texts
/// by CompareText. A text set against a number or date is read as one where it can be. Never throws.
int Compare(const Value& a, const Value& b);

std::ostream& operator<<(std::ostream& out, const Value& value);

/// Fills "%s" and "%d" with the next argument's text and "%1:s" with that of the numbered one; "%%" is
/// a percent sign. Throws EConvertError when an argument is missing.
std::string Format(std::string_view pattern, std::initializer_list<Value> arguments);
/// Reads `pattern` as Format does: `literal` receives the text between directives, and `argument` the
/// index of each directive's argument, of `count`. Throws as Format does.
void ReadPattern(std::string_view pattern, std::size_t count,
                 const std::function<void(std::string_view)>& literal,
                 const std::function<void(std::size_t)>& argument);

}  // namespace folha
