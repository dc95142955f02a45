#include "platform/report/listing.h"

#include <algorithm>
#include <vector>

#include "platform/core/number.h"

namespace folha {
namespace {

void PrintSections(TnrwReport& report, const std::vector<int>& sections) {
  for (const int section : sections) report.RepPrintSection(section);
}

/// A header that would be the last thing on its page goes to the next, with its first line.
void PrintHeader(TnrwReport& report, const Listing& listing) {
  for (const int section : listing.header) {
    if (!listing.detail.empty() && !report.CanPrintSections({{section}, {listing.detail.front()}})) {
      report.SetCSLIsPageEnd(true);
    }
    report.RepPrintSection(section);
  }
}

/// A group's last line goes to the next page with the totals that close the group, when those would stand
/// there alone; unless they would not fit on a new page either.
void KeepWithTotals(TnrwReport& report, const Listing& listing, bool firstRow, bool lastGroup) {
  std::vector<SectionCount> closing;
  const auto add = [&](const std::vector<int>& sections) {
    for (const int section : sections) closing.push_back({section});
  };
  if (firstRow) add(listing.header);
  add(listing.detail);
  add(listing.footer);
  if (lastGroup) add(listing.summary);
  if (!report.CanPrintSections(closing) && report.FitOnANewPage(closing)) report.SetCSLIsPageEnd(true);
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

  for (int first = 1; first <= count;) {
    const int last = hasQuery ? LastOfGroup(rows, first, listing.groupColumns) : first;
    for (int copy = 0; copy < copies; ++copy) {
      if (pagePerGroup) report.SetCSLIsPageEnd(true);
      const bool lastGroup = last == count && copy == copies - 1;
      const bool closes = !listing.footer.empty() || (lastGroup && !listing.summary.empty());
      for (int row = first; row <= last; ++row) {
        if (hasQuery) rows.SetRecNo(row);
        if (row == last && closes && !(row == first && pagePerGroup)) {
          KeepWithTotals(report, listing, row == first, lastGroup);
        }
        if (row == first) PrintHeader(report, listing);
        PrintSections(report, listing.detail);
      }
      PrintSections(report, listing.footer);
    }
    first = last + 1;
  }
  if (count > 0) PrintSections(report, listing.summary);
}

}  // namespace folha
