#pragma once

// Which of a receipt's fields the user may fill, given the others.

namespace folha::vacation {

class TnPylDMReciboFerias;

/// A collective vacation is entered by its own process, so its days and payment are only shown.
void ConfigurarCamposTipoRecibo(TnPylDMReciboFerias& module);
void ConfigurarParcelas(TnPylDMReciboFerias& module);
/// Union fees need a decision when the vacation leaves too little of the month's pay to bear them.
void ConfigurarTaxaSindical(TnPylDMReciboFerias& module);
/// A receipt without days taken deducts no pay advances.
void AjustarDescontoVales(TnPylDMReciboFerias& module);
void ConfigurarConcessaoAbono(TnPylDMReciboFerias& module);
/// The payment dates of a vacation paid in instalments are set by their own process.
void ConfigurarDataPagamento(TnPylDMReciboFerias& module);
void ConfigurarAcaoeSocial(TnPylDMReciboFerias& module);

}  // namespace folha::vacation
