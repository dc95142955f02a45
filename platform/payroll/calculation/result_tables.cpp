/*
 * Replaces the stored results of a document. Constructing a ResultTable deletes the earlier rows
 * at once, Add gathers new ones in memory, and Write inserts them, so an object that is never
 * written leaves the document without rows. TeacherDetail and DetailTables build on it: they turn
 * a closed sheet into rows by class type, alimony, plan fee and note.
 */
#include "platform/payroll/calculation/result_tables.h"

#include "platform/payroll/codes.h"

namespace folha::calculation {

// Column names and key values grow in the same loop and so stay in the same order. A key of
// CODIGOPERCALCULO = 7 gives the columns CODIGOFUNCCONTR, CODIGOEMPRESA, CODIGOPERCALCULO and the
// key values company, 7.
ResultTable::ResultTable(std::string table, const Selection& selection, const DocumentKey& key,
                         std::string_view columns)
    : table_(std::move(table)), columns_("CODIGOFUNCCONTR, CODIGOEMPRESA, "), key_{selection.company} {
  std::string earlier = "CODIGOEMPRESA = :company AND CODIGOFUNCCONTR BETWEEN :first AND :last";
  for (const auto& [column, value] : key) {
    earlier += Format(" AND %0:s = :%0:s", {column});
    columns_ += column + ", ";
    key_.push_back(value);
  }
  columns_ += columns;
  // Covers the whole selection, including contracts that get no new rows this time.
  ExecutarSQLDireto(Format("DELETE FROM %s WHERE %s", {table_, earlier}), selection.With(key));
}

// `values` must follow the order of the constructor's `columns`; the contract and the key are put
// before them.
void ResultTable::Add(int contract, const Values& values) {
  Values& row = rows_.emplace_back();
  row.reserve(1 + key_.size() + values.size());
  row.emplace_back(contract);
  row.insert(row.end(), key_.begin(), key_.end());
  row.insert(row.end(), values.begin(), values.end());
}

// The rows stay in memory, so a second call would insert them again.
void ResultTable::Write() { InsertRows(table_, columns_, rows_); }

void AddEventRows(ResultTable& table, const PaySheet& sheet, const Values& leading) {
  Values row = leading;
  for (const auto& [code, line] : sheet.Lines()) {
    // Cuts the previous event off and keeps the leading values: with one taker in front, five
    // values shrink back to one.
    row.resize(leading.size());
    row.insert(row.end(), {code, line.base, line.reference, line.value});
    table.Add(sheet.Employee().code, row);
  }
}

TeacherDetail::TeacherDetail(std::string table, const Selection& selection, const DocumentKey& key)
    : table_(std::move(table), selection, key, "SEQ, CODIGOPROFTIPOAULA, " + std::string(kEventColumns)) {}

void TeacherDetail::Add(const PaySheet& sheet) {
  const Contract& teacher = sheet.Employee();
  std::vector<PaySheet::Weight> weights;
  for (const Lessons& lessons : teacher.lessons) {
    // Money is shared by what the lessons earn, hours by their number. 20 hours at 30.00 and 10 at
    // 60.00 split money in halves, but hours two to one.
    const double hours = lessons.taught + lessons.rested;
    weights.push_back({hours * lessons.wage, hours});
  }

  // Runs on across the class types, so a number does not repeat within a contract. Skipped events
  // use none.
  int sequence = 0;
  auto lessons = teacher.lessons.begin();
  for (const PaySheet& part : sheet.Split(weights)) {
    for (const auto& [code, line] : part.Lines()) {
      if (code == evento::kSalarioBase) continue;
      table_.Add(teacher.code, {++sequence, lessons->classType, code, line.base, line.reference, line.value});
    }
    ++lessons;
  }
}

// The notes table is set up even when the workings are not kept, which removes those of an earlier
// calculation.
DetailTables::DetailTables(const Selection& selection, const DocumentKey& key, Date competence, Date payment,
                           bool keepMemory)
    : competence_(competence),
      payment_(payment),
      keepMemory_(keepMemory),
      teachers_("CALCULOPROF", selection, key),
      alimonies_("CALCULOPENSAO", selection, key, "CODIGOBENEF, CODIGOESTRUT, DATAPGTO, VALORPENSAO"),
      planFees_("CALCULOPLANOSAUDE", selection, key, "COMPET, SEQ, VALOR"),
      notes_("MEMORIACALCULO", selection, key, "CODIGOEVENTO, SEQ, DESCFORMULA") {}

void DetailTables::Add(const PaySheet& sheet) {
  const int contract = sheet.Employee().code;
  teachers_.Add(sheet);
  for (const auto& paid : sheet.alimonies) {
    alimonies_.Add(contract, {paid.beneficiary, sheet.Kind(paid.event).structure, payment_, paid.value});
  }
  for (const PlanFee& fee : sheet.planFees) planFees_.Add(contract, {competence_, fee.member, fee.amount});
  // Leaves the method, so rows that do not depend on the request must be added above.
  if (!keepMemory_) return;

  int sequence = 0;
  for (const auto& note : sheet.notes) notes_.Add(contract, {note.event, ++sequence, note.text});
}

void DetailTables::Write() {
  teachers_.Write();
  alimonies_.Write();
  planFees_.Write();
  notes_.Write();
}

}  // namespace folha::calculation
