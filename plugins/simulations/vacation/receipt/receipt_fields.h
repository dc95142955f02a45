#pragma once

#include <compare>
#include <functional>

#include "platform/data/field_mapper.h"
#include "platform/data/form/form_module.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/vacation/vacation_dates.h"

namespace folha::vacation {

struct ReceiptKey {
  int company = 0;
  int contract = 0;
  Date periodStart;  ///< The first day of the acquisition period.
  Date start;        ///< The first day of the vacation.
  int sequence = kMainReceipt;

  /// The key of a data set's current row, or of a row being stored.
  template <typename Row>
  static ReceiptKey Of(const Row& row) {
    return {row["CodigoEmpresa"].AsInteger(), row["CodigoFuncContr"].AsInteger(), row["DataInicial"].AsDate(),
            row["DataInicialFerias"].AsDate(), row["SeqReciboFerias"].AsInteger()};
  }

  bool EhReciboPrincipal() const { return sequence == kMainReceipt; }
  /// Whether a data set's current row is this receipt.
  template <typename Row>
  bool EhMesmoRecibo(const Row& row) const {
    return Of(row) == *this;
  }
  /// The leading columns that identify the acquisition period, the vacation and the receipt.
  Values OfPeriod() const { return {company, contract, periodStart}; }
  Values OfVacation() const { return {company, contract, periodStart, start}; }
  Values OfReceipt() const { return {company, contract, periodStart, start, sequence}; }

  friend auto operator<=>(const ReceiptKey&, const ReceiptKey&) = default;
};

/// Without their fraction, as sold days enter the dates.
int WholeDays(double days);
/// The days away from work. Sold days lie at one end of the vacation, and are paid but not taken.
DateRange DaysTaken(DateRange vacation, Date soldFrom, double soldDays);

template <typename Row>
DateRange DaysTaken(const Row& receipt) {
  return DaysTaken({receipt["DataInicialFerias"].AsDate(), receipt["DataFinalFerias"].AsDate()},
                   receipt["DataAbono"].AsDate(), receipt["DiasAbono"].AsFloat());
}

/// The fields of the receipt being shown or edited.
struct ReceiptFields : TnFieldMapper {
  TField& codigoEmpresa = Field("CODIGOEMPRESA");
  TField& codigoFuncContr = Field("CODIGOFUNCCONTR");
  TField& dataInicial = Field("DATAINICIAL");
  TField& dataInicialFerias = Field("DATAINICIALFERIAS");
  TField& dataFinalFerias = Field("DATAFINALFERIAS");
  TField& diasFerias = Field("DIASFERIAS");
  TField& seqReciboFerias = Field("SEQRECIBOFERIAS");
  TField& diasAbono = Field("DIASABONO");
  TField& concessaoAbono = Field("CONCESSAOABONO");
  TField& dataAbono = Field("DATAABONO");
  TField& dataRetornoFerias = Field("DATARETORNOFERIAS");
  TField& pagaUmTerco = Field("PAGAUMTERCO");
  TField& pagaAdto13 = Field("PAGAADTO13");
  TField& dataPgto = Field("DATAPGTO");
  TField& percentualReciboFerias = Field("PERCENTUALRECIBOFERIAS");
  TField& descontParcela = Field("DESCONTPARCELA");
  TField& numeroParcela = Field("NUMEROPARCELA");
  TField& competInicial = Field("COMPETINICIAL");
  TField& formaGeracao = Field("FORMAGERACAO");
  TField& diasRemun = Field("DIASREMUN");
  TField& dataAviso = Field("DATAAVISO");
  TField& dataSolicAbono = Field("DATASOLICABONO");
  TField& diasDobroFerias = Field("DIASDOBROFERIAS");
  TField& diasDobroAbono = Field("DIASDOBROABONO");
  TField& diasPremio = Field("DIASPREMIO");
  TField& diasEstabilidade = Field("DIASESTABILIDADE");
  TField& descTaxaSind = Field("DESCTAXASIND");
  TField& descParVale = Field("DESCPARVALE");
  TField& codigoUsuario = Field("CODIGOUSUARIO");
  TField& dataHoraLcto = Field("DATAHORALCTO");
  TField& origemDado = Field("ORIGEMDADO");
  TField& tipoRecibo = Field("TIPORECIBO");

  ReceiptKey Key() const;
  VacationSpan Span() const;
  DateRange Taken() const;
  /// Whether the vacation's dates depend on that field.
  bool ShapesSpan(const TField* field) const {
    return field == &dataInicialFerias || field == &diasFerias || field == &diasAbono || field == &dataAbono;
  }
  int PegarTipoRecibo() const { return tipoRecibo.AsInteger(); }
  bool IsCollective() const { return PegarTipoRecibo() == tipo_recibo::kColetivas; }
  /// Such is the main receipt of a vacation that is paid in instalments.
  bool ReciboPrincipalSemPagamento() const { return Key().EhReciboPrincipal() && dataPgto.IsNull(); }
  /// Whether the application produced the receipt, as it does from a schedule.
  bool IsAutomatic() const { return origemDado.AsInteger() == origem_dado::kCalculado; }
  /// Whether the receipt has days of its own, from which its final date follows.
  bool HasDays() const { return diasAbono.AsFloat() > 0 || diasFerias.AsInteger() > 0; }
};

/// The 13th salary is advanced from February to November (Lei 4.749, art. 2).
inline bool Allows13thAdvance(Date start) { return start.Month() != 1 && start.Month() != 12; }

/// `FORMAGERACAO`: what a collective vacation does with the days that exceed the employee's right.
namespace forma_geracao {
inline constexpr int kNenhuma = 0;
inline constexpr int kPeriodoNegativo = 3;
}  // namespace forma_geracao

/// The table of the receipts. `salary` gives the contractual salary of the current one.
TableDef ReceiptTable(std::function<Value()> salary);
/// Declares how the fields are presented, and what the application is told about the module.
void DescribeReceipt(FormModule& module);

}  // namespace folha::vacation
