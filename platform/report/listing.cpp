#include "platform/report/listing.h"

#include <algorithm>
#include <vector>

#include "platform/core/number.h"

namespace folha {
namespace {

void PrintSections(TnrwReport& report, const std::vector<int>& sections) {
  for (const int section : sections) report.RepPrintSection(section);
}

/// The position of the last row of the group that starts at row `first`.
int LastOfGroup(TnClientDataSet& rows, int first, const std::vector<std::string>& columns) {
  if (columns.empty()) return rows.RecordCount();
  const std::string names = Join(columns, ";");
  rows.SetRecNo(first);
  const Values key = rows.FieldValues(names);
  int last = first;
  for (rows.Next(); !rows.Eof() && rows.FieldValues(names) == key; rows.Next()) ++last;
  return last;
}

}  // namespace

void PrintListing(TnrwReport& report) {
  const Listing& listing = report.Definition().listing;
  const int copies = std::max(StrToIntDef(report.GetParams().GetValues(listing.copiesParam), 1), 1);
  const bool pagePerGroup = listing.pagePerGroup && report.Holds(*listing.pagePerGroup);
  const bool hasQuery = !report.Definition().queries.empty();
  TnClientDataSet& rows = report.GetQueries(0);
  const int count = hasQuery ? rows.RecordCount() : 1;

  const int detail = static_cast<int>(listing.detail.size());
  for (int first = 1; first <= count;) {
    const int last = hasQuery ? LastOfGroup(rows, first, listing.groupColumns) : first;
    for (int copy = 0; copy < copies; ++copy) {
      if (pagePerGroup) report.SetCSLIsPageEnd(true);
      const bool lastGroup = last == count && copy == copies - 1;
      // A header goes over with the group's first line, and heads each further page of the group; the totals
      // go with its last line.
      KeepTogether group(report, {.head = static_cast<int>(listing.header.size()) + detail, .tail = detail});
      for (int row = first; row <= last; ++row) {
        if (hasQuery) rows.SetRecNo(row);
        if (row == first) {
          PrintSections(report, listing.header);
          // A page that the group runs onto opens with its header again.
          for (const int section : listing.header) report.SetContinuation(section);
        }
        PrintSections(report, listing.detail);
      }
      group.Closing();
      PrintSections(report, listing.footer);
      if (lastGroup) PrintSections(report, listing.summary);
      group.End();
    }
    first = last + 1;
  }
}

}  // namespace folha
