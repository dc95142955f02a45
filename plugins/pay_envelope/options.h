#pragma once

#include <string>

#include "platform/payroll/codes.h"
#include "platform/report/parameters.h"

namespace folha::envelope {

enum class BackSide { Before = 0, After = 1, None = 2 };
enum class PlanDetail {
  None = detalhe_plano_saude::kNenhum,
  Operator = detalhe_plano_saude::kPorOperadora,
  HolderAndDependants = detalhe_plano_saude::kPorTitularDependente,
  Beneficiary = detalhe_plano_saude::kPorBeneficiario
};
enum class TeacherMode { None = 0, BaseSalary = 1, Lessons = 2 };
/// Which of a teacher's hour values stands for the salary.
enum class HourValue { None = 0, Average = 1, Lowest = 2, Highest = 3 };
enum class Recipients { Marked = 1, All = 2, AllButUnmarkedLeavers = 3 };
/// When references stored as hours are shown as days.
enum class DaysRule { Never = 1, Always = 2, ExceptAbsences = 3, WithoutLeave = 6 };
enum class QuotationDay { PayrollStart = 0, PayrollEnd = 1, Payment = 2 };
enum class CompanyHeader { None, Filled, Emptied };

/// What the user chose, with the defaults for parameters that the definition lacks.
struct Options {
  // Whose envelopes
  Recipients recipients = Recipients::Marked;
  bool printZeroNet = true;
  bool byTaker = false;
  int takerOrder = 0;
  int employeeOrder = 0;
  bool totalFirst = false;
  int copies = 1;

  // Lines
  bool vacationEvents = true;
  bool sicknessAid = true;
  DaysRule days = DaysRule::Never;
  PlanDetail plan = PlanDetail::None;
  bool employerShareAsEarning = true;
  bool alimony = false;
  bool inssMemory = false;
  TeacherMode teacher = TeacherMode::None;
  bool teacherIndexes = false;
  HourValue hourValue = HourValue::None;
  int currency = 0;
  QuotationDay quotationDay = QuotationDay::PayrollStart;

  // Observations
  std::string message;
  bool messageUnderBases = false;
  bool bankAccount = true;
  bool takerNames = false;
  bool birthday = true;
  bool separateObservations = false;

  // Sheet
  bool twoColumns = false;
  int rows = 0;
  bool landscape = false;
  bool cutLine = true;
  CompanyHeader companyHeader = CompanyHeader::None;
  bool logo = false;
  BackSide backSide = BackSide::None;

  int Columns() const { return twoColumns ? 2 : 1; }
};

/// Throws EConvertError when pCab, pListarCab or pQual is no integer.
Options LerParametros(const TnpqPowerParam& params);

/// The selection as the user made it. A split print narrows the parameters to one key after another, while
/// the auxiliary cursors serve the whole of this selection.
struct TnBackupParametro {
  std::string codigoEmpresa;
  std::string codigoFuncContr;
  int codigoPerCalculo = 0;
  int codigoEmpresaPerCalc = 0;
};

/// " AND " and the condition of that parameter on `column`; empty when the definition lacks the parameter.
SqlFragment FilterOf(TnpqPowerParam& params, std::string_view column, std::string_view name);

}  // namespace folha::envelope
