/*
 * Reads NAME=VALUE texts in two steps: ReadParamsFile picks the lines, and ParseAssignments splits
 * them, as it also does for the command line.
 */
#include "host/cli/params_file.h"

#include <fstream>

#include "host/cli/exit_code.h"
#include "host/drivers/drivers.h"

namespace folha::host {

std::vector<ParamAssignment> ParseAssignments(const std::vector<std::string>& texts) {
  std::vector<ParamAssignment> assignments;
  for (const std::string& text : texts) {
    const auto equals = text.find('=');
    if (equals == std::string::npos) {
      throw UsageError(Format("\"%s\" is not of the form NAME=VALUE", {Shown(DescribeLocation(text))}));
    }
    // Only the first "=" separates, so "A=b=c" gives the name "A" and the value "b=c". The value
    // keeps its spaces.
    assignments.push_back({Trim(text.substr(0, equals)), text.substr(equals + 1)});
  }
  return assignments;
}

std::vector<std::string> ReadParamsFile(const std::filesystem::path& file) {
  // Some editors start a UTF-8 file with this mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::ifstream stream(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(stream, line);) {
    line = Trim(ReplaceAll(line, kByteOrderMark, ""));
    if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
  }
  // A file that did not open, or broke off, ends the loop without the end-of-file flag.
  if (!stream.eof()) throw UsageError(Format("cannot read \"%s\"", {file.string()}));
  return lines;
}

}  // namespace folha::host
