#pragma once

#include <map>
#include <string>

#include "host/database/sample/staff.h"
#include "platform/data/insert_rows.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/payroll_calculation.h"
#include "tests/support/host_fixture.h"

namespace folha::test {

using EventValues = std::map<int, double>;

/// Calculations for one new employee of company 1, who works 220 hours a month.
class CalculationTest : public HostTest {
 protected:
  static constexpr int kContract = 900'001;

  void Hire(double salary, Date admission = {2023, 3, 1}, int dependants = 0) {
    Insert("FUNCCONTRATO", "CODIGOFUNCPESSOA, DATAADM, DEPENDIRRF", {1, admission, dependants});
    Insert("FUNCSALARIO", "DATAINICIAL, VALORSAL", {admission, salary});
    Insert("FUNCLOCAL", "DATATRANSF, CODIGOESTAB, CLASSIFORGAN", {admission, 1, "01.01"});
    Insert("FUNCCARGO", "DATAINICIAL, CODIGOCARGO", {admission, 1});
    Insert("FUNCSINDICATO", "DATAINICIAL, CODIGOSIND", {admission, host::sample::kIndustryUnion});
    Insert("FUNCESCALA", "DATAINICIAL, CODIGOESCALA", {admission, host::sample::kOfficeHours});
  }

  /// Adds a row of the employee.
  static void Insert(std::string_view table, const std::string& columns, Values values) {
    values.insert(values.begin(), {1, kContract});
    InsertRows(table, "CODIGOEMPRESA, CODIGOFUNCCONTR, " + columns, {values});
  }

  static void Type(Date month, int event, Value reference, Value value = {},
                   int type = tipo_calculo::kMensal) {
    Insert("MOVIMENTO", "CODIGOPERCALCULO, CODIGOEVENTO, REFEREVENTO, VALOREVENTO",
           {host::sample::PeriodCode(month, type), event, reference, value});
  }

  static TCalculoFolha Calculate(CalculationRequest request) {
    request.companies = "1";
    request.contracts = std::to_string(kContract);
    TCalculoFolha calculation(request);
    calculation.ExecutarCalculo();
    return calculation;
  }

  /// Calculates a payroll, and returns its events.
  static EventValues Payroll(Date month, int type = tipo_calculo::kMensal) {
    Calculate({.type = type, .competence = month});
    return Events("CALCULOEVENTO", Format("CODIGOPERCALCULO = %d", {host::sample::PeriodCode(month, type)}));
  }

  /// Pays the same commission in every month of the sample.
  static void EarnCommission(double value) {
    for (Date month = host::sample::FirstMonth(); month <= host::sample::LastMonth();
         month = month.AddMonths(1)) {
      Type(month, evento::kComissoes, {}, value);
      Payroll(month);
    }
  }

  /// The employee's events that have a value: the items and the net value, but no deductions from a base.
  static EventValues Events(std::string_view table, std::string_view condition = "1 = 1") {
    const Cursor rows =
        ExecutarSQL(Format("SELECT CODIGOEVENTO, VALOREVENTO FROM %s JOIN EVENTO USING (CODIGOEVENTO) WHERE "
                           "CODIGOFUNCCONTR = %d "
                           "AND VALOREVENTO <> 0 AND (TIPOEVENTO <> %d OR CODIGOEVENTO = %d) AND %s",
                           {table, kContract, tipo_evento::kBase, evento::kLiquido, condition}));
    EventValues events;
    for (const auto& row : *rows) events[row["CODIGOEVENTO"].AsInteger()] += row["VALOREVENTO"].AsFloat();
    return events;
  }

  /// Columns of the employee's rows, each row's joined by "|".
  static Texts RowsOf(std::string_view table, std::string_view columns,
                      std::string_view condition = "1 = 1") {
    return QueryLines(Format("SELECT %0:s FROM %1:s WHERE CODIGOFUNCCONTR = %2:d AND %3:s ORDER BY %0:s",
                             {columns, table, kContract, condition}));
  }
};

}  // namespace folha::test
