#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/number.h"
#include "tests/support/host_fixture.h"

// Walks the documents of every termination of the sample, in every order, currency and teacher mode, and
// checks the rule that a clerk signs them by: each earning and deduction of the termination is on the page
// once, every amount is in the one currency of the document, and the earnings less the deductions come to
// the net value, unless the notice says why they do not.

namespace folha::test {
namespace {

/// The index of the commerce agreement, quoted on the first of each month only.
constexpr int kIndexCurrency = 10;
constexpr std::string_view kNetNotice = "O valor líquido da rescisão não está igual";

struct Source {
  const char* param;
  const char* suffix;
};
constexpr Source kSources[] = {{"pSimulado=0", ""}, {"pSimulado=1", "SIMUL"}, {"pReintegracao=1", "REINT"}};
constexpr const char* kReports[] = {"TerminationStatementReport", "TerminationSummaryReport",
                                    "SimulatedTerminationSummaryReport"};

struct SampleTermination {
  Source source;
  int company = 0;
  int contract = 0;
  int complement = 0;
  double quotation = 0;
};

/// An earning or deduction that the termination pays.
struct PaidEvent {
  int code = 0;
  bool deduction = false;
  double value = 0;
};

struct Combination {
  std::string report;
  int order = 0;
  int teachers = 0;
  bool currency = false;
};

std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::string::size_type start = 0;
  for (std::string::size_type bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1) {
    cells.push_back(line.substr(start, bar - start));
  }
  cells.push_back(line.substr(start));
  return cells;
}

/// A number of a query's cells, which have a decimal comma.
double Number(std::string text) {
  std::ranges::replace(text, ',', '.');
  return std::stod(text);
}

/// "1.234,56" as a number; nothing for any other text, such as hours, days or percentages.
std::optional<double> Money(const std::string& text) {
  static const std::regex kMoney(R"(^-?\d{1,3}(\.\d{3})*,\d{2}$)");
  if (!std::regex_match(text, kMoney)) return std::nullopt;
  std::string plain;
  for (const char c : text) {
    if (c == ',')
      plain += '.';
    else if (c != '.')
      plain += c;
  }
  return std::stod(plain);
}

/// The amounts inside a text, such as the notes of an average or the rate of a lesson.
std::vector<double> AmountsIn(const std::string& text) {
  static const std::regex kAmount(R"((\d{1,3}(?:\.\d{3})*,\d{2,4})(?![\d%]))");
  std::vector<double> amounts;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kAmount); it != std::sregex_iterator();
       ++it) {
    std::string plain;
    for (const char c : (*it)[1].str()) {
      if (c == ',')
        plain += '.';
      else if (c != '.')
        plain += c;
    }
    amounts.push_back(std::stod(plain));
  }
  return amounts;
}

/// The variables of each section that hold money, and those whose texts hold some.
const std::map<int, std::vector<std::string>>& MoneyVariables() {
  static const std::map<int, std::vector<std::string>> kVariables{
      {8, {"C1", "C2"}},
      {10, {"C0", "C2", "C3"}},
      {11, {"C0", "C1", "C2", "C3", "pSalarioBase", "pRemun", "pSaldoFGTS"}},
      {12, {"C1", "C2"}},
      {15, {"C1", "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9", "C10", "C11", "C12", "C13", "C14"}},
      {18, {"C2", "C3"}},
      {19, {"C1", "C2", "C3", "C8"}},
      {27, {"C8"}},
      {30, {"C2", "C3"}},
      {32, {"C2", "C3", "FGTS0", "FGTS2"}},
      {33, {"FGTS2"}},
      {34, {"FGTS0", "FGTS1"}}};
  return kVariables;
}
const std::map<int, std::vector<std::string>>& TextVariables() {
  static const std::map<int, std::vector<std::string>> kVariables{
      {10, {"C5"}}, {19, {"C4"}}, {24, {"C0"}}, {29, {"C0"}}};
  return kVariables;
}

std::optional<std::string> Shown(const SectionRecord& record, const std::string& name) {
  const auto found = record.vars.find(name);
  if (found == record.vars.end()) return std::nullopt;
  return found->second;
}

