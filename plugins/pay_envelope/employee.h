#pragma once

#include "platform/data/field_mapper.h"
#include "platform/payroll/codes.h"
#include "plugins/pay_envelope/options.h"

namespace folha::envelope {

/// The current row of the employee query: one employee in one calculation period.
struct Employee : TnFieldMapper {
  TField& codigoPerCalculo = Field("CodigoPerCalculo");
  TField& codigoEmpresa = Field("CodigoEmpresa");
  TField& codigoFuncContr = Field("CodigoFuncContr");

  TField& codigoTipoCalc = Field("CodigoTipoCalc");
  TField& compet = Field("Compet");
  TField& dataInicialFolha = Field("DataInicialFolha");
  TField& dataFinalFolha = Field("DataFinalFolha");
  TField& dataPgto = Field("DataPgto");
  TField& codigoSindDissidioEmp = Field("CodigoSindDissidioEmp");

  TField& codigoEstab = Field("CodigoEstab");
  TField& nomeEstab = Field("NomeEstab");
  TField& nomeMunic = Field("NomeMunic");
  TField& siglaEstado = Field("SiglaEstado");
  TField& tipoInscr = Field("TipoInscr");
  TField& inscrFederal = Field("InscrFederal");
  TField& descrOrgan = Field("DescrOrgan");
  TField& utilRateio = Field("UtilRateio");
  TField* folhaHoraDia = OptionalField("FolhaHoraDia");

  TField& nomeFunc = Field("NomeFunc");
  TField* nomeSocial = OptionalField("NomeSocial");
  TField& dataNasc = Field("DataNasc");
  TField& grauInstr = Field("GrauInstr");
  TField& numeroInscrInss = Field("NumeroInscrINSS");
  TField& tipoContr = Field("TipoContr");
  TField& formaCalculo = Field("FormaCalculo");
  TField& tipoSalario = Field("TipoSalario");
  TField& valorSal = Field("ValorSal");
  TField& emiteEnvel = Field("EmiteEnvel");
  TField& dataDem = Field("DataDem");

  // Part of every payslip query although the envelope prints none of them: a query without them is
  // not one of ours, and the run stops at the first row instead of printing from the wrong source.
  TField& classifOrgan = Field("ClassifOrgan");
  TField& chapeira = Field("Chapeira");
  TField& tipoQuebraCaixa = Field("TipoQuebraCaixa");
  TField& horaCent = Field("HoraCent");

  TField& modoPgto = Field("ModoPgto");
  TField& codigoBanco = Field("CodigoBanco");
  TField* nomeBanco = OptionalField("NomeBanco");
  TField& numeroAgencia = Field("NumeroAgencia");
  TField* digitoAgencia = OptionalField("DigitoAgencia");
  TField& numeroConta = Field("NumeroConta");
  TField& digitoConta = Field("DigitoConta");

  int Period() const { return codigoPerCalculo.AsInteger(); }
  int Company() const { return codigoEmpresa.AsInteger(); }
  int Contract() const { return codigoFuncContr.AsInteger(); }
  int CalculationType() const { return codigoTipoCalc.AsInteger(); }

  /// The day whose quotation converts this payslip.
  Date QuotationDate(QuotationDay day) const {
    if (day == QuotationDay::PayrollStart) return dataInicialFolha.AsDate();
    return (day == QuotationDay::PayrollEnd ? dataFinalFolha : dataPgto).AsDate();
  }

  /// The values of a statement about this employee in this period.
  TParams StatementParams() const {
    return TParams{
        {"pCodigoEmpresa", Company()}, {"pCodigoFuncContr", Contract()}, {"pCodigoPerCalculo", Period()}};
  }

  /// The values of the condition that finds the periods of this payroll.
  TParams PayrollParams() const {
    const Date end = dataFinalFolha.AsDate();
    return TParams{
        {"pDataInicial", dataInicialFolha.AsDate()},    {"pDataFinal", end},
        {"pCodigoTipoCalc", CalculationType()},         {"pDataInicialAno", Date(end.Year(), 1, 1)},
        {"pDataFinalAno", Date(end.Year(), 12, 31)},    {"p13Salario", tipo_calculo::k13Salario},
        {"p13Antecipado", tipo_calculo::k13Antecipado}, {"pAdiantamento13", tipo_calculo::kAdiantamento13}};
  }
};

}  // namespace folha::envelope
