/*
 * Supplies the SQL functions and the collation that rewritten statements call. SQLite enters
 * through an instance of Call, whose Compute function reads the arguments into Values and returns
 * one, and Answer hands that back in a form SQLite can hold. Nothing here keeps state between
 * calls. InstallFunctions has to run on a connection before a rewritten statement is prepared
 * there, because SQLite keeps functions per connection.
 */
#include "host/drivers/sqlite_functions.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "host/drivers/cells.h"
#include "host/drivers/sqlite_types.h"
#include "platform/core/environment.h"
#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha::host {
namespace {

using Arguments = sqlite3_value**;

// The pointer is asked for before the size, the order SQLite wants, since fetching the bytes may
// convert the value and change its length. The view is good only during the current call.
std::string_view Bytes(sqlite3_value* argument) {
  const auto* bytes = static_cast<const char*>(sqlite3_value_blob(argument));
  return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(argument))};
}

Value Read(sqlite3_value* argument) {
  switch (sqlite3_value_type(argument)) {
    case SQLITE_INTEGER: return sqlite3_value_int64(argument);
    case SQLITE_FLOAT: return sqlite3_value_double(argument);
    case SQLITE_TEXT: return Bytes(argument);
    case SQLITE_BLOB: return Value::Blob(Bytes(argument));
    default: return {};
  }
}

void AnswerText(sqlite3_context* call, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, which is often a temporary, such as the result of
  // ToIsoText in Answer.
  sqlite3_result_text64(call, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Answer(sqlite3_context* call, const Value& value) {
  switch (value.Type()) {
    case ValueType::Null: return sqlite3_result_null(call);
    case ValueType::Boolean:
    case ValueType::Integer: return sqlite3_result_int64(call, value.AsInt64());
    case ValueType::Real: return sqlite3_result_double(call, value.AsFloat());
    case ValueType::Text: return AnswerText(call, value.View());
    case ValueType::Date:
    case ValueType::DateTime: return AnswerText(call, ToIsoText(value.AsDateTime()));
    case ValueType::Blob:
      return sqlite3_result_blob64(call, value.View().data(), value.View().size(), SQLITE_TRANSIENT);
  }
}

/// No exception may cross SQLite's frames: it becomes the statement's error.
template <Value (*Compute)(Arguments)>
void Call(sqlite3_context* call, int, Arguments arguments) {
  try {
    Answer(call, Compute(arguments));
  } catch (const std::exception& error) {
    sqlite3_result_error(call, error.what(), -1);
  }
}

template <Value (*Convert)(const Value&, SqlType)>
Value Converted(Arguments arguments) {
  // The arguments arrive as TypeArguments writes them: the value, then the kind, the size and the
  // scale. Changing the order in one place means changing it in the other.
  return Convert(Read(arguments[0]), {static_cast<ValueType>(sqlite3_value_int(arguments[1])),
                                      sqlite3_value_int(arguments[2]), sqlite3_value_int(arguments[3])});
}

template <std::string (*Change)(std::string_view)>
Value InCase(Arguments arguments) {
  const Value text = Read(arguments[0]);
  // A null, a number or a blob comes back unchanged, so upper(12) stays the integer 12.
  return text.Type() == ValueType::Text ? Change(text.View()) : text;
}

/// A bound text that spells a date is compared as that date.
Value Operand(Arguments arguments) {
  const Value value = Read(arguments[0]);
  // Text such as '05/03/2024' leaves here in ISO spelling, the one in which dates are stored, so
  // that comparing the texts compares the days. Text that is no date passes as it is.
  const auto moment = value.Type() == ValueType::Text ? ReadMoment(value.View()) : std::nullopt;
  return moment ? *moment : value;
}

Value Extract(Arguments arguments) {
  const Value date = CastTo(Read(arguments[1]), {ValueType::Date});
  if (date.IsNull()) return date;

  const std::string_view field = Bytes(arguments[0]);
  // The parts are returned as doubles so that dividing them keeps the fraction: a month of 3
  // divided by 2 gives 1.5, where integers would give 1.
  if (field == "YEAR") return static_cast<double>(date.AsDate().Year());
  if (field == "MONTH") return static_cast<double>(date.AsDate().Month());
  if (field == "DAY") return static_cast<double>(date.AsDate().Day());
  throw EDatabaseError("EXTRACT não conhece " + std::string(field));
}

Value CurrentDate(Arguments) { return Today(); }
Value CurrentTimestamp(Arguments) { return Now(); }

int CompareAsRead(void*, int sizeA, const void* a, int sizeB, const void* b) {
  return CompareText({static_cast<const char*>(a), static_cast<std::size_t>(sizeA)},
                     {static_cast<const char*>(b), static_cast<std::size_t>(sizeB)});
}

struct Function {
  const char* name;
  int argumentCount;
  void (*call)(sqlite3_context*, int, Arguments);
};

// The names must match those written by sqlite_dialect.cpp. SQLite refuses a call with another
// number of arguments, which is why the Compute functions index theirs without checking.
constexpr Function kFunctions[] = {
    {"folha_cast", 4, Call<Converted<CastTo>>}, {"folha_store", 4, Call<Converted<StoreAs>>},
    {"folha_operand", 1, Call<Operand>},        {"folha_extract", 2, Call<Extract>},
    {"folha_today", 0, Call<CurrentDate>},      {"folha_now", 0, Call<CurrentTimestamp>},
    {"upper", 1, Call<InCase<UpperCase>>},      {"lower", 1, Call<InCase<LowerCase>>},
};

}  // namespace

bool InstallFunctions(sqlite3* database) {
  // A deterministic call on constants is made once per run of a statement, and can drive an index.
  const auto install = [database](const Function& function) {
    return sqlite3_create_function(database, function.name, function.argumentCount,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function.call, nullptr,
                                   nullptr) == SQLITE_OK;
  };
  return std::ranges::all_of(kFunctions, install) &&
         sqlite3_create_collation(database, "folha_reading", SQLITE_UTF8, nullptr, CompareAsRead) ==
             SQLITE_OK;
}

}  // namespace folha::host
