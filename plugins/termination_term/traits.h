#pragma once

#include <string_view>

// What sets the four term forms apart, as far as it is data. The defaults are those of a real termination.

namespace folha::term {

/// Where a form's terminations are stored.
struct TermTables {
  std::string_view events = "RESCISAOEVENTO";
  std::string_view movement = "RESCISAOMOVIM";
  std::string_view receipts = "RECIBOFERIAS";
  std::string_view receiptEvents = "FERIASEVENTO";
  /// The columns that name a termination's vacation receipts.
  std::string_view contractKey = "CodigoEmpresa;CodigoFuncContr";
  /// The column that tells one contract's terminations apart.
  std::string_view sequence = "Complementar";
  /// The main row's column with the day on which the contract ends.
  std::string_view date = "DataResc";
};

/// How events become the items of the form.
struct ItemRules {
  bool roundsAmounts = true;
  /// Leaves out the fields of the two early-ending indemnities and of the payroll loan when they are empty.
  bool dropsRareFields = true;
  /// Sends a deduction whose code has no field to "other deductions"; otherwise it enters no field.
  bool collectsOtherDeductions = true;
};

/// What follows when the printed net value is not the calculated one.
enum class NetCheck { NamesContract, NamesEvents };

/// The title under which the forms of a termination, real or simulated, tell a net value that differs.
inline constexpr std::string_view kInconsistencia = "ATENÇÃO: Inconsistência no relatório!";

struct TermTraits {
  TermTables tables;
  ItemRules items;
  int defaultCopies = 1;
  /// Commits pending work first, and runs in a transaction of its own.
  bool commits = true;
  /// Prints the differences of pay that a collective agreement brought.
  bool differences = false;
  /// Also requires the official codes of the cause, the contract type and the company's size.
  bool requiresClassification = true;
  NetCheck netCheck = NetCheck::NamesEvents;
  std::string_view netCheckTitle;
  std::string_view logName = "TermoRescisaoTRCT_Log.txt";
};

}  // namespace folha::term
