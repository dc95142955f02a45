/*
 * Holds a value as a type tag beside one payload: a number, a packed day and time, or a pointer to
 * counted bytes. Constructors set tag and payload together, and copying, moving and destruction
 * consult the tag to know whether there is an owner to count. The numeric `As` readers build on
 * the `Try` readers and turn an empty result into an error. Compare sorts types into families
 * first, and Format joins values into message text through ReadPattern.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <new>
#include <optional>
#include <ostream>
#include <utility>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha {
namespace {

// A date or moment is held as its day's serial number above the seconds since midnight.
constexpr int kSecondsBits = 32;
constexpr std::int64_t kSecondsMask = (std::int64_t{1} << kSecondsBits) - 1;

constexpr bool HoldsBytes(ValueType type) { return type == ValueType::Text || type == ValueType::Blob; }

// A blob is not quoted in the message, since its bytes need not be readable text.
[[noreturn]] void ThrowNotA(const Value& value, std::string_view what) {
  const std::string shown = value.Type() == ValueType::Blob ? "(binário)" : value.AsString();
  throw EConvertError("'" + shown + "' não é " + std::string(what) + ".");
}

/// Reads "d/m/yyyy", with or without "hh:nn" or "hh:nn:ss" after it.
std::optional<DateTime> TryStrToDateTime(std::string_view text) {
  const auto pieces = Split(Trim(text), ' ');
  const auto date = pieces.empty() || pieces.size() > 2 ? std::nullopt : TryStrToDate(pieces.front());
  if (!date) return std::nullopt;
  if (pieces.size() == 1) return DateTime{*date};

  const auto time = Split(pieces.back(), ':');
  if (time.size() != 2 && time.size() != 3) return std::nullopt;
  // Missing seconds count as 0 and an unreadable part as -1, which is refused. "8:30" runs through
  // 8, 510 and 30600.
  int seconds = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const int number = i < time.size() ? StrToIntDef(time[i], -1) : 0;
    if (number < 0 || number >= (i == 0 ? 24 : 60)) return std::nullopt;
    seconds = seconds * 60 + number;
  }
  return DateTime{*date, seconds};
}

/// Values of one family compare with each other; the families themselves stand in this order.
enum class Family { Null, Number, Moment, Text, Blob };

constexpr Family FamilyOf(ValueType type) {
  switch (type) {
    case ValueType::Null: return Family::Null;
    case ValueType::Date:
    case ValueType::DateTime: return Family::Moment;
    case ValueType::Text: return Family::Text;
    case ValueType::Blob: return Family::Blob;
    default: return Family::Number;
  }
}

template <typename T>
int Order(const T& a, const T& b) {
  return (b < a) - (a < b);
}

// A text that cannot be read as the value's family falls back to the order of the families: 10
// against "9" gives 1, but against "abc" it gives -1, as numbers stand before texts.
int CompareWithText(const Value& value, std::string_view text) {
  const Family family = FamilyOf(value.Type());
  if (family == Family::Number) {
    if (const auto number = TryStrToFloat(text)) return Order(value.AsFloat(), *number);
  } else if (family == Family::Moment) {
    if (const auto moment = TryStrToDateTime(text)) return Order(value.AsDateTime(), *moment);
  }
  return Order(family, Family::Text);
}

}  // namespace

/// The count of owners and the size, with the bytes after them in the same allocation.
struct Value::SharedBytes {
  std::size_t owners;
  std::size_t size;

  static SharedBytes* Copy(std::string_view bytes) {
    // The creator is the first owner. The characters have no terminating zero, so `size` alone
    // tells where they end.
    auto* shared = new (::operator new(sizeof(SharedBytes) + bytes.size())) SharedBytes{1, bytes.size()};
    std::ranges::copy(bytes, shared->Data());
    return shared;
  }

  char* Data() { return reinterpret_cast<char*>(this + 1); }
};

Value::Value(std::string_view text) : type_(ValueType::Text), data_{.bytes = SharedBytes::Copy(text)} {}

// The delegated constructor packs the day with 0 seconds and only the tag changes, so a date
// equals the moment at its midnight.
Value::Value(Date date) : Value(DateTime{date}) { type_ = ValueType::Date; }

// The seconds must fit the low 32 bits. Day 2 at 01:00 is held as 2 * 2^32 + 3600, and AsDateTime
// gets both parts back by shift and mask.
Value::Value(DateTime moment)
    : type_(ValueType::DateTime),
      data_{.integer = (std::int64_t{moment.date.Serial()} << kSecondsBits) + moment.seconds} {}

// Both types own their bytes alike, so changing the tag leaves the count of owners right.
Value Value::Blob(std::string_view bytes) {
  Value blob(bytes);
  blob.type_ = ValueType::Blob;
  return blob;
}

Value::Value(const Value& other) noexcept : type_(other.type_), data_(other.data_) {
  if (HoldsBytes(type_)) ++data_.bytes->owners;
}

// The source becomes null, so its destructor leaves the bytes to the new owner and the count stays
// as it was.
Value::Value(Value&& other) noexcept
    : type_(std::exchange(other.type_, ValueType::Null)), data_(other.data_) {}

// The parameter is already a copy or a moved value. After the swap it carries the old content away
// and releases it, so self-assignment needs no test.
Value& Value::operator=(Value other) noexcept {
  std::swap(type_, other.type_);
  std::swap(data_, other.data_);
  return *this;
}

Value::~Value() {
  if (HoldsBytes(type_) && --data_.bytes->owners == 0) ::operator delete(data_.bytes);
}

int Value::AsInteger() const {
  if (const auto number = TryAsInteger()) return *number;
  AsInt64();  // fails with the reason when the value is no number
  ThrowNotA(*this, "um número inteiro válido");
}

std::optional<int> Value::TryAsInteger() const {
  const std::optional<std::int64_t> number = TryAsInt64();
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::int64_t Value::AsInt64() const {
  if (const auto number = TryAsInt64()) return *number;
  AsFloat();  // fails with the reason when the value is no number
  ThrowNotA(*this, "um número inteiro válido");
}

std::optional<std::int64_t> Value::TryAsInt64() const {
  // Integers are returned without a detour through double, which would round many of those beyond
  // 2^53.
  if (type_ == ValueType::Integer || type_ == ValueType::Boolean) return data_.integer;
  if (type_ == ValueType::Null) return 0;

  constexpr double kBeyondInt64 = 0x1p63;
  const std::optional<double> number = TryAsFloat();
  if (!number) return std::nullopt;
  const double whole = RoundValor(*number, 0);
  // The negated test also refuses NaN, and the cast below is undefined outside the range. A real
  // 2.7 becomes 3, but the text "2,7" is refused because rounding changed it.
  if (!(std::abs(whole) < kBeyondInt64) || (type_ == ValueType::Text && whole != *number))
    return std::nullopt;
  return static_cast<std::int64_t>(whole);
}

double Value::AsFloat() const {
  if (const auto number = TryAsFloat()) return *number;
  if (type_ == ValueType::Text) return StrToFloat(View());
  ThrowNotA(*this, "um número válido");
}

std::optional<double> Value::TryAsFloat() const {
  switch (type_) {
    case ValueType::Real: return data_.real;
    case ValueType::Integer:
    case ValueType::Boolean: return static_cast<double>(data_.integer);
    case ValueType::Null: return 0.0;
    case ValueType::Text: return IsBlank(View()) ? 0.0 : TryStrToFloat(View());
    default: return std::nullopt;
  }
}

bool Value::AsBoolean() const {
  // Texts are matched, not read as numbers: "2" is false while the number 2 is true. Dates and
  // blobs never reach AsFloat, which would throw for them.
  if (type_ == ValueType::Text) return View() == sim_nao::kSim || SameText(View(), "True");
  return FamilyOf(type_) == Family::Number && AsFloat() != 0;
}

Date Value::AsDate() const { return AsDateTime().date; }

DateTime Value::AsDateTime() const {
  if (FamilyOf(type_) == Family::Moment) {
    return {Date::FromSerial(static_cast<int>(data_.integer >> kSecondsBits)),
            static_cast<int>(data_.integer & kSecondsMask)};
  }
  if (type_ == ValueType::Null) return {};
  if (type_ == ValueType::Text) {
    if (IsBlank(View())) return {};
    if (const auto moment = TryStrToDateTime(View())) return *moment;
  }
  ThrowNotA(*this, "uma data válida");
}

std::string Value::AsString() const {
  switch (type_) {
    case ValueType::Boolean:
    case ValueType::Integer: return std::to_string(data_.integer);
    case ValueType::Real: return FloatToStr(data_.real);
    case ValueType::Date:
    case ValueType::DateTime: {
      const DateTime moment = AsDateTime();
      return moment.seconds == 0 ? DateToStr(moment.date) : FormatDateTime("dd/mm/yyyy hh:nn:ss", moment);
    }
    default: return std::string(View());
  }
}

// The view lasts only while some Value owns the bytes; assigning to the last owner or destroying
// it ends the view.
std::string_view Value::View() const {
  return HoldsBytes(type_) ? std::string_view(data_.bytes->Data(), data_.bytes->size) : std::string_view();
}

bool operator==(const Value& a, const Value& b) {
  // Copies of one text share a pointer, which settles the matter without reading the bytes.
  // CompareText can be skipped since it gives 0 for identical texts alone.
  if (a.type_ == b.type_ && HoldsBytes(a.type_)) {
    return a.data_.bytes == b.data_.bytes || a.View() == b.View();
  }
  return Compare(a, b) == 0;
}

int Compare(const Value& a, const Value& b) {
  // Compared as doubles, 9007199254740992 and 9007199254740993 would be equal.
  if (a.Type() == ValueType::Integer && b.Type() == ValueType::Integer) {
    return Order(a.AsInt64(), b.AsInt64());
  }

  const Family family = FamilyOf(a.Type());
  const Family other = FamilyOf(b.Type());
  if (family != other) {
    if (other == Family::Text) return CompareWithText(a, b.View());
    if (family == Family::Text) return -CompareWithText(b, a.View());
    return Order(family, other);
  }
  switch (family) {
    case Family::Number: return Order(a.AsFloat(), b.AsFloat());
    case Family::Moment: return Order(a.AsDateTime(), b.AsDateTime());
    case Family::Text: return CompareText(a.View(), b.View());
    default: return a.View().compare(b.View());
  }
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
  return out << (value.IsNull() ? "null" : value.AsString());
}

void ReadPattern(std::string_view pattern, std::size_t count,
                 const std::function<void(std::string_view)>& literal,
                 const std::function<void(std::size_t)>& argument) {
  const auto refuse = [pattern] {
    return EConvertError("Formato inválido ou sem argumento: '" + std::string(pattern) + "'.");
  };

  // A numbered directive also moves `next`: after "%1:s" a plain "%s" takes argument 2, counted
  // from 0.
  std::size_t next = 0;
  std::string_view rest = pattern;
  for (std::size_t at = rest.find('%'); at != std::string_view::npos; at = rest.find('%')) {
    literal(rest.substr(0, at));
    rest.remove_prefix(at + 1);
    if (rest.starts_with('%')) {
      literal("%");
    } else {
      const std::size_t digits = rest.find_first_not_of("0123456789");
      if (digits != std::string_view::npos && rest[digits] == ':') {
        // A number too large for int becomes -1, which turns into the largest std::size_t and is
        // refused by the test against `count`.
        next = static_cast<std::size_t>(StrToIntDef(rest.substr(0, digits), -1));
        rest.remove_prefix(digits + 1);
      }
      if (!(rest.starts_with('s') || rest.starts_with('d')) || next >= count) throw refuse();
      argument(next++);
    }
    rest.remove_prefix(1);
  }
  literal(rest);
}

// The letter does not restrict the type: "%d" takes a text too. Arguments that no directive names
// are ignored.
std::string Format(std::string_view pattern, std::initializer_list<Value> arguments) {
  std::string text;
  ReadPattern(
      pattern, arguments.size(), [&](std::string_view piece) { text += piece; },
      [&](std::size_t index) { text += std::data(arguments)[index].AsString(); });
  return text;
}

}  // namespace folha
