/*
 * Resolves a record's reference to a row of another module. Find looks among the rows that module
 * has loaded, and turns to its table when the row is missing or its value is null. Source creates
 * the module on first use and keeps it, so the names must be set before the first Find, and a
 * later change of dataSetName has no effect.
 */
#include "plugins/simulations/vacation/events/link_lookup.h"

#include "platform/data/sql.h"

namespace folha::vacation {

Value LinkLookup::Find(const TnClientDataSet& record, std::string_view column) {
  TnClientDataSet& rows = Source().DataSet();
  const Values key = record.FieldValues(keyFields);
  // A filter on the module's rows would hide some of them from Locate; it is put back when Find
  // ends.
  const ScopedFilter unfiltered(rows, {});
  if (rows.Locate(lookupKeyFields, key) && !rows[column].IsNull()) return rows[column];
  // A null first key column refers to nothing, so the table is not asked.
  return key.front().IsNull() ? Value() : ReadFromTable(key, column);
}

TnDMClientDataSet& LinkLookup::Source() {
  if (!source_) {
    // The application's own messages, their missing accents included; keep them.
    if (keyFields.empty() || lookupKeyFields.empty()) {
      throw Exception("LinkKeyFields ou LinkLookupKeyFields esta nulo.");
    }
    if (dataSetName.empty()) throw Exception("LinkLookupDataSetNome esta nulo");
    source_ = CriarDM<TnDMClientDataSet>("T" + dataSetName);
  }
  if (!source_->DataSet().Active()) {
    // A module loads nothing without a selection; codes from zero on are all of them.
    source_->Open({{Split(lookupKeyFields, ';').front() + "_MAIORIGUAL", 0}});
  }
  return *source_;
}

Value LinkLookup::ReadFromTable(const Values& key, std::string_view column) const {
  std::vector<std::string> terms;
  // Two fields A and B give "A = :A and B = :B", so `key` must hold its values in the order of
  // lookupKeyFields.
  for (const std::string& field : Split(lookupKeyFields, ';')) terms.push_back(field + " = :" + field);
  try {
    return PegarValorCampo(source_->Table().table, ReplaceAll(column, ";", ","), Join(terms, " and "), key);
  } catch (const EDatabaseError&) {
    return {};
  }
}

}  // namespace folha::vacation
