#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>

#include "platform/report/base_dll.h"
#include "plugins/pay_envelope/employee.h"
#include "plugins/pay_envelope/envelope.h"
#include "plugins/pay_envelope/options.h"

namespace folha::envelope {

enum class Section {
  CompanyHeader = 8,
  EmployeeHeader = 9,
  EventLine = 10,
  Totals = 11,
  BlankLine = 12,
  Bases = 13,
  CutLine = 14,
  Observations = 15,
};

/// Lays envelopes out on sheets of a fixed number of rows, two sheets to a page.
/// Its Portuguese members are the payslip's routines as the application names them; the English ones are
/// this printer's own helpers.
class SheetPrinter {
 public:
  SheetPrinter(TnrwBaseDll& report, const Options& options, const Employee& employee);

  /// Prints one copy of the current employee's envelope.
  void Print(const Envelope& envelope);

 private:
  // The lines
  void PrintBlock(const Block& block, const Envelope& envelope);
  void PrintLines(std::span<const Line> lines);
  void PrintLine(const Line& line);
  void ImprimirLinhaEmBranco();
  /// Fills the sheet with blank lines, or with blank lines around the profit-sharing line.
  void Pad(const Envelope& envelope);

  // The head of a sheet
  /// Closes the open sheet, if there is one, and opens the next under the block's heading.
  void QuebrarEnvelope(const Block& block, const Envelope& envelope);
  void PreencherNomeFuncionario();
  void ImprimirCabecalho();
  void FillCompanyHeader();
  const std::string& CompanyName();

  // Its foot
  void PrintContinuation(const Envelope& envelope);
  void PrintFooter(const Envelope& envelope);
  void PreencherTotais(const Footer& footer);
  void FillObservations(std::span<const std::string> lines);
  void FillMessage(bool underBases);
  void CloseSheet(const Observations& observations);
  void ImprimirVerso(const Observations& observations);

  void Set(std::initializer_list<std::string_view> variables, std::string_view text);

  TnrwBaseDll& report_;
  const Options& options_;
  const Employee& employee_;
  const std::size_t capacity_;  ///< The cells of a sheet.
  std::map<int, std::string> companyNames_;
  int sheetsOfRun_ = 0;
  int sheet_ = 0;  ///< Within the envelope.
  std::size_t used_ = 0;
  std::size_t headingCells_ = 0;
  /// Holds the open sheet together, from its header to its foot.
  std::optional<KeepTogether> sheetGroup_;
};

}  // namespace folha::envelope
