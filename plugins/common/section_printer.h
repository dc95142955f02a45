#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/report/base_dll.h"

namespace folha {

/// A description, marked as going on from the page before, for the heading of a page that a group runs onto.
std::string Continued(std::string_view description);

/// Hands variables, label styles and sections to the engine, for a report that lays out its own pages.
class SectionPrinter {
 public:
  explicit SectionPrinter(TnrwBaseDll& report) : report_(report) {}

  TnrwBaseDll& Owner() const { return report_; }

  void Set(std::string_view variable, std::string_view text) { report_.RepParam(variable, text); }
  void Enable(std::string_view label, bool enabled);
  void DefinirEstiloFonte(std::string_view label, bool bold, bool italic = false);

  bool Fits(std::initializer_list<SectionCount> group) const;
  bool Fits(std::span<const SectionCount> group) const;
  void EndPage() { report_.RepEndOfPage(true); }
  /// Ends the page unless the whole group fits on it.
  void KeepTogether(std::initializer_list<SectionCount> group);
  /// Keeps what is printed while the result lives as the rule says: a heading with its first lines, a
  /// total with its last.
  [[nodiscard]] folha::KeepTogether Keep(KeepRule rule) const { return {report_.Report(), rule}; }
  /// Prints the section, with the variables as they stand, atop each further page of the innermost group.
  void SetContinuation(SectionNumber section) { report_.Report().SetContinuation(section); }

  /// Offers the section to the engine until it is accepted, three times at most.
  void Print(SectionNumber section);
  /// Leaves the section out rather than start a page for it.
  void PrintIfFits(SectionNumber section);

 private:
  TnrwBaseDll& report_;
};

}  // namespace folha