/// Whether an amount in the currency is the amount in reais, converted. Averages are worked out in the
/// currency, so their sums may differ by the cents of a few months.
bool Converts(double inCurrency, double inReais, double quotation) {
  return std::abs(inCurrency - inReais / quotation) <= 0.015 + 1e-3 * std::abs(inReais / quotation);
}

class SampleWalk : public HostTest {
 protected:
  /// With the index's latest quotation on or before the day of each: that of its end, or of its payment.
  static std::vector<SampleTermination> Terminations(std::string_view day = "DATARESC") {
    std::vector<SampleTermination> all;
    for (const Source& source : kSources) {
      for (const std::string& line : QueryLines(Format(
               R"(SELECT R.CODIGOEMPRESA, R.CODIGOFUNCCONTR, R.COMPLEMENTAR, Q.VALORCOTACAO
                    FROM RESCISAO%s R
                    JOIN COTACAO Q ON Q.CODIGOMOEDA = %d
                     AND Q.DATACOTACAO = (SELECT MAX(X.DATACOTACAO) FROM COTACAO X
                                           WHERE X.CODIGOMOEDA = Q.CODIGOMOEDA AND X.DATACOTACAO <= R.%s)
                   ORDER BY 1, 2, 3)",
               {source.suffix, kIndexCurrency, day}))) {
        const std::vector<std::string> cells = Split(line);
        all.push_back(
            {source, std::stoi(cells[0]), std::stoi(cells[1]), std::stoi(cells[2]), Number(cells[3])});
      }
    }
    return all;
  }

  /// Also the informative events that a document may list, which pay nothing, as negative codes.
  static std::vector<PaidEvent> PaidEvents(const SampleTermination& termination) {
    std::vector<PaidEvent> events;
    for (const std::string& line : QueryLines(Format(
             R"(SELECT R.CODIGOEVENTO, E.TIPOEVENTO, R.VALOREVENTO
                  FROM RESCISAOEVENTO%s R JOIN EVENTO E ON E.CODIGOEVENTO = R.CODIGOEVENTO
                 WHERE R.CODIGOEMPRESA = %d AND R.CODIGOFUNCCONTR = %d AND R.COMPLEMENTAR = %d
                   AND R.CODIGOEVENTO < 5000 AND R.VALOREVENTO > 0)",
             {termination.source.suffix, termination.company, termination.contract,
              termination.complement}))) {
      const std::vector<std::string> cells = Split(line);
      const int type = std::stoi(cells[1]);
      const bool pays = type >= 1 && type <= 3;
      events.push_back({(pays ? 1 : -1) * std::stoi(cells[0]), type == 3, Number(cells[2])});
    }
    return events;
  }

  /// The term forms that print a termination of its source, each with whether it selects one complementary
  /// number; the simulation process keeps its terminations apart by their dates, and its form prints all of
  /// the contract's.
  static std::vector<std::pair<std::string, bool>> TermForms(const SampleTermination& termination) {
    const std::string_view suffix = termination.source.suffix;
    if (suffix.empty()) return {{"TerminationTermReport", true}, {"SimulatedTerminationTermReport", true}};
    if (suffix == "SIMUL") return {{"SimulatedProcessTerminationTermReport", false}};
    return {};
  }

  Printout PrintOf(const SampleTermination& termination, const Combination& combination) {
    Texts params{termination.source.param, "pDemonstMed=1", "pDetalharFaltas=1",
                 // Informative amounts are listed too, apart from the columns that make the totals.
                 "pTipoEvento=4;5;6", Format("pCodigoEmpresa=%d", {termination.company}),
                 Format("pCodigoFuncContr=%d", {termination.contract}),
                 Format("pComplementarCheck=%d", {termination.complement}),
                 Format("oStep_1=%d", {combination.order}),
                 Format("pDetalharEventosProfessores=%d", {combination.teachers})};
    if (combination.currency) params.push_back(Format("pMoeda=%d", {kIndexCurrency}));
    return PrintExample(combination.report, params);
  }
};

/// What the lines of a document show, by event.
struct ShownEvents {
  std::map<int, double> byCode;  ///< Deductions negative.
  double earnings = 0;
  double deductions = 0;
  int lines = 0;
};

