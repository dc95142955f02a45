/*
 * Turns sections and messages into JSON lines for a file that PrintJob publishes even after a
 * failed run.
 */
#include "host/cli/trace_file.h"

#include <nlohmann/json.hpp>

namespace folha::host {
namespace {

using Json = nlohmann::ordered_json;

std::string Line(const Json& record) {
  // An indent of -1 keeps the record on one line, and invalid UTF-8 is replaced where dump would
  // otherwise throw.
  return record.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void TraceFile::Print(const PrintedSection& section) {
  Json vars = Json::object();
  for (const auto& [name, text] : section.values) vars[std::string(name)] = text;
  file_.Write(Line(
      {{"report", section.report}, {"page", section.page}, {"section", section.number}, {"vars", vars}}));
}

void TraceFile::Post(Caption caption, MessageType /*type*/, std::string_view text) {
  file_.Write(Line({{"caption", caption.text}, {"message", text}}));
}

}  // namespace folha::host
