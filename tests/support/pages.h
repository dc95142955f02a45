#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/support/recording.h"

namespace folha::test {

/// What a clerk needs of every page of a report: the sections that head a page, which the check passes over;
/// the headings, which must not end a page; and the detail lines, which a page must not open with, since
/// they would not say whose they are.
struct PageRules {
  std::set<int> pageHeads;
  std::set<int> headings;
  std::set<int> details;
  /// Of a form: sections of which each of its pages must carry one, such as its head or its continuation.
  std::set<int> oneOnEveryPage;
};

/// What breaks the rules, a line for each page at fault ("page 3 opens with 26"); empty when nothing does.
/// The last section of the print may be a heading's, as a closing note is.
Texts PageFaults(const Printout& printout, const PageRules& rules, std::string_view report = {});

}  // namespace folha::test