ShownEvents EventsShown(const Printout& printout, const std::vector<PaidEvent>& paid) {
  std::set<int> informative;
  for (const PaidEvent& event : paid) {
    if (event.code < 0) informative.insert(-event.code);
  }
  ShownEvents shown;
  std::optional<int> event;
  const auto add = [&](const SectionRecord& record) {
    for (const auto& [column, sign] : {std::pair{"C2", 1}, {"C3", -1}}) {
      const std::optional<std::string> text = Shown(record, column);
      const std::optional<double> amount = text ? Money(*text) : std::nullopt;
      if (!amount || !event || informative.contains(*event)) continue;
      shown.byCode[*event] += sign * *amount;
      (sign > 0 ? shown.earnings : shown.deductions) += *amount;
      ++shown.lines;
    }
  };
  for (const SectionRecord& record : printout.sections) {
    if (record.section == 30) {
      // A teacher's event heads its class lines.
      const std::optional<std::string> code = Shown(record, "C0");
      if (code && !code->empty() && std::isdigit(static_cast<unsigned char>(code->front()))) {
        event = std::stoi(*code);
        add(record);
      }
    } else if (record.section == 10) {
      // Beneficiaries and class lines stand under their event's line.
      const std::optional<std::string> code = Shown(record, "C4");
      if (code && !code->empty()) event = std::stoi(*code);
      add(record);
    }
  }
  return shown;
}

/// Each earning and deduction is shown once with its amount, and the amounts that no event of the termination
/// explains are those of the agreement differences that it books.
std::vector<std::string> CheckEachEventOnce(const std::vector<PaidEvent>& paid, const ShownEvents& shown,
                                            double quotation, bool itemised) {
  std::vector<std::string> faults;
  const double cents = 0.005 * (shown.lines + 1) + 1e-6;
  std::map<int, double> rest = shown.byCode;
  double missingEarnings = 0;
  double missingDeductions = 0;
  for (const PaidEvent& event : paid) {
    if (event.code < 0) continue;
    const double expected = (event.deduction ? -1 : 1) * event.value / quotation;
    const auto found = rest.find(event.code);
    if (found == rest.end()) {
      (event.deduction ? missingDeductions : missingEarnings) += std::abs(expected);
      continue;
    }
    if (std::abs(found->second - expected) > cents) {
      faults.push_back(Format("event %d shows %s for %s",
                              {event.code, FloatToStr(found->second), FloatToStr(RoundValor(expected))}));
    }
    rest.erase(found);
  }
  double otherEarnings = 0;
  double otherDeductions = 0;
  for (const auto& [code, amount] : rest) (amount > 0 ? otherEarnings : otherDeductions) += std::abs(amount);
  if (!itemised) {
    if (!rest.empty()) faults.push_back("a summary shows an event that the termination does not pay");
    return faults;
  }
  if (std::abs(missingEarnings - otherEarnings) > cents ||
      std::abs(missingDeductions - otherDeductions) > cents) {
    faults.push_back(
        Format("missing %s|%s, shown apart %s|%s",
               {FloatToStr(RoundValor(missingEarnings)), FloatToStr(RoundValor(missingDeductions)),
                FloatToStr(RoundValor(otherEarnings)), FloatToStr(RoundValor(otherDeductions))}));
  }
  return faults;
}

/// The totals add the lines up, and the earnings less the deductions are the net value.
std::vector<std::string> CheckTotals(const Printout& printout, const ShownEvents& shown) {
  if (printout.Said().find(kNetNotice) != std::string::npos) return {};

  const std::vector<SectionRecord> totals = printout.Of(11);
  if (totals.size() != 1) return {Format("%d blocks of totals", {static_cast<int>(totals.size())})};
  const auto amount = [&](const char* name) { return Money(totals.front()[name]).value_or(-1); };
  const double gross = amount("C1");
  const double deductions = amount("C2");
  const double net = amount("C3");
  // In every currency the totals are the sums of the printed lines, to the cent.
  constexpr double kExact = 1e-6;

  std::vector<std::string> faults;
  if (std::abs(gross - deductions - net) > kExact) {
    faults.push_back(
        Format("%s less %s is not %s", {totals.front()["C1"], totals.front()["C2"], totals.front()["C3"]}));
  }
  if (std::abs(gross - shown.earnings) > kExact || std::abs(deductions - shown.deductions) > kExact) {
    faults.push_back(Format("the lines come to %s|%s", {FloatToStr(RoundValor(shown.earnings)),
                                                        FloatToStr(RoundValor(shown.deductions))}));
  }
  return faults;
}

