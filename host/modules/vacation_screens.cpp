/*
 * Describes the grids around a vacation receipt as data: a table, its caption, its fields and its
 * key, handed to GridModule, which keeps the key and sets the access. Grids that hang on a receipt
 * get their leading fields and key columns from two helpers, which must name the same five
 * columns. The two grids of planned vacations share one table description, and one of them adds a
 * column worked out with a query on the receipts.
 */
#include "host/modules/vacation_screens.h"

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"

namespace folha::host {
namespace {

using enum ValueType;

// Serves as the key of both schedule grids and as the list of values that ReceiptStanding passes
// to its query. Changing the order of the columns therefore also changes which parameter gets
// which value.
constexpr std::string_view kScheduleKey =
    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;SEQRECIBOFERIAS;INICPROGFERIAS";

// The fixed part ends in a semicolon, so `columns` must name at least one column, with semicolons
// between several: "SEQ" gives a key of six columns.
std::string ReceiptKeyAnd(std::string_view columns) {
  return "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;DATAINICIALFERIAS;SEQRECIBOFERIAS;" +
         std::string(columns);
}

// Puts the receipt's key columns before the grid's own. Date is here the ValueType enumerator,
// brought in by the using enum above, and not the date class.
std::vector<FieldDef> ReceiptFieldsAnd(std::initializer_list<FieldDef> own) {
  std::vector<FieldDef> fields{{"CODIGOEMPRESA", Integer, true},
                               {"CODIGOFUNCCONTR", Integer, true},
                               {"DATAINICIAL", Date, true},
                               {"DATAINICIALFERIAS", Date, true},
                               {"SEQRECIBOFERIAS", Integer, true}};
  fields.insert(fields.end(), own);
  return fields;
}

TableDef ScheduleTable(std::initializer_list<FieldDef> calculated = {}) {
  TableDef schedule{.table = "PROGFERIAS",
                    .caption = "Programação de Férias",
                    .fields = {{"CODIGOEMPRESA", Integer},
                               {"CODIGOFUNCCONTR", Integer},
                               {"DATAINICIAL", Date},
                               {"INICPROGFERIAS", Date},
                               {"SEQRECIBOFERIAS", Integer},
                               {"FIMPROGFERIAS", Date},
                               {"DIASFERIAS", Real},
                               {"DIASABONO", Real},
                               {"CONCESSAOABONO", Integer},
                               {"DATAABONO", Date},
                               {"PAGAADTO13", Text},
                               {"DATAPGTO", Date}}};
  // Calculated fields go behind the stored ones, so both schedule grids have the same leading
  // fields.
  schedule.fields.insert(schedule.fields.end(), calculated);
  return schedule;
}

// Looks for the receipt of the same period and sequence that starts on the planned first day; one
// that starts on another day is not found. Against 30 planned days, a receipt of 20 gives "Recibo
// Parcial", and one of 30 or more "Com Recibo". It queries the database each time it is evaluated.
Value ReceiptStanding(const TnClientDataSet& schedule) {
  const Value days = QueryValue(R"(
      SELECT DIASFERIAS FROM RECIBOFERIAS
       WHERE CODIGOEMPRESA = :Company AND CODIGOFUNCCONTR = :Contract AND DATAINICIAL = :PeriodStart
         AND SEQRECIBOFERIAS = :Sequence AND DATAINICIALFERIAS = :VacationStart)",
                                schedule.FieldValues(kScheduleKey));
  // Must come before the comparison, which would otherwise treat a missing receipt as a number of
  // days.
  if (days.IsNull()) return "Sem Recibo";
  return days.AsFloat() < schedule["DIASFERIAS"].AsFloat() ? "Recibo Parcial" : "Com Recibo";
}

}  // namespace

GridModule::GridModule(TableDef table, std::string key, Access access)
    : FormModule(std::move(table)), key_(std::move(key)) {
  // Replaces the whole info, so members not named here take their defaults.
  Info() = {.form = FormKind::Grid, .readOnly = access == Access::ReadOnly};
}

// SEQ, not the event, completes the key, so one receipt can hold the same event more than once. A
// new row's origin is given as typed.
TnPylDMFeriasMovim::TnPylDMFeriasMovim()
    : GridModule(
          {.table = "FERIASMOVIM",
           .caption = "Movimento de Férias",
           .fields = ReceiptFieldsAnd({{"SEQ", Integer, true, "Sequência", 1},
                                       {"CODIGOEVENTO", Integer, true, "Evento"},
                                       {"REFEREVENTO", Real, false, "Referência"},
                                       {"VALOREVENTO", Real, false, "Valor"},
                                       {"ORIGEMDADO", Integer, true, "Origem", origem_dado::kDigitado}})},
          ReceiptKeyAnd("SEQ"), Access::Editable) {}

// The date completes the key, so a receipt can leave out a given day just once.
TnPylDMReciboFeriasDiasDescon::TnPylDMReciboFeriasDiasDescon()
    : GridModule({.table = "RECIBOFERIASDIASDESCON",
                  .caption = "Dias a Desconsiderar",
                  .fields = ReceiptFieldsAnd({{"DATA", Date, true, "Data"}})},
                 ReceiptKeyAnd("DATA"), Access::Editable) {}

// Read-only, with one row per event and class type of a receipt.
TnPylDMFeriasEventoProf::TnPylDMFeriasEventoProf()
    : GridModule({.table = "CALCULOPROF",
                  .caption = "Eventos por Tipo de Aula",
                  .fields = ReceiptFieldsAnd({{"CODIGOEVENTO", Integer},
                                              {"CODIGOPROFTIPOAULA", Integer},
                                              {"BASEEVENTO", Real},
                                              {"REFEREVENTO", Real},
                                              {"VALOREVENTO", Real}})},
                 ReceiptKeyAnd("CODIGOEVENTO;CODIGOPROFTIPOAULA"), Access::ReadOnly) {}

TnPylDCEvento::TnPylDCEvento()
    : GridModule({.table = "EVENTO",
                  .caption = "Eventos",
                  .fields = {{"CODIGOEVENTO", Integer},
                             {"DESCREVENTO", Text},
                             {"TIPOEVENTO", Integer},
                             {"CODIGOESTRUT", Text}}},
                 "CODIGOEVENTO", Access::ReadOnly) {}

// The calculation captures `this` before the base class is built, so it must not run during
// construction; it asks for the data set when it is called. It also keeps the address of this
// module, which ties it to this one object.
TnPylDCProgFerias::TnPylDCProgFerias()
    : GridModule(ScheduleTable({{.name = "Reciboferias",
                                 .type = Text,
                                 .calculation = [this] { return ReceiptStanding(DataSet()); }}}),
                 std::string(kScheduleKey), Access::ReadOnly) {}

// Without the calculated column, listing the plans here costs no receipt query per row.
TnPylDCProgFeriasRecibo::TnPylDCProgFeriasRecibo()
    : GridModule(ScheduleTable(), std::string(kScheduleKey), Access::ReadOnly) {}

}  // namespace folha::host
