#include "host/drivers/cells.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <functional>

#include "platform/core/error.h"
#include "platform/core/number.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

constexpr std::string_view kMomentShape = "0000-00-00 00:00:00";
constexpr std::size_t kDateSize = kMomentShape.find(' ');

bool HasMomentShape(std::string_view text) {
  if (text.size() != kDateSize && text.size() != kMomentShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kMomentShape[i] == '0' ? text[i] < '0' || text[i] > '9' : text[i] != kMomentShape[i]) return false;
  }
  return true;
}

int ReadDigits(std::string_view text, std::size_t at, std::size_t count) {
  int number = 0;
  for (const char digit : text.substr(at, count)) number = number * 10 + digit - '0';
  return number;
}

void WriteDigits(std::string& text, std::size_t at, std::size_t count, int number) {
  for (; count > 0; number /= 10) text[at + --count] = static_cast<char>('0' + number % 10);
}

}  // namespace

std::string ToIsoText(DateTime moment) {
  std::string text(kMomentShape.substr(0, kDateSize));
  WriteDigits(text, 0, 4, moment.date.Year());
  WriteDigits(text, 5, 2, moment.date.Month());
  WriteDigits(text, 8, 2, moment.date.Day());
  if (moment.seconds != 0) text += FormatDateTime(" hh:nn:ss", moment);
  return text;
}

std::optional<DateTime> FromIsoText(std::string_view text) {
  if (text.size() > kMomentShape.size() && text[kMomentShape.size()] == '.') {
    text = text.substr(0, kMomentShape.size());
  }
  if (!HasMomentShape(text)) return std::nullopt;

  const int year = ReadDigits(text, 0, 4);
  const int month = ReadDigits(text, 5, 2);
  const int day = ReadDigits(text, 8, 2);
  if (year == 0 || !(std::chrono::year(year) / month / day).ok()) return std::nullopt;

  DateTime moment{Date(year, month, day)};
  if (text.size() > kDateSize) {
    moment.seconds = (ReadDigits(text, 11, 2) * 60 + ReadDigits(text, 14, 2)) * 60 + ReadDigits(text, 17, 2);
  }
  return moment;
}

std::string ToSqlNumber(double number) {
  std::string text = FloatToStr(number);
  std::ranges::replace(text, ',', '.');
  return text;
}

std::optional<double> FromSqlNumber(std::string_view text) {
  double number = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

const Value& BoundValue(std::span<const Value> values, std::size_t index) {
  const auto refuse = [index](std::string_view fault) {
    ThrowDatabaseError(Format("o valor do parâmetro %d %s", {index + 1, fault}));
  };

  if (index >= values.size()) refuse("não foi informado");
  const Value& value = values[index];
  if (value.Type() == ValueType::Text) {
    const std::string_view text = value.View();
    if (!IsValidUtf8(text) || text.find('\0') != std::string_view::npos) {
      refuse("não é um texto UTF-8 válido");
    }
  } else if (value.Type() == ValueType::Real && !std::isfinite(value.AsFloat())) {
    refuse("não é um número finito");
  } else if (value.Type() == ValueType::Date || value.Type() == ValueType::DateTime) {
    static const Date kFirst(1, 1, 1);
    static const Date kLast(9999, 12, 31);
    if (value.AsDate() < kFirst || value.AsDate() > kLast) refuse("não é uma data válida");
  }
  return value;
}

std::vector<std::string> TextsOf(std::span<const Value> cells) {
  std::vector<std::string> texts;
  for (const Value& cell : cells) texts.push_back(cell.AsString());
  return texts;
}

void ThrowDatabaseError(std::string_view reason) {
  throw EDatabaseError("Erro no banco de dados: " + Trim(reason));
}

void ThrowConstraintError(std::string_view reason, EConstraintError::Kind kind, std::string table,
                          std::string object) {
  throw EConstraintError("Erro no banco de dados: " + Trim(reason), kind, std::move(table),
                         std::move(object));
}

Value TextPool::Share(std::string_view text) {
  Value& slot = recent_[std::hash<std::string_view>()(text) % recent_.size()];
  if (slot.IsNull() || slot.View() != text) slot = text;
  return slot;
}

}  // namespace folha::host