/// Each grid of money totals its own months, and each footer states the amount that its note explains: the
/// share "O valor pago é P% de W" of a worth W is the amount paid. The share is that of the amounts in reais;
/// in another currency the worth is worked out from rates rounded to cents, so it explains the amount paid
/// to within a cent.
std::vector<std::string> CheckAverages(const Printout& printout, bool converted) {
  static const std::regex kShare(R"(O valor pago é ([\d.,]+)% de ([\d.,]+))");
  std::vector<std::string> faults;
  for (const SectionRecord& record : printout.sections) {
    if (record.section == 15 && (record["C0"] == "Original" || record["C0"] == "Corr %")) {
      double months = 0;
      bool money = true;
      for (int column = 1; column <= 13 && money; ++column) {
        const std::string text = record["C" + std::to_string(column)];
        const std::optional<double> amount = Money(text);
        if (!text.empty() && !amount) money = false;
        // A month in italics is not used, and so out of the total.
        const auto style = record.styles.find("Etq" + std::to_string(column));
        if (style == record.styles.end() || !style->second.italic) months += amount.value_or(0);
      }
      const std::optional<double> total = Money(record["C14"]);
      if (money && total && std::abs(*total - months) > 1e-6) {
        faults.push_back(
            Format("a grid's months come to %s under %s", {FloatToStr(RoundValor(months)), record["C14"]}));
      }
    }
    std::smatch share;
    const std::string notes = record.section == 19 ? record["C4"] : "";
    if (std::regex_search(notes, share, kShare)) {
      const std::vector<double> rate = AmountsIn(share[1].str() + " ");
      const std::optional<double> worth = Money(share[2].str());
      const std::optional<double> paid = Money(record["C8"]);
      // The rate is shown to the hundredth of a percent, so it explains the amount to within that.
      const double cents = converted ? 0.011 : 0.006;
      if (!rate.empty() && worth && paid &&
          std::abs(rate.front() / 100 * *worth - *paid) > *worth * 5e-5 + cents) {
        faults.push_back(Format("a footer states %s beside \"%s\"", {record["C8"], share[0].str()}));
      }
    }
  }
  return faults;
}

