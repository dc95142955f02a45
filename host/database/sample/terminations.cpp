#include "host/database/sample/topics.h"
#include "platform/core/number.h"
#include "platform/payroll/labour_law.h"

namespace folha::host::sample {
namespace {

enum Batch { kRealBatch = 1, kSimulatedBatch = 2 };

constexpr int kSimulatedOrigin = -1;
constexpr std::string_view kColumns =
    "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCAUSA, AVISOPREVIO, DATAAVPREVIO, DIASAVISOTRAB, DATARESC, "
    "DATAPGTORESC, SALDOFGTS, CODIGOLOTE";

void AddCauses() {
  const Date eSocial(2018, 1, 1);
  InsertRows(
      "CAUSADEMISSAO",
      "CODIGOCAUSA, DESCRCAUSA, INICIATIVA, TIPOAFASTSEFIP, CODIGOSAQUE, CAUSAAFASTHOMOLOGNET_CODIGO, "
      "CAUSAAFASTHOMOLOGNET, MOTIVOESOCIAL, INICIOVIGENCIAESOCIAL",
      {{kDismissal, "Dispensa sem justa causa", iniciativa::kEmpregador, "I1", 1, "SJ2",
        "Despedida sem justa causa, pelo empregador", 2, eSocial},
       {kResignation, "Pedido de demissão", iniciativa::kEmpregado, "J", Value(), "SJ1",
        "Rescisão contratual a pedido do empregado", 7, eSocial},
       {kMutualAgreement, "Acordo entre as partes", iniciativa::kAcordo, "I5", 7, "I5",
        "Rescisão por acordo entre empregado e empregador", 33, eSocial},
       {kJustCause, "Dispensa por justa causa", iniciativa::kJustaCausa, "H", Value(), "JC2",
        "Despedida por justa causa, pelo empregador", 1, eSocial},
       {kEndOfTerm, "Término do contrato a termo", iniciativa::kEmpregador, "I3", 4, "PD0",
        "Extinção normal do contrato de trabalho por prazo determinado", 6, eSocial},
       {kEarlyEndByEmployer, "Rescisão antecipada do contrato a termo pelo empregador",
        iniciativa::kEmpregador, "I1", 1, "RA2",
        "Rescisão antecipada, pelo empregador, do contrato de trabalho por prazo determinado", 3, eSocial},
       {kEarlyEndByEmployee, "Rescisão antecipada do contrato a termo pelo empregado", iniciativa::kEmpregado,
        "J", Value(), "RA1",
        "Rescisão antecipada, pelo empregado, do contrato de trabalho por prazo determinado", 4, eSocial},
       {kBothAtFault, "Culpa recíproca", iniciativa::kEmpregador, "I2", 2, "CR0",
        "Rescisão por culpa recíproca", 5, eSocial},
       // The employee ends it, for the employer's fault: the motive, not the initiative, decides.
       {kIndirectDismissal, "Rescisão indireta", iniciativa::kEmpregado, "I1", 1, "RI2", "Rescisão indireta",
        17, eSocial},
       {kDeathOfEmployee, "Falecimento do empregado", iniciativa::kEmpregado, "S2", 23, "FE1",
        "Rescisão contratual por falecimento do empregado", 10, eSocial}});
}

Values Termination(const Employee& employee, Date day, Batch batch) {
  const Role role = employee.role;
  const bool resigned =
      role == Role::Resigned || role == Role::ResignedOverdue || role == Role::SimulatedResignation;
  const bool mutual = role == Role::Mutual;
  const int worked =
      role == Role::Resigned || role == Role::SimulatedResignation || mutual ? kBasicNotice : 0;
  const int monthsDeposited = TimeStampDiff(TimeUnit::Months, employee.admission, day);
  return {employee.company,
          employee.contract,
          mutual ? kMutualAgreement : (resigned ? kResignation : kDismissal),
          worked > 0 ? aviso_previo::kTrabalhado : aviso_previo::kIndenizado,
          worked > 0 ? day - worked : day,  // The notice counts from the day after it is given.
          worked,
          day,
          WeekdayOnOrBefore(day + 7),
          RoundValor(BeforeRaise(employee.salary) * kFgtsPercent / 100 * monthsDeposited),
          batch};
}

}  // namespace

void AddTerminations(const Staff& staff) {
  AddCauses();
  InsertRows("LOTE", "CODIGOLOTE, DESCRLOTE, ORIGEM",
             {{kRealBatch, "Rescisões de setembro de 2025", 0},
              {kSimulatedBatch, "Simulações para outubro de 2025", kSimulatedOrigin}});

  Rows real;
  Rows simulated;
  Rows typed;
  for (const Employee& employee : staff) {
    if (employee.role == Role::SimulatedDismissal || employee.role == Role::SimulatedResignation) {
      simulated.push_back(Termination(employee, Date(2025, 10, 17), kSimulatedBatch));
    } else if (!employee.dismissal.IsZero()) {
      real.push_back(Termination(employee, employee.dismissal, kRealBatch));
      for (const TypedEvent& event : VariablePayOf(employee, LastMonth())) {
        typed.push_back({employee.company, employee.contract, event.code, event.reference, event.value});
      }
    }
  }
  InsertRows("RESCISAO", kColumns, real);
  InsertRows("RESCISAOSIMUL", kColumns, simulated);
  InsertRows("RESCISAOMOVIM", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, VALOREVENTO",
             typed);
}

}  // namespace folha::host::sample
