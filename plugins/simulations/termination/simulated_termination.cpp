/*
 * Builds one termination in the application's module by assigning fields and running their
 * handlers, then applies it so that payroll can be calculated from it. The constructor appends the
 * empty record, `Post` fills and stores it, and only then can `Calculation` be asked for, because
 * it uses the date that `Post` reads back. `step_` follows the work along, so that the message of
 * a failure can say where it stopped.
 */
#include "plugins/simulations/termination/simulated_termination.h"

#include "platform/payroll/codes.h"
#include "plugins/simulations/simulated_calculation.h"

namespace folha::simulations {

SimulatedTermination::SimulatedTermination(int company, int contract)
    : company_(company),
      contract_(contract),
      module_(CriarDM<TnDMClientDataSet>("TnPylDMRescisao", kSimulationInstance)) {
  module_->Open();
  module_->DataSet().Append();
}

void SimulatedTermination::Post(const TerminationTerms& terms) {
  try {
    FillIn(terms);
    Store(terms);
  } catch (const Exception& failure) {
    throw Exception(
        // "parâmentros" is the message as the application words it; keep it.
        Format("Não foi possível gravar a rescisão.\r\n"
               "Problemas encontrados na Validação dos parâmentros: %s\r\n"
               "Problemas encontrados na Validação do banco de Dados: %s\r\n"
               "No campo: %s",
               {failure.what(), module_->ErrorText(), step_}));
  }
}

void SimulatedTermination::FillIn(const TerminationTerms& terms) {
  // The order matters: a handler runs with the fields entered above it already filled, and the
  // contract's handler needs to find the company in the record.
  Assign("CodigoEmpresa", company_);
  Enter("CodigoFuncContr", contract_, "CodigoFuncContr ao configurar");
  Enter("TipoRescisao", tipo_rescisao::kNormal, "TipoRescisao ao configurar");
  Enter("AvisoPrevio", terms.noticeType, "AvisoPrevio ao configuração");
  Enter("CodigoCausa", terms.cause, "CodigoCausa ao configuração");
  Enter("DataAvPrevio", terms.noticeDate, "DataAvPrevio ao configuração");
  Enter("DiasAvInden", terms.daysIndemnified, "DiasAvInden configuração");
  Enter("DiasAvisoTrab", terms.daysWorked, "DiasAvisoTrab configuração");
  Enter("Complementar", kRescisaoOriginal, "Complementar ao configurar");

  module_->DataSet().Set("InicioContagem", inicio_contagem::kDiaDoAviso);
  step_ = "InicioContagem ao configuração";
  Configure("InicioContagem");

  // For a notice that is wholly worked or wholly indemnified, the module settles the date.
  if (terms.noticeType == aviso_previo::kDispensado || terms.noticeType == aviso_previo::kMisto) {
    // For a partly worked notice this is the end of the days worked, as `ReadTerminationTerms`
    // computed it; for a waived one it is the date from the form.
    Assign("DataResc", terms.terminationDate);
  }
  // Runs for every notice type, also when no date was assigned above.
  Configure("DataResc");

  Enter("CumpriuJornadaIntegralSemAfast", terms.workedFullWeek,
        "CumpriuJornadaIntegralSemAfast ao configuração");
  Enter("JornadaTrabSabCompenSemAfast", terms.saturdayCompensated,
        "JornadaTrabSabCompenSemAfast ao configuração");
}

void SimulatedTermination::Store(const TerminationTerms& terms) {
  TnClientDataSet& record = module_->DataSet();
  step_ = "SaldoFGTS";
  // A balance of zero or less leaves the field as the module has it.
  if (terms.fgtsBalance > 0) record.Set("SaldoFGTS", terms.fgtsBalance);
  record.Post();

  step_ = "DataResc";
  // Read back from the record rather than taken from the terms, since the module may have settled
  // another date than the one in them.
  terminationDate_ = record["DataResc"].AsDate();

  step_ = "DataResc ao configuração";
  // Errors in applying come back as a count, so they are turned into an exception here, which
  // `Post` then wraps with the step.
  if (module_->ApplyUpdates() > 0) throw Exception(module_->ErrorText());
}

void SimulatedTermination::Assign(std::string_view field, const Value& value) {
  step_ = field;
  module_->DataSet().Set(field, value);
}

void SimulatedTermination::Configure(std::string_view field) {
  module_->ConfigurarCampo(&module_->DataSet().FieldByName(field));
}

void SimulatedTermination::Enter(std::string_view field, const Value& value, std::string_view handlerStep) {
  Assign(field, value);
  step_ = handlerStep;
  Configure(field);
}

// Edits the current record, so it belongs after `Post`. A balance of 12 days becomes 13, and no
// `ApplyUpdates` follows.
void SimulatedTermination::ExtendSalaryBalance() {
  TnClientDataSet& record = module_->DataSet();
  record.Edit();
  record.Set("DiasSaldoSalario", record["DiasSaldoSalario"].AsInteger() + 1);
  record.Post();
}

CalculationRequest SimulatedTermination::Calculation() const {
  // A termination on 17 March is calculated in the competence of 1 March, from 1 to 17 March, for
  // this one contract.
  return {
      .type = tipo_calculo::kRescisao,
      .competence = terminationDate_.FirstOfMonth(),
      .start = terminationDate_.FirstOfMonth(),
      .end = terminationDate_,
      .payment = Record()["DataPgtoResc"].AsDate(),
      .companies = std::to_string(company_),
      .contracts = std::to_string(contract_),
      .complement = Record()["Complementar"].AsInteger(),
      .description = "Simulação de Rescisão",
      .scheduled = true,
  };
}

}  // namespace folha::simulations