/// Every amount of the converted document is its amount in reais, divided by the quotation.
std::vector<std::string> CheckOneCurrency(const Printout& inReais, const Printout& converted,
                                          double quotation) {
  // Shorter amounts may wrap a note into fewer lines, and so move a page end: the headers of the pages are
  // compared apart, and the gaps and rules that close a page are left out.
  const auto body = [](const Printout& printout, bool headers) {
    std::vector<const SectionRecord*> records;
    for (const SectionRecord& record : printout.sections) {
      const bool furniture =
          record.section == 1 || record.section == 9 || record.section == 20 || record.section == 23;
      if (!furniture && (record.section == 12) == headers) records.push_back(&record);
    }
    return records;
  };
  const std::vector<const SectionRecord*> reais = body(inReais, false);
  const std::vector<const SectionRecord*> currency = body(converted, false);
  if (reais.size() != currency.size()) return {"the converted document has other sections"};

  // A page's header shows the wage in force where it starts, which is one of those of the document in reais.
  std::vector<std::string> faults;
  for (const SectionRecord* header : body(converted, true)) {
    const auto same = [&](const SectionRecord* inR) {
      return std::ranges::all_of(std::array{"C1", "C2"}, [&](const char* name) {
        const std::optional<double> was = Money((*inR)[name]);
        const std::optional<double> is = Money((*header)[name]);
        return was && is && Converts(*is, *was, quotation);
      });
    };
    if (std::ranges::none_of(body(inReais, true), same)) {
      faults.push_back(Format("a page's hours show %s and %s", {(*header)["C1"], (*header)["C2"]}));
    }
  }

  for (std::size_t i = 0; i < reais.size(); ++i) {
    const SectionRecord& before = *reais[i];
    const SectionRecord& after = *currency[i];
    if (before.section != after.section)
      return {Format("section %d became %d", {before.section, after.section})};

    if (const auto money = MoneyVariables().find(before.section); money != MoneyVariables().end()) {
      for (const std::string& name : money->second) {
        const std::optional<std::string> was = Shown(before, name);
        const std::optional<std::string> is = Shown(after, name);
        const std::optional<double> inR = was ? Money(*was) : std::nullopt;
        const std::optional<double> inC = is ? Money(*is) : std::nullopt;
        if (inR.has_value() != inC.has_value() || (inR && !Converts(*inC, *inR, quotation))) {
          faults.push_back(Format("section %d %s: %s in reais, %s converted",
                                  {before.section, name, was.value_or(""), is.value_or("")}));
        }
      }
    }
    if (const auto texts = TextVariables().find(before.section); texts != TextVariables().end()) {
      for (const std::string& name : texts->second) {
        const std::optional<std::string> was = Shown(before, name);
        const std::optional<std::string> is = Shown(after, name);
        if (!was || !is) continue;
        const std::vector<double> inR = AmountsIn(*was);
        const std::vector<double> inC = AmountsIn(*is);
        bool same = inR.size() == inC.size();
        for (std::size_t k = 0; same && k < inR.size(); ++k) same = Converts(inC[k], inR[k], quotation);
        if (!same)
          faults.push_back(Format("section %d %s: \"%s\" became \"%s\"", {before.section, name, *was, *is}));
      }
    }
  }
  return faults;
}

/// The faults of the term forms of a printout: a block whose printed lines do not add up to its printed
/// total, a net value that is not the gross less the deductions, or printed nets that are not the stored ones
/// while the notice does not say so and name what it names (`named`). The forms have no currency of their
/// own: they are in reais.
std::vector<std::string> CheckTermForms(const Printout& printout, const std::string& report,
                                        std::vector<double> stored, std::string_view named) {
  enum { kBlockHeader = 9, kLine = 10, kTotal = 11 };
  std::vector<std::string> faults;
  std::vector<double> nets;
  double block = 0;
  double gross = 0;
  double deductions = 0;
  const auto add = [&](const SectionRecord& record, std::initializer_list<const char*> amounts) {
    for (const char* name : amounts) block += Money(Shown(record, name).value_or("")).value_or(0);
  };
  for (const SectionRecord& record : printout.sections) {
    if (record.report != report) continue;
    if (record.section == kBlockHeader) block = 0;
    if (record.section == kLine) add(record, {"C4", "C5", "C6"});
    if (record.section != kTotal) continue;
    add(record, {"C4", "C5"});
    const double total = Money(record["C6"]).value_or(0);
    const std::string caption = record["C3"];
    if (caption == "VALOR LÍQUIDO") {
      if (std::abs(gross - deductions - total) > 0.001) {
        faults.push_back(Format("%s less %s beside a net value of %s", {gross, deductions, record["C6"]}));
      }
      nets.push_back(total);
      continue;
    }
    if (std::abs(block - total) > 0.001)
      faults.push_back(Format("%s under %s", {block, caption + " " + record["C6"]}));
    (caption == "TOTAL BRUTO" ? gross : deductions) = total;
  }
  const auto cents = [](std::vector<double>& amounts) {
    for (double& amount : amounts) amount = std::round(amount * 100);
    std::ranges::sort(amounts);
  };
  cents(nets);
  cents(stored);
  const std::string said = printout.Said();
  if (nets != stored &&
      (said.find(kNetNotice) == std::string::npos || said.find(named) == std::string::npos)) {
    std::string shown;
    for (const double net : nets) shown += " " + FormatMoney(net / 100);
    shown += " for";
    for (const double net : stored) shown += " " + FormatMoney(net / 100);
    faults.push_back("nets of" + shown + ", and no notice names the events: " + said);
  }
  return faults;
}

