/*
 * Prints a report once for each combination of separator values. The value lists are all read
 * first; then `Visit` recurses one separator per level, setting its parameter to each value in
 * turn, and at the bottom begins a document and prints.
 */
#include "platform/report/separators.h"

#include "platform/core/raised_flag.h"
#include "platform/core/scope_exit.h"
#include "platform/data/sql.h"

namespace folha {
namespace {

struct Separator {
  TnpqParamItem* param;
  std::vector<std::string> values;
};

std::vector<Separator> ReadSeparators(TnrwReport& report) {
  std::vector<Separator> separators;
  for (TnpqParamItem* param : report.GetParams().GetSeparadores()) {
    // Tested inside the loop, so a report without the handler is refused only when some parameter
    // is marked as a separator.
    if (!report.events.OnSQLSeparador) {
      throw EParamRefused(param->Name(), "o relatório não aceita separadores.");
    }
    SqlFragment sql;
    // The size is taken before this separator is added, which makes it the index counted from 0.
    report.events.OnSQLSeparador(param->Definition().separatorColumn, sql,
                                 static_cast<int>(separators.size()));

    Separator& separator = separators.emplace_back(Separator{param});
    const Cursor values = ExecutarSQL(sql);
    for (const auto& row : *values) separator.values.push_back(row.Field(0).AsString());
  }
  return separators;
}

// Joins the values into the document's key: "10" at the first level and "3" at the second give
// "10_3". A separator without values yields no document at all.
void Visit(TnrwReport& report, std::span<const Separator> separators, const std::string& key,
           const std::function<void()>& print) {
  if (separators.empty()) {
    bool generate = true;
    if (report.events.OnListaValueParamsSeparador) report.events.OnListaValueParamsSeparador(generate);
    if (!generate) return;
    report.GetDocument().BeginDocument(key);
    print();
    return;
  }
  const Separator& separator = separators.front();
  for (int done = 0; const std::string& value : separator.values) {
    if (report.CSLShowProgress(done++, static_cast<int>(separator.values.size()))) return;
    separator.param->SetKey(value);
    Visit(report, separators.subspan(1), key.empty() ? value : key + "_" + value, print);
  }
}

}  // namespace

void ForEachSeparatorKey(TnrwReport& report, const std::function<void()>& print) {
  const std::vector<Separator> separators = ReadSeparators(report);
  // Locals die in reverse order, so the keys are dropped before the flag goes, also when `print`
  // throws.
  const RaisedFlag separating(report.separating);
  const ScopeExit restore([&] {
    for (const Separator& separator : separators) separator.param->DropKey();
  });
  Visit(report, separators, "", print);
}

}  // namespace folha
