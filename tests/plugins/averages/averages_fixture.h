#pragma once

#include <string>

#include "plugins/averages/sheet.h"
#include "tests/support/variable_pay_fixture.h"

namespace folha::averages {

using namespace evento;
using host::ExitCode;
using test::Printout;
using test::Texts;

inline const Date kJanuary2024(2024, 1, 1);

class AveragesReportTest : public test::VariablePayTest {
 protected:
  /// For each line of months, its months; an italic one is in parentheses.
  static Texts Months(const Printout& printout) {
    Texts lines;
    for (const auto& line : printout.Of(Section::GridLine)) {
      if (line["C0"] != "Referencia") continue;
      Texts months;
      for (int column = 1; column <= 13; ++column) {
        const std::string month = line[Format("C%d", {column})].substr(0, 2);
        const bool italic = line.styles.at(Format("Etq%d", {column})).italic;
        if (!month.empty()) months.push_back(italic ? "(" + month + ")" : month);
      }
      lines.push_back(Join(months, " "));
    }
    return lines;
  }

  /// The original grand total of each event.
  static Texts GrandTotals(const Printout& printout) {
    Texts totals;
    for (const auto& line : printout.Of(Section::GridLine)) {
      if (line["C0"] == "Total") totals.push_back(line["C14"]);
    }
    return totals;
  }

  /// "contract@page" for each employee header, with the number that its page shows.
  static Texts Pages(const Printout& printout) {
    Texts pages;
    std::string number;
    for (const auto& record : printout.sections) {
      if (record.section == kPageHeaderSection) {
        const std::string rest = record.text.substr(record.text.find("Página "));
        number = Split(rest, ' ').at(1);
      } else if (record.Is(Section::Employee)) {
        pages.push_back(record["Step_1.CodigoFuncContr"] + "@" + number);
      }
    }
    return pages;
  }
};

}  // namespace folha::averages
