/*
 * Records why and when employees are away: first the kinds of situation, then the leaves
 * themselves. AbsencesOf computes the days of absence from the employee alone and stores nothing.
 * Both the leave rows here and the absence events in VariablePayOf come from it, so the two agree
 * on the dates.
 */
#include "host/database/sample/topics.h"
#include "platform/core/text.h"

namespace folha::host::sample {
namespace {

// The kind is stored as text of two digits, so 7 becomes "07". An empty `eSocialReason` leaves the
// column null.
Values Situation(int code, std::string_view name, int type, Value eSocialReason,
                 int vacationLoss = perde_ferias::kNunca) {
  return {code, name, PreencherEsquerda(std::to_string(type), 2, '0'), std::move(eSocialReason),
          vacationLoss};
}

// Most situations have the code of their kind.
void AddSituations() {
  using namespace tipo_situacao;
  // Vacation, paid leave and vacation bonus take their code from `situacao`, because it is not the
  // code of their kind. Only suspension and absence make the employee lose vacation.
  InsertRows("SITUACAO", "CODIGOSIT, DESCRSIT, TIPOSIT, MOTIVOESOCIAL, SITPERDEFERIAS",
             {Situation(kTrabalhando, "Trabalhando", kTrabalhando, {}),
              Situation(situacao::kFerias, "Férias", kFerias, 15),
              Situation(kAuxilioDoenca, "Auxílio Doença", kAuxilioDoenca, 3),
              Situation(kAcidenteTrabalho, "Acidente de Trabalho", kAcidenteTrabalho, 1),
              Situation(kServicoMilitar, "Serviço Militar", kServicoMilitar, 29),
              Situation(kLicencaMaternidade, "Licença Maternidade", kLicencaMaternidade, 17),
              Situation(kLicencaSemRemuneracao, "Licença sem Remuneração", kLicencaSemRemuneracao, 21),
              Situation(situacao::kLicencaRemunerada, "Licença Remunerada", kLicencaRemunerada, 16),
              Situation(kLicencaMedica, "Licença Médica", kLicencaMedica, 3),
              Situation(situacao::kPremioFerias, "Prêmio Férias", kPremioFerias, 16),
              Situation(kSuspensao, "Suspensão Disciplinar", kSuspensao, 30, perde_ferias::kSim),
              Situation(kFaltas, "Falta", kFaltas, {}, perde_ferias::kSim)});
}

}  // namespace

std::vector<Date> AbsencesOf(const Employee& employee) {
  std::vector<Date> days;
  // One absence in every third month, counted from the first month of the sample. Employees
  // without kAbsences get an empty list.
  for (Date month = FirstMonth(); employee.Has(kAbsences) && month <= LastMonth();
       month = month.AddMonths(3)) {
    // Starts on the 8th and moves on to a Tuesday, which is the second one of the month. A month
    // that begins on a Tuesday gives the 8th, one that begins on a Wednesday the 14th.
    Date day = month + 7;
    while (day.DayOfWeek() != kTuesday) ++day;
    if (employee.IsEmployedOn(month.LastOfMonth())) days.push_back(day);
  }
  return days;
}

void AddLeaves(const Staff& staff) {
  AddSituations();

  Rows rows;
  for (const Employee& employee : staff) {
    if (employee.role == Role::MedicalLeave) {
      // Monday to Friday, both days included, which makes the 5 days of medical leave.
      rows.push_back({employee.company, employee.contract, Date(2025, 9, 8), Date(2025, 9, 12),
                      tipo_situacao::kLicencaMedica, 5, "0"});
    }
    for (const Date day : AbsencesOf(employee)) {
      rows.push_back({employee.company, employee.contract, day, day, tipo_situacao::kFaltas, Value(), "1"});
    }
  }
  InsertRows("AFASTAMENTO",
             "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, DATATERMINO, CODIGOSIT, DIASLICMEDICA, PERDEFERIAS",
             rows);
}

}  // namespace folha::host::sample
