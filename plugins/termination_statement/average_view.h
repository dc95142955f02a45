#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/sql.h"
#include "plugins/common/averages_accumulator.h"
#include "plugins/common/class_types.h"
#include "plugins/common/month_grid.h"
#include "plugins/termination_statement/context.h"
#include "plugins/termination_statement/hours_header.h"

namespace folha::statement {

/// What the run's terminations paid of the events that bear averages, as stored, read together when the
/// first is asked for.
class AveragePayments {
 public:
  explicit AveragePayments(const Context& context) : context_(context) {}

  /// Whether the termination pays them class type by class type.
  bool ByClassType(const Termination& termination);
  /// What it paid of an event, in all or in one class type; nothing when it is not stored.
  std::optional<double> Of(const Termination& termination, int event);
  std::optional<double> Of(const Termination& termination, int event, int classType);

 private:
  void CarregarEventosMedia();

  const Context& context_;
  Cursor payments_;
  Cursor classPayments_;
};

/// The sections in which one termination's averages are shown, with the sums of the months shown so far.
class AverageView {
 public:
  /// The fit tests keep room for the `periodCount` vacation periods that follow the averages.
  AverageView(Context& context, const Termination& termination, AveragePayments& payments,
              HoursHeader& hoursHeader, int periodCount);

  /// Whether the termination pays its averages class type by class type.
  bool PaysByClassType() const { return payments_.ByClassType(termination_); }
  /// Makes headers and footers show what an event pays for the average's class type, in place of all it pays.
  void ShowClassPayments() { byClassType_ = true; }

  void LimparMedias() { sums_.LimparMedias(); }
  /// While set, each page end asks for room for the grand total too: what is printed then leads up to it, and
  /// the total does not go to a page of its own.
  void ReserveRoomForTotal(bool reserve) { totalAhead_ = reserve ? 1 : 0; }

  /// Prints a subtitle on the same page as the grid that follows it.
  void PrintSubtitle(std::string_view text);
  /// Prints the event's header, which heads each further page that the event's averages run onto, with the
  /// class type's title, until `EndEvent`.
  void ImprimirCabecalhoEvento(const TnMediaCalculo& average);
  /// Ends what the event's header heads, a class type's title under it too.
  void EndEvent();
  /// Ends what the class type's title heads, by class type the events too.
  void EndClassType();
  void ImprimirTituloTipoAula(const ClassType& classType);
  /// Makes the pages that follow show the wage behind that average, and returns it.
  Wage ShowWageOf(const TnMediaCalculo& average);
  void ImprimirCabecalhoPeriodo(const TnMediaCalculo& average);
  /// Prints the months, in as many grids as they need, and adds the used ones to the grand total.
  void ImprimirCompetencias(const TnMediaCalculo& average);
  void ImprimirTotalGeral(bool money);
  void ImprimirRodapeMedia(const TnMediaCalculo& average);

 private:
  struct Payment {
    double value = 0;
    double hourlyWage = 0;
  };

  /// What the receiving event pays: in all, or for the average's class type alone with `ofClassType`.
  Payment CarregarDadosMedia(const TnMediaCalculo& average, bool ofClassType);
  /// What must fit on the page for the headings to print there: the class type's title still due, the
  /// headings, what of the grid they head is asked for, and the grand total with its footer when it is ahead.
  std::vector<SectionCount> Before(std::initializer_list<SectionCount> headings,
                                   std::initializer_list<SectionCount> grid) const;
  /// The same, asking for the whole grid, and for the vacation periods that follow the averages.
  std::vector<SectionCount> BeforeGrid(std::initializer_list<SectionCount> headings) const;
  /// Ends the page unless so many subtitles, an event's headers and its first grid fit on it.
  void KeepRoomForEvent(int subtitles);
  /// Closes the page with a rule unless the group fits on it.
  void ClosePageUnlessFits(std::span<const SectionCount> group);
  /// Prints the class type's title, when due, held together with what `EndTitle` closes.
  void PrintDueTitle();
  void EndTitle();
  using Variables = std::vector<std::pair<std::string, std::string>>;
  /// Makes the section, showing these variables, head the further pages in place of the one before.
  void Heading(Section section, Variables values);
  /// Heads the further pages from here on with the headings printed so far, in their order.
  void ContinueUnderHeadings();
  void ImprimirDetalheMedia(const TnMediaCalculo& average, const MonthGrid& grid);
  void ImprimirCabecalhoCompetencias(const TnMediaCalculo& average);
  void PreencherEventoMedia(int event);

  Context& context_;
  Printer& printer_;
  const Termination& termination_;
  HoursHeader& hoursHeader_;
  int periodCount_;
  AveragePayments& payments_;
  bool byClassType_ = false;
  int totalAhead_ = 0;
  /// A class type's title waits for the first block under it, so that it never ends a page alone.
  std::optional<std::string> dueTitle_;
  std::optional<KeepTogether> titled_;
  struct Printed {
    Section section;
    Variables values;
  };
  std::vector<Printed> headings_;
  std::optional<KeepTogether> continued_;
  AveragesAccumulator sums_;
  GridPrinter grid_;
};

}  // namespace folha::statement
