#pragma once

#include <string>
#include <vector>

#include "host/database/sample/staff.h"
#include "platform/data/insert_rows.h"
#include "platform/payroll/codes.h"
#include "plugins/pay_envelope/sheet_printer.h"
#include "tests/support/host_fixture.h"

namespace folha::test {

using envelope::Section;
using host::ExitCode;
using host::sample::ContractOf;
using host::sample::Role;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

inline constexpr char kReport[] = "PayEnvelopeReport";

/// An event of a hand-made payroll. One that the catalogue lacks is added to it, named "E" and its code.
struct Item {
  int code;
  int type;
  double value;
  std::string structure = "";
  double base = 0;
  double reference = 0;
};

inline Item Total(int code, double value, double base = 0) {
  return {code, tipo_evento::kBase, value, "", base};
}

/// A payroll of October 2025 in company 1, empty until a test pays someone in it.
class EnvelopeTest : public HostTest {
 protected:
  static constexpr int kPeriod = 900;

  EnvelopeTest() {
    InsertRows(
        "PERIODOCALCULO",
        "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO",
        {{1, kPeriod, tipo_calculo::kMensal, Date(2025, 10, 1), Date(2025, 10, 1), Date(2025, 10, 31),
          Date(2025, 11, 5)}});
  }

  static void Pay(int contract, const std::vector<Item>& items) {
    ExecutarSQLDireto(Format(R"(
        INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, DATACARGO,
                                    DATASALARIO, SEQFUNCSALARIO, CODIGOSIND)
        SELECT 1, CODIGOFUNCCONTR, %d, DATALOCAL, DATACARGO, DATASALARIO, SEQFUNCSALARIO, CODIGOSIND
          FROM FUNCPERCALCULO
         WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 202508 AND CODIGOFUNCCONTR = %d)",
                             {kPeriod, contract}));
    Rows rows;
    for (const Item& item : items) {
      ExecutarSQLDireto(
          "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT) VALUES (:a, :b, :c, :d) "
          "ON CONFLICT (CODIGOEVENTO) DO NOTHING",
          Values{item.code, Format("E%d", {item.code}), item.type, item.structure});
      rows.push_back({1, contract, kPeriod, item.code, item.base, item.reference, item.value});
    }
    InsertRows("CALCULOEVENTO",
               "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, BASEEVENTO, REFEREVENTO, "
               "VALOREVENTO",
               rows);
  }

  /// That many earnings of 10,00, with the codes from 1001 on.
  static std::vector<Item> Earnings(int count) {
    std::vector<Item> items;
    for (int number = 1; number <= count; ++number) {
      items.push_back({1000 + number, tipo_evento::kProvento, 10});
    }
    return items;
  }

  void SetCalculationType(int type) {
    Sql(Format("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = %d WHERE CODIGOPERCALCULO = %d", {type, kPeriod}));
  }

  /// Gives one company's period another code.
  void Renumber(int company, int period, int code) {
    for (const std::string_view table :
         {"PERIODOCALCULO", "FUNCPERCALCULO", "CALCULOEVENTO", "CALCULORATEIO", "CALCULOPROF"}) {
      Sql(Format("UPDATE %s SET CODIGOPERCALCULO = %d WHERE CODIGOEMPRESA = %d AND CODIGOPERCALCULO = %d",
                 {table, code, company, period}));
    }
  }

  Printout PrintOctober(Texts params = {}) {
    params.insert(params.begin(), {"pCodigoEmpresa=1", Format("pCodigoPerCalculo=%d", {kPeriod})});
    return Print(kReport, params);
  }

  /// The sample's own payroll of one employee.
  Printout PrintSeptember(Role role, Texts params = {}) {
    params.insert(params.begin(), {"pCodigoEmpresa=1", "pCodigoPerCalculo=202509",
                                   Format("pCodigoFuncContr=%d", {ContractOf(role)})});
    return Print(kReport, params);
  }
};

/// The named values of each print of a section, trimmed and joined by "|".
inline Texts Shown(const Printout& printout, Section section, const Texts& names) {
  Texts lines;
  for (const SectionRecord& record : printout.Of(section, kReport)) {
    Texts values;
    for (const std::string& name : names) values.push_back(Trim(record[name]));
    lines.push_back(Join(values, "|"));
  }
  return lines;
}

/// One column: code, description, reference, earning and deduction.
inline Texts EventLines(const Printout& printout) {
  return Shown(printout, Section::EventLine, {"R3", "R4", "R0", "R1", "R2"});
}

/// Two columns, left and right by turns: code, description, reference and amount.
inline Texts Cells(const Printout& printout) {
  return Shown(printout, Section::EventLine, {"R0", "R1", "R2", "R3"});
}

/// The contract of each sheet.
inline Texts Contracts(const Printout& printout) {
  return Shown(printout, Section::EmployeeHeader, {"Step_1.CodigoFuncContr"});
}

}  // namespace folha::test