TEST_F(SampleWalk, EveryEventOnceInOneCurrencyAndTheTotalsAddUp) {
  // A teacher's gratification and advance that no class type shares, which teacher mode 1 must not lose.
  Sql(R"(INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO)
         VALUES (1, 19, 1, 14, 350), (1, 19, 1, 501, 120);
         UPDATE RESCISAOEVENTO SET VALOREVENTO = VALOREVENTO + 350
          WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 19 AND COMPLEMENTAR = 1 AND CODIGOEVENTO = 5021;
         UPDATE RESCISAOEVENTO SET VALOREVENTO = VALOREVENTO + 120
          WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 19 AND COMPLEMENTAR = 1 AND CODIGOEVENTO = 5023;
         UPDATE RESCISAOEVENTO SET VALOREVENTO = VALOREVENTO + 230
          WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 19 AND COMPLEMENTAR = 1 AND CODIGOEVENTO = 5020)");
  // An average of commissions on the overdue vacation that the termination pays and no receipt holds.
  Sql(R"(INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO)
         VALUES (1, 16, 1, 232, 512.34);
         UPDATE RESCISAOEVENTO SET VALOREVENTO = VALOREVENTO + 512.34
          WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 16 AND COMPLEMENTAR = 1 AND CODIGOEVENTO IN (5020, 5022))");
  // A term form, printed and checked against the nets that `storedSql` reads.
  const auto termFormFaults = [&](const std::string& form, const Texts& params, const std::string& storedSql,
                                  std::string_view named) -> std::vector<std::string> {
    const Printout printout = PrintExample(form, params);
    if (printout.exit != host::ExitCode::Done && printout.exit != host::ExitCode::Notices) {
      return {"exit " + std::to_string(static_cast<int>(printout.exit)) + " " + printout.Said()};
    }
    std::vector<double> stored;
    for (const std::string& line : QueryLines(storedSql)) stored.push_back(Number(line));
    return CheckTermForms(printout, form, stored, named);
  };
  for (const SampleTermination& termination : Terminations()) {
    const std::vector<PaidEvent> paid = PaidEvents(termination);
    const double quotation = termination.quotation;
    for (const char* report : kReports) {
      const bool itemised = std::string_view(report) == "TerminationStatementReport";
      for (int order = 0; order <= 2; ++order) {
        for (int teachers = 0; teachers <= 2; ++teachers) {
          const Combination inReais{report, order, teachers, false};
          const Combination converted{report, order, teachers, true};
          const Printout reais = PrintOf(termination, inReais);
          const Printout currency = PrintOf(termination, converted);

          std::vector<std::string> faults;
          for (const auto& [printout, q] : {std::pair{&reais, 1.0}, {&currency, quotation}}) {
            if (printout->exit != host::ExitCode::Done && printout->exit != host::ExitCode::Notices) {
              faults.push_back("exit " + std::to_string(static_cast<int>(printout->exit)) + " " +
                               printout->Said());
              continue;
            }
            const ShownEvents shown = EventsShown(*printout, paid);
            for (std::string& fault : CheckEachEventOnce(paid, shown, q, itemised)) faults.push_back(fault);
            for (std::string& fault : CheckAverages(*printout, q != 1)) faults.push_back(fault);
            if (!itemised) continue;
            for (std::string& fault : CheckTotals(*printout, shown)) faults.push_back(fault);
          }
          for (std::string& fault : CheckOneCurrency(reais, currency, quotation)) faults.push_back(fault);

          EXPECT_THAT(faults, ::testing::IsEmpty())
              << Format("%s of %d/%d/%d (%s), oStep_1=%d, pDetalharEventosProfessores=%d",
                        {report, termination.company, termination.contract, termination.complement,
                         termination.source.param, order, teachers});
        }
      }
    }
    for (const auto& [form, oneComplement] : TermForms(termination)) {
      Texts params{Format("pCodigoEmpresa=%d", {termination.company}),
                   Format("pCodigoFuncContr=%d", {termination.contract}), "pCopias=1"};
      if (oneComplement) params.push_back(Format("pComplementarCheck=%d", {termination.complement}));
      const std::string stored = Format(
          R"(SELECT VALOREVENTO FROM RESCISAOEVENTO%s
              WHERE CODIGOEMPRESA = %d AND CODIGOFUNCCONTR = %d AND CODIGOEVENTO = 5020 %s)",
          {termination.source.suffix, termination.company, termination.contract,
           oneComplement ? Format("AND COMPLEMENTAR = %d", {termination.complement}) : ""});
      EXPECT_THAT(termFormFaults(form, params, stored, "Campo Evento Homolognet"), ::testing::IsEmpty())
          << Format("%s of %d/%d/%d (%s)", {form, termination.company, termination.contract,
                                            termination.complement, termination.source.param});
    }
  }
  // The mutual terminations have a form of their own, whose notice names the contract.
  for (const std::string& line :
       QueryLines("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR FROM RESILICAO ORDER BY 1, 2")) {
    const std::vector<std::string> cells = Split(line);
    const std::string form = "MutualTerminationTermReport";
    const Texts params{"pCodigoEmpresa=" + cells[0], "pCodigoFuncContr=" + cells[1], "pCopias=1"};
    const std::string stored = Format(
        R"(SELECT VALOREVENTO FROM RESILICAOEVENTO
            WHERE CODIGOEMPRESA = %s AND CODIGOFUNCCONTR = %s AND CODIGOEVENTO = 5020)",
        {cells[0], cells[1]});
    EXPECT_THAT(termFormFaults(form, params, stored, "contrato " + cells[1]), ::testing::IsEmpty())
        << Format("%s of %s/%s", {form, cells[0], cells[1]});
  }
}

