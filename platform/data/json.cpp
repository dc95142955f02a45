/*
 * Turns a flat JSON object into named values and back. Parse takes simple members only, and text
 * that reads as a date becomes one; ToJson writes dates as text again.
 */
#include "platform/data/json.h"

#include <nlohmann/json.hpp>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {
namespace {

using Json = nlohmann::ordered_json;

Value TextOrDate(const std::string& text) {
  // "2024-03-15" splits into three parts and is tried as 15/03/2024; what is not a date stays the
  // text it was.
  const std::vector<std::string> parts = Split(text.substr(0, text.find('T')), '-');
  if (parts.size() == 3 && parts[0].size() == 4) {
    if (const auto date = TryStrToDate(parts[2] + "/" + parts[1] + "/" + parts[0])) return *date;
  }
  return text;
}

Value FromJson(const std::string& name, const Json& json) {
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  // Has to come before is_number, which is true for integers too.
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return TextOrDate(json.get<std::string>());
  throw EConvertError(Format("O membro '%s' do documento JSON não é um valor simples.", {name}));
}

Json AsJson(const Value& value) {
  switch (value.Type()) {
    case ValueType::Null: return nullptr;
    case ValueType::Boolean: return value.AsBoolean();
    case ValueType::Integer: return value.AsInt64();
    case ValueType::Real: return value.AsFloat();
    case ValueType::Date: return FormatDateTime("yyyy-mm-dd", value.AsDate());
    case ValueType::DateTime: return FormatDateTime("yyyy-mm-ddThh:nn:ss", value.AsDateTime());
    default: return value.AsString();
  }
}

}  // namespace

JsonObject JsonObject::Parse(std::string_view text) {
  // Without exceptions a malformed text yields a discarded value, which is no object, so the test
  // below covers it too.
  const Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) throw EConvertError("O texto recebido não é um documento JSON.");

  JsonObject object;
  for (const auto& [name, member] : json.items()) object.Set(name, FromJson(name, member));
  return object;
}

std::string JsonObject::ToJson() const {
  // Starts as an object, so that having no members gives {} and not null.
  Json json = Json::object();
  for (const auto& [name, value] : *this) json[name] = AsJson(value);
  // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace folha
