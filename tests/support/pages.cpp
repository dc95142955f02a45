/*
 * Groups the printed sections by document and page, then tests the first and the last section of
 * every page against the rules. Page heads are dropped while grouping, so "first" means the first
 * section below them.
 */
#include "tests/support/pages.h"

#include <algorithm>
#include <map>

#include "platform/core/value.h"

namespace folha::test {

Texts PageFaults(const Printout& printout, const PageRules& rules, std::string_view report) {
  std::map<std::pair<std::string, int>, std::vector<int>> pages;
  for (const SectionRecord& record : printout.sections) {
    if (!report.empty() && record.report != report) continue;
    // Creates the entry even when the page holds nothing but page heads, so that such a page can
    // still be found lacking a required section.
    std::vector<int>& page = pages[{record.document, record.page}];
    if (!rules.pageHeads.contains(record.section)) page.push_back(record.section);
  }
  Texts faults;
  const auto fault = [&](const auto& key, std::string_view what, int section) {
    faults.push_back(
        Format("%spage %d %s %d", {key.first.empty() ? "" : key.first + ": ", key.second, what, section}));
  };
  for (const auto& [key, sections] : pages) {
    if (!rules.oneOnEveryPage.empty() &&
        std::ranges::none_of(sections, [&](int section) { return rules.oneOnEveryPage.contains(section); })) {
      // Names the smallest of the accepted sections: with {4, 9} required and neither present, the
      // line says "lacks 4".
      fault(key, "lacks", *rules.oneOnEveryPage.begin());
    }
    if (sections.empty()) continue;
    // What ends the whole print heads nothing, as a closing note does.
    const bool last = key == pages.rbegin()->first;
    if (!last && rules.headings.contains(sections.back())) fault(key, "ends with", sections.back());
    if (rules.details.contains(sections.front())) fault(key, "opens with", sections.front());
  }
  return faults;
}

}  // namespace folha::test