/// What a record shows, apart from the page that holds it: its section and variables. The page's header and
/// what a page end repeats or leaves out are none of it.
std::multiset<std::string> Contents(const Printout& printout) {
  std::multiset<std::string> contents;
  for (const SectionRecord& record : printout.sections) {
    if (record.section == 1 || record.section == 9 || record.section == 12 || record.section == 20 ||
        record.section == 23) {
      continue;
    }
    std::string content = std::to_string(record.section);
    for (const auto& [name, value] : record.vars) content += "|" + name + "=" + value;
    contents.insert(std::move(content));
  }
  return contents;
}

std::vector<std::string> OnlyIn(const std::multiset<std::string>& some,
                                const std::multiset<std::string>& others) {
  std::vector<std::string> only;
  std::ranges::set_difference(some, others, std::back_inserter(only));
  return only;
}

TEST_F(SampleWalk, EachTerminationOfARunIsConvertedByTheQuotationOfItsOwnDay) {
  // Some terminations of company 1 are paid in October, when the index is quoted anew.
  std::vector<SampleTermination> ofCompany = Terminations("DATAPGTORESC");
  std::erase_if(ofCompany, [](const SampleTermination& termination) { return termination.company != 1; });
  std::set<double> quotations;
  for (const SampleTermination& termination : ofCompany) quotations.insert(termination.quotation);
  ASSERT_GT(quotations.size(), 1U);

  for (const Source& source : kSources) {
    for (const char* report : kReports) {
      for (const int order : {0, 2}) {
        // A summary of the simulated process reads the simulations unless told otherwise.
        const Texts params{"pSimulado=0",     source.param,
                           "pDemonstMed=1",   Format("pMoeda=%d", {kIndexCurrency}),
                           "pDiaConversao=1", Format("oStep_1=%d", {order})};
        const Printout run = PrintExample(report, params);
        ASSERT_EQ(run.failure, "") << report;

        std::multiset<std::string> alone;
        for (const SampleTermination& termination : ofCompany) {
          if (termination.source.suffix != source.suffix) continue;
          Texts one = params;
          one.push_back(Format("pCodigoFuncContr=%d", {termination.contract}));
          one.push_back(Format("pComplementarCheck=%d", {termination.complement}));
          alone.merge(Contents(PrintExample(report, one)));
        }
        const std::multiset<std::string> inRun = Contents(run);
        EXPECT_THAT(OnlyIn(inRun, alone), ::testing::IsEmpty())
            << Format("%s (%s), oStep_1=%d: in the run only", {report, source.param, order});
        EXPECT_THAT(OnlyIn(alone, inRun), ::testing::IsEmpty())
            << Format("%s (%s), oStep_1=%d: alone only", {report, source.param, order});
      }
    }
  }
}

}  // namespace
}  // namespace folha::test
