#pragma once

#include <string>
#include <string_view>

#include "platform/data/insert_rows.h"
#include "platform/payroll/calculation/pay_sheet.h"

namespace folha::calculation {

/// The columns, besides company and contract, that name one payroll, vacation receipt or termination.
using DocumentKey = TParams;

/// The rows that one calculation gives a table, in place of those that it had for the same document.
class ResultTable {
 public:
  /// Deletes the earlier rows. `columns` are those that follow the key.
  ResultTable(std::string table, const Selection& selection, const DocumentKey& key,
              std::string_view columns);

  void Add(int contract, const Values& values);
  /// Inserts what was added.
  void Write();

 private:
  std::string table_;
  std::string columns_;
  Values key_;
  Rows rows_;
};

inline constexpr std::string_view kEventColumns = "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO";

/// Adds a row for each event of the sheet: `leading`, then the values of kEventColumns.
void AddEventRows(ResultTable& table, const PaySheet& sheet, const Values& leading = {});

/// A teacher's events by class type.
class TeacherDetail {
 public:
  TeacherDetail(std::string table, const Selection& selection, const DocumentKey& key);

  void Add(const PaySheet& sheet);
  void Write() { table_.Write(); }

 private:
  ResultTable table_;
};

/// The rows behind a document's events: class types, alimony, health plan and, on request, the workings.
class DetailTables {
 public:
  DetailTables(const Selection& selection, const DocumentKey& key, Date competence, Date payment,
               bool keepMemory);

  void Add(const PaySheet& sheet);
  void Write();

 private:
  Date competence_;
  Date payment_;
  bool keepMemory_;
  TeacherDetail teachers_;
  ResultTable alimonies_;
  ResultTable planFees_;
  ResultTable notes_;
};

}  // namespace folha::calculation
