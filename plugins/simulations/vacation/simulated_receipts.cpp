/*
 * Turns one simulated vacation into a stored receipt for each employee that the caller passes in.
 * One module and one grid serve all the calls, so each call appends a new record and reloads the
 * grid. The fields are filled first, then the dates to disregard are attached, then the double
 * days are worked out, and only then is the record posted and applied. The vacation is held by
 * reference and must outlive the object.
 */
#include "plugins/simulations/vacation/simulated_receipts.h"

#include "plugins/simulations/simulated_calculation.h"

namespace folha::vacation {

SimulatedReceipts::SimulatedReceipts(const SimulatedVacation& vacation)
    : vacation_(vacation),
      grid_({{.name = "Data", .type = ValueType::Date}}),
      module_(CriarDM<TnPylDMReciboFerias>("TnPylDMReciboFerias", simulations::kSimulationInstance)) {
  module_->Open();
}

SimulatedReceipts::~SimulatedReceipts() { DestruirDMDefinitivo(module_); }

void SimulatedReceipts::IncluirReciboSimulado(int company, int contract, Date periodStart) {
  // The grid still holds the dates loaded for the previous employee, so it stays detached while
  // the new record is filled.
  module_->Disregarded().SetDiasDescon(nullptr);
  module_->DataSet().Append();
  Fill(company, contract, periodStart);

  grid_.DataSet().EmptyDataSet();
  for (const Date date : vacation_.disregarded) grid_.DataSet().AppendRecord({date});
  module_->Disregarded().SetDiasDescon(&grid_);
  // The total is set after the grid is attached, and counts the same dates that were just loaded
  // into it.
  module_->Disregarded().SetTotDiasDesconsidera(PegarDiasDesconsiderar(vacation_.disregarded));
  // Must follow Fill, because it reads the key back from the receipt's fields.
  CalcularDiasDobroSimulado();

  module_->DataSet().Post();
  // A count above zero means that rows were refused; throwing stops the caller before it
  // calculates or prints a receipt that was not stored.
  if (module_->ApplyUpdates() > 0) throw EDatabaseError(module_->ErrorText());
}

void SimulatedReceipts::Fill(int company, int contract, Date periodStart) {
  // The order matters: the module derives other fields from each, which the later ones overwrite.
  const ReceiptFields& receipt = module_->Fields();
  receipt.codigoEmpresa.SetValue(company);
  receipt.codigoFuncContr.SetValue(contract);
  receipt.dataInicial.SetValue(periodStart);
  receipt.dataInicialFerias.SetValue(vacation_.start);
  // Throws when a date to disregard lies outside the vacation, so such a receipt is never posted.
  receipt.dataFinalFerias.SetValue(vacation_.CalcularFimFeriasSimulado());
  receipt.seqReciboFerias.SetValue(kMainReceipt);
  receipt.dataPgto.SetValue(vacation_.payment);
  receipt.diasFerias.SetValue(vacation_.days);
  receipt.diasAbono.SetValue(vacation_.soldDays);
  receipt.pagaAdto13.SetValue(vacation_.advanceOf13th);
  module_->DataSet().Set("DESCADTO", vacation_.deductsAdvances);
  receipt.diasPremio.SetValue(vacation_.premiumDays);
  receipt.dataAbono.SetValue(vacation_.AtualizarDataInicioAbono());
  // Reads the final date back from its field, so it has to come after that field is set.
  receipt.dataRetornoFerias.SetValue(PegarDataRetornoFerias(
      company, contract, vacation_.start, receipt.dataFinalFerias.AsDate(),
      vacation_.AtualizarDataInicioAbono(), vacation_.soldDays, vacation_.premiumDays));
  receipt.descTaxaSind.SetValue(vacation_.deductsUnionFees);
  receipt.concessaoAbono.SetValue(vacation_.Concession());
}

void SimulatedReceipts::CalcularDiasDobroSimulado() {
  const ReceiptFields& receipt = module_->Fields();
  const ReceiptKey key = receipt.Key();
  const TnCalculoDobroFerias rule{.company = key.company,
                                  .contract = key.contract,
                                  .periodStart = key.periodStart,
                                  .start = vacation_.start,
                                  .finalDate = vacation_.CalcularFimFeriasSimulado(),
                                  .days = vacation_.days,
                                  .soldDays = vacation_.soldDays,
                                  .soldFrom = vacation_.AtualizarDataInicioAbono(),
                                  .disregarded = vacation_.disregarded};
  // One rule yields both counts, the days taken and the sold days, so both rest on the same dates
  // and the same disregarded days.
  const auto paidDouble = rule.CalcularDiasDobroFeriasAbono();
  receipt.diasDobroFerias.SetValue(paidDouble.vacation);
  receipt.diasDobroAbono.SetValue(paidDouble.sold);
}

}  // namespace folha::vacation
