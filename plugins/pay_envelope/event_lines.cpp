/*
 * Turns an employee's events into the blocks of lines that form the envelope's body. Compose first
 * filters and orders the events, then either lists them by lesson type or puts them in one block
 * with their detail lines. Both ways collect lines in a local Columns object, which deals earnings
 * and deductions into separate cells when two columns are wanted. The options, employee, details
 * and references are held by reference, so those objects must outlive EventLines.
 */
#include "plugins/pay_envelope/event_lines.h"

#include <algorithm>
#include <set>

namespace folha::envelope {
namespace {

/// Gathers lines in one column, or earnings beside deductions.
class Columns {
 public:
  explicit Columns(bool two) : two_(two) {}

  /// The lines go to the column of their event.
  void Add(const Event& event, Line line) {
    (two_ && IsDeduction(event) ? right_ : left_).push_back(std::move(line));
  }
  void Add(const Event& event, Lines lines) {
    for (Line& line : lines) Add(event, std::move(line));
  }

  /// The cells row by row; the shorter column is filled with blanks.
  Lines TakeRows() {
    if (!two_) return std::move(left_);

    // Left cells take the even indexes and right cells the odd ones, so three earnings beside one
    // deduction give six cells, of which 3 and 5 stay blank.
    Lines cells(2 * std::max(left_.size(), right_.size()));
    for (std::size_t row = 0; row < left_.size(); ++row) cells[2 * row] = std::move(left_[row]);
    for (std::size_t row = 0; row < right_.size(); ++row) cells[2 * row + 1] = std::move(right_[row]);
    return cells;
  }

 private:
  bool two_;
  Lines left_;
  Lines right_;
};

bool IsReversal(const Event& event) { return ClassificarEvento(event) == TTipoEv::evZerado; }

}  // namespace

bool DetalharProfessor(const Options& options, const Teacher& teacher, bool ofTaker) {
  return options.teacher == TeacherMode::Lessons && !teacher.LessonTypes().empty() && !ofTaker;
}

EventLines::EventLines(const Options& options, const Employee& employee, const DetailLines& details,
                       References& references, const TnPylEventoEmpUtil& companyEvents)
    : options_(options),
      employee_(employee),
      details_(details),
      references_(references),
      companyEvents_(companyEvents) {}

std::vector<Block> EventLines::Compose(const Events& events, const Teacher& teacher, bool ofTaker) {
  const Events printable = Printable(events);
  if (DetalharProfessor(options_, teacher, ofTaker)) return ByLessonType(printable, teacher);

  std::vector<Block> blocks(1);
  blocks.front().body = WithDetails(printable, ofTaker);
  if (teacher.LessonTypes().empty()) return blocks;

  // A teacher whose lessons are not listed one by one still gets something about them: the
  // base-salary block after the events, or the heading of the first lesson type above them.
  if (options_.teacher == TeacherMode::BaseSalary) {
    blocks.push_back(teacher.ImprimirSalarioBaseProfessor());
  } else {
    blocks.front().heading = teacher.ImprimirCabProfessor(teacher.LessonTypes().front());
  }
  return blocks;
}

Events EventLines::Printable(const Events& events) const {
  Events printable;
  printable.reserve(events.size());
  for (const Event& event : events) {
    // Only a neighbour counts as a repeat, because the comparison is with the last event kept. An
    // indivisible event that comes in several rows, one after another, is thus shown by its first
    // row alone.
    const bool repeated = !printable.empty() && printable.back().code == event.code && IsIndivisible(event);
    if (IsPrintable(event, options_) && !repeated) printable.push_back(event);
  }
  // In two columns the negative amounts close each column.
  if (options_.twoColumns) std::ranges::stable_sort(printable, {}, IsReversal);
  return printable;
}

bool EventLines::IsIndivisible(const Event& event) const {
  return options_.teacher == TeacherMode::BaseSalary &&
         !companyEvents_.PermiteRateio(employee_.Company(), event.code, event.structure);
}

Line EventLines::PreencherLinhaEvento(const Event& event) {
  return {.code = std::to_string(event.code),
          .description = std::string(event.description),
          .reference = references_.Text(event, event.reference),
          .amount = Money(event.shown),
          .deduction = IsDeduction(event)};
}

Lines EventLines::WithDetails(const Events& events, bool ofTaker) {
  Columns columns(options_.twoColumns);
  for (const Event& event : events) {
    Line line = PreencherLinhaEvento(event);
    const bool plain = ofTaker || IsReversal(event) || IsIndivisible(event);
    // The details are worked out from the finished line, so they must be asked for before that
    // line is moved into its column. Adding the line first keeps its details beneath it.
    Lines details = plain ? Lines() : details_.Of(event, line);
    columns.Add(event, std::move(line));
    columns.Add(event, std::move(details));
  }
  return columns.TakeRows();
}

std::vector<Block> EventLines::ByLessonType(const Events& events, const Teacher& teacher) {
  std::vector<Block> blocks;
  std::set<int> shared;
  for (const LessonType& type : teacher.LessonTypes()) {
    Columns columns(options_.twoColumns);
    for (const Event& event : events) {
      if (IsReversal(event)) continue;
      Lines lessons = teacher.ImprimirDetProfessor(event, PreencherLinhaEvento(event), type, references_);
      // No lines come back when the type has no share of the event. One type with a share is
      // enough to keep the event's code out of the closing block.
      if (!lessons.empty()) shared.insert(event.code);
      columns.Add(event, std::move(lessons));
    }
    blocks.push_back({.heading = teacher.ImprimirCabProfessor(type), .body = columns.TakeRows()});
  }

  Events rest = events;
  std::erase_if(rest, [&](const Event& event) { return shared.contains(event.code); });
  // A blank row sets them apart from the last lesson type.
  if (!rest.empty()) {
    // One blank cell per column makes a whole row, so the cells after it keep their sides.
    blocks.push_back({.heading = Lines(options_.Columns()), .body = WithDetails(rest, false)});
  }
  return blocks;
}

}  // namespace folha::envelope
