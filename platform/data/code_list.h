#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/data/sql_fragment.h"

// A code list is what the user types to select companies, contracts and the like: codes and ranges such
// as "1,3,10-20", separated by "," or ";". Anything else is an EConvertError that shows the text.

namespace folha {

/// Both ends are included; a single code is both.
template <typename Code>
struct Interval {
  Code from;
  Code to;
};

/// The intervals of a list of whole numbers; none for a blank text.
std::vector<Interval<int>> ParseCodeList(std::string_view text);
/// The same for codes that are texts of letters, digits and dots, such as "01.02,02.01-02.09".
std::vector<Interval<std::string>> ParseTextCodeList(std::string_view text);

enum class FilterForm { Plain, LeadingAnd };

/// The SQL condition that `column` is in the list, with its codes as values; empty for a blank list.
SqlFragment FilterInterval(std::string_view column, std::string_view codes,
                           FilterForm form = FilterForm::LeadingAnd);
/// The same for a text column.
SqlFragment FilterTextInterval(std::string_view column, std::string_view codes,
                               FilterForm form = FilterForm::LeadingAnd);

}  // namespace folha
