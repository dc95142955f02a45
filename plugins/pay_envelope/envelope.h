#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/payroll/value_mask.h"

// An envelope is composed whole, as texts, and then printed once for each copy. Nothing in it outlives
// its employee.

namespace folha::envelope {

/// The company or works that bears a share of an employee's pay.
struct Taker {
  int code = 0;
  std::string name;
  double fgts = 0;
};

/// A line of the one-column layout, or one cell of the two-column one. Blank by default.
struct Line {
  std::string code;
  std::string description;
  std::string reference;
  std::string amount;
  bool deduction = false;  ///< In one column, the amount stands under the deductions.
  bool memory = false;     ///< A step of a calculation, set in another font size.
};

using Lines = std::vector<Line>;

/// Lines that belong together. In two columns both lists hold whole rows: left cell, right cell.
struct Block {
  Lines heading;  ///< Repeated on each sheet that the block runs on to.
  Lines body;
  bool atFoot = false;  ///< Pushed down to the last rows of the sheet.
};

struct Footer {
  std::string earnings;
  std::string deductions;
  std::string net;
  std::string contractSalary;
  std::string salary;  ///< The contract's, or a teacher's hour value.
  std::string inssBase;
  std::string fgtsBase;
  std::string fgts;
  std::string irrfBase;
  std::string irrfBaseCaption;
  std::string irrfRate;
  std::string dependants;
  std::optional<Line> profitSharing;
};

struct Observations {
  static constexpr std::size_t kMost = 4;

  std::vector<std::string> lines;  ///< Always kMost; the last ones may be empty.
  std::string bankAccount;
};

struct Envelope {
  Lines takerHeading;         ///< On each sheet of a service taker's envelope.
  std::vector<Block> blocks;  ///< At least one.
  Footer footer;
  Observations observations;
};

inline std::string Money(double amount) { return nFormatStr(kMascFloat, amount); }

}  // namespace folha::envelope
