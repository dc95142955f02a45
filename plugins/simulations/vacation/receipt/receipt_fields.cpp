#include "plugins/simulations/vacation/receipt/receipt_fields.h"

#include "platform/core/number.h"

namespace folha::vacation {
namespace {

constexpr bool kRequired = true;
constexpr bool kOptional = false;

void DescribeChoices(FormModule& module) {
  for (const char* field :
       {"PAGAUMTERCO", "PAGAADTO13", "DESCADTO", "DESCONTPARCELA", "DESCTAXASIND", "DESCPARVALE"}) {
    module.View(field).choices = {{"1", "Sim"}, {"0", "Não"}};
  }
  module.View("FORMAGERACAO").choices = {{"0", "Nenhuma"},
                                         {"1", "Licença Remunerada"},
                                         {"4", "Licença Remunerada Dias de Direito Superior ao Gozo"},
                                         {"2", "Somente Dias Direito"},
                                         {"3", "Período Negativo"}};
}

void DescribeDictionaries(FormModule& module) {
  for (const char* field : {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CONCESSAOABONO", "ORIGEMCALCULO"}) {
    module.View(field).dictionary = field;
  }
  for (const char* field : {"PAGAUMTERCO", "DESCTAXASIND", "DESCPARVALE"}) {
    module.View(field).dictionary = "DICSIMNAO";
  }
  module.View("DATAINICIAL").dictionary = "PERIODOAQUIS_DATAINICIAL";
  module.View("DATAINICIAL").hint = "Data Inicial Período Aquisitivo de Férias";
  module.View("SEQRECIBOFERIAS").dictionary = "SEQ";
  module.View("PERCENTUALRECIBOFERIAS").dictionary = "DICVALOR";
}

void DescribeAppearance(FormModule& module) {
  for (const char* field : {"DIASFERIAS", "DIASABONO"}) module.View(field).format = kTwoDecimalsMask;
  for (const char* field : {"PERCENTUALRECIBOFERIAS", "VALORSAL"}) module.View(field).format = kMoneyMask;
  module.View("DATAPGTO").format = "DD/MM/YYYY - dddd";
  module.View("COMPETINICIAL").format = "MM/YYYY";

  for (const char* field :
       {"SEQRECIBOFERIAS", "PERCENTUALRECIBOFERIAS", "FORMAGERACAO", "DIASREMUN", "DATAAVISO",
        "DATASOLICABONO", "DIASDOBROFERIAS", "DIASDOBROABONO", "DIASESTABILIDADE", "TIPORECIBO"}) {
    module.View(field).enabled = false;
  }
  module.View("PERCENTUALRECIBOFERIAS").readOnly = true;
  for (const char* field : {"CODIGOUSUARIO", "DATAHORALCTO", "ORIGEMDADO"}) {
    module.View(field).visible = false;
  }
  for (const char* field : {"CODIGOUSUARIO", "DATAHORALCTO"}) module.View(field).imported = false;

  module.View("CODIGOFUNCCONTR").expressions.ComForcarValor(true);
  module.View("SEQRECIBOFERIAS").expressions.ComExpressaoValue("1").ComForcarValor(true);
  module.View("VALORSAL")
      .expressions.ComExpressaoEnabled("false")
      .ComExpressaoValue(
          R"(EXTERNO("PEGARSALARIOCONTRATUAL" , [CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIALFERIAS]))")
      .ComForcarValor(true);
}

}  // namespace

DateRange DaysTaken(DateRange vacation, Date soldFrom, double soldDays) {
  const int sold = WholeDays(soldDays);
  if (soldFrom == vacation.first) return {vacation.first + sold, vacation.last};
  return {vacation.first, vacation.last - sold};
}

int WholeDays(double days) { return RoundToInt(TruncateValor(days, 0)); }

ReceiptKey ReceiptFields::Key() const {
  return {codigoEmpresa.AsInteger(), codigoFuncContr.AsInteger(), dataInicial.AsDate(),
          dataInicialFerias.AsDate(), seqReciboFerias.AsInteger()};
}

VacationSpan ReceiptFields::Span() const {
  return {.concession = concessaoAbono.AsInteger(),
          .start = dataInicialFerias.AsDate(),
          .days = diasFerias.AsFloat(),
          .soldDays = diasAbono.AsFloat()};
}

DateRange ReceiptFields::Taken() const {
  return DaysTaken({dataInicialFerias.AsDate(), dataFinalFerias.AsDate()}, dataAbono.AsDate(),
                   diasAbono.AsFloat());
}

TableDef ReceiptTable(std::function<Value()> salary) {
  using Type = ValueType;
  const FieldLookup company{"Empresa", "CODIGOEMPRESA"};
  const FieldLookup contract{"Funcionario", "CODIGOEMPRESA;CODIGOFUNCCONTR"};
  const FieldLookup period{"PeriodoAquis", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL"};
  return {.table = "RECIBOFERIAS",
          .caption = "Recibo de Férias",
          .condition = SqlFragment("TipoRecibo = ? or TipoRecibo = ?",
                                   {tipo_recibo::kNormal, tipo_recibo::kColetivas}),
          .fields = {
              {"CODIGOEMPRESA", Type::Integer, kRequired, "Empresa", {}, company},
              {"CODIGOFUNCCONTR", Type::Integer, kRequired, "Contrato", {}, contract},
              {"DATAINICIAL", Type::Date, kRequired, "Período Aquisitivo", {}, period},
              {"DATAINICIALFERIAS", Type::Date, kRequired, "Data Inicial das Férias"},
              {"DATAFINALFERIAS", Type::Date, kRequired, "Data Final das Férias"},
              {"DIASFERIAS", Type::Real, kRequired, "Dias de Férias", 0.0},
              {"SEQRECIBOFERIAS", Type::Integer, kRequired, "Seq. Recibo Férias", kMainReceipt},
              {"DIASABONO", Type::Real, kRequired, "Dias de Abono", 0.0},
              {"CONCESSAOABONO", Type::Integer, kOptional, "Concessão do Abono", concessao_abono::kSemAbono},
              {"DATAABONO", Type::Date, kOptional, "Data do Abono"},
              {"DATARETORNOFERIAS", Type::Date, kOptional, "Data Retorno Férias"},
              {"PAGAUMTERCO", Type::Text, kRequired, "Paga 1/3", "1"},
              {"PAGAADTO13", Type::Text, kRequired, "Paga Adiantamento de 13º", "0"},
              {"DATAPGTO", Type::Date, kRequired, "Data do Pagamento"},
              {"PERCENTUALRECIBOFERIAS", Type::Real, kOptional, "Percentual da Parcela"},
              {"DESCADTO", Type::Text, kRequired, "Descontar Adiantamentos", "0"},
              {"DESCONTPARCELA", Type::Text, kRequired, "Descontar em Parcelas", "0"},
              {"NUMEROPARCELA", Type::Integer, kRequired, "Número de Parcelas"},
              {"COMPETINICIAL", Type::Date, kOptional, "Competência Inicial"},
              {"FORMAGERACAO", Type::Integer, kRequired, "Forma Geração"},
              {"DIASREMUN", Type::Real, kRequired, "Dias de Licença Remunerada", 0.0},
              {"DATAAVISO", Type::Date, kOptional, "Data do Aviso"},
              {"DATASOLICABONO", Type::Date, kOptional, "Data Solicitação Abono"},
              {"DIASDOBROFERIAS", Type::Real, kRequired, "Dias Dobro Férias", 0.0},
              {"DIASDOBROABONO", Type::Real, kRequired, "Dias Dobro Abono", 0.0},
              {"DIASPREMIO", Type::Integer, kRequired, "Dias Prêmio", 0},
              {"DIASESTABILIDADE", Type::Integer, kOptional, "Dias de Estabilidade"},
              {"DESCTAXASIND", Type::Text, kOptional, "Calcular Descontos Sindicais", "0"},
              {"DESCPARVALE", Type::Text, kOptional, "Descontar Vales", "0"},
              {"CODIGOUSUARIO", Type::Integer, kRequired},
              {"DATAHORALCTO", Type::DateTime, kRequired},
              {"ORIGEMDADO", Type::Integer, kRequired},
              {"TIPORECIBO", Type::Integer, kRequired, "Tipo do Recibo"},
              {"VALORSAL", Type::Real, kOptional, "Salário Contratual", {}, {}, std::move(salary)},
              {"ORIGEMCALCULO", Type::Integer, kOptional, "Origem do Cálculo"},
          }};
}

void DescribeReceipt(FormModule& module) {
  ModuleInfo& info = module.Info();
  info.consultModule = "nPylDCReciboFeriasNormColet";
  info.reports = "nPylRRReciboFeriasGraf";
  info.order = "CodigoEmpresa, NomeFunc, DataInicial, DataInicialFerias";
  info.keyChangeable = false;

  DescribeChoices(module);
  DescribeDictionaries(module);
  DescribeAppearance(module);
}

}  // namespace folha::vacation
