/*
 * Defines the catalogue of payroll events and writes it to the database. Five functions return the
 * events as families that share a type, a taxation and a classification, and AddEventCatalogue
 * flattens them into rows. EventRow derives the columns that depend on both family and event,
 * while AveragedInto links each averaging event to the events it averages. The field numbers tie
 * the events to the captions that AddFormFields stores.
 */
#include "host/database/sample/topics.h"

namespace folha::host::sample {
namespace {

using namespace evento;
using namespace tipo_evento;
using campo_trct::kNaoListar;
using tipo_referencia::kDias;
using tipo_referencia::kHoras;
using tipo_referencia::kNumero;
using tipo_referencia::kPercentual;

// Filled by position in the tables below, so the order of the members matters and trailing ones
// may be left out. {kComissoes, ..., 51} gets a plain number as reference, the procedure kValor
// and rate 0. An event that needs a rate has to spell out the reference kind and the procedure
// too, as the FGTS events do.
struct Event {
  int code;
  std::string_view name;
  std::string_view structure;
  int field;  ///< Of the termination form.
  int referenceKind = kNumero;
  int procedure = proced::kValor;
  // Goes to VALORCALCULO as a percentage: 50 for overtime at 50%, 20 for night work, 40 for the
  // FGTS fine.
  double rate = 0;
};

/// Events of one type and taxation, in one group of the termination statement.
struct Family {
  // Together with the taxation this decides in EventRow whether the events count as remuneration
  // on termination.
  int type;
  int taxation;
  // AddEventCatalogue gives a description to each code used here except kNaoListar and kNenhuma. A
  // new code needs a row there as well.
  int classification;
  std::vector<Event> events;
};

// clang-format off
std::vector<Family> Earnings() {
  // Salary and variable pay have the same type and taxation and are two families only because the
  // termination statement groups them apart. The kVantagem families that follow do not count as
  // remuneration. Events without a procedure, such as commissions, take the default kValor.
  return {
      {kProvento, tributacao::kMensal, classif_rescisao::kSaldoSalario, {
        {kSalario, "Salário", estrut::kSalario, 50, kHoras, proced::kHoras},
        {kHorasAula, "Horas-Aula", estrut::kHorasAula, 50, kHoras, proced::kHoras},
        {kDsrProfessor, "DSR sobre Horas-Aula", estrut::kDsrProfessor, 58, kHoras, proced::kHoras},
        {kSaldoSalario, "Saldo de Salário", estrut::kSaldoSalario, 50, kDias, proced::kDias},
      }},
      {kProvento, tributacao::kMensal, classif_rescisao::kVariaveis, {
        {kHorasExtras50, "Horas Extras 50%", "01.01.06.01", 56, kHoras, proced::kHoras, 50},
        {kHorasExtras100, "Horas Extras 100%", "01.01.06.02", 56, kHoras, proced::kHoras, 100},
        {kAdicionalNoturno, "Adicional Noturno", estrut::kAdicionalNoturno, 55, kHoras,
         proced::kAdicionalHoras, 20},
        {kComissoes, "Comissões", "01.01.08.01", 51},
        {kGratificacao, "Gratificação", "01.01.09.01", 52},
        {kInsalubridade, "Adicional de Insalubridade", "01.01.11.02", 53},
        {kPericulosidade, "Adicional de Periculosidade", "01.01.11.03", 54},
      }},
      {kVantagem, tributacao::kIsento, classif_rescisao::kOutrasVerbas, {
        {kAjudaDeCusto, "Ajuda de Custo", "01.01.13.01", 82},
        {kFeriasEmDobro, "Férias em Dobro com 1/3", "03.03.01.01", 67, kDias},
        {kInsuficienciaSaldo, "Insuficiência de Saldo", "07.03.01", 99},
      }},
      {kVantagem, tributacao::kLucros, classif_rescisao::kOutrasVerbas, {
        {kParticipacaoLucros, "Participação nos Lucros", estrut::kParticipacaoLucros, 86},
      }},
  };
}

// Separates vacation taxed as such from the exempt sums: the part sold as abono and the vacation
// settled on termination. Ordinary vacation and abono go to field 95, while the termination has
// fields of its own: 66 for overdue, 65 for proportional, 71 for vacation over the notice and 68
// for the extra third. Each average comes as a pair, one of hours and one of commissions, told
// apart by the reference kind.
std::vector<Family> VacationPay() {
  return {
      {kProvento, tributacao::kFerias, classif_rescisao::kFerias, {
        {kFerias, "Férias", "03.01.01.01", 95, kDias, proced::kDias},
        {kMediaHorasFerias, "Média de Horas nas Férias", "03.01.02.01", 95, kHoras,
         proced::kMediaHorasFerias},
        {kMediaValorFerias, "Média de Comissões nas Férias", "03.01.03.01", 95, kNumero,
         proced::kMediaValorFerias},
        {kTercoFerias, "1/3 de Férias", "03.01.04.01", 95},
      }},
      {kVantagem, tributacao::kIsento, classif_rescisao::kFerias, {
        {kAbono, "Abono Pecuniário", "03.02.01.01", 95, kDias, proced::kDias},
        {kMediaHorasAbono, "Média de Horas no Abono", "03.02.02.01", 95, kHoras, proced::kMediaHorasFerias},
        {kMediaValorAbono, "Média de Comissões no Abono", "03.02.03.01", 95, kNumero,
         proced::kMediaValorFerias},
        {kTercoAbono, "1/3 do Abono Pecuniário", "03.02.04.01", 95},
        {kFeriasVencidas, "Férias Vencidas", "05.10.01.01", 66, kDias, proced::kDias},
        {kMediaHorasFeriasVencidas, "Média de Horas Férias Vencidas", "05.10.02.01", 66, kHoras,
         proced::kMediaHorasFeriasIndenizadas},
        {kMediaValorFeriasVencidas, "Média de Comissões Férias Vencidas", "05.10.03.01", 66, kNumero,
         proced::kMediaValorFeriasIndenizadas},
        {kFeriasProporcionais, "Férias Proporcionais", "05.11.01.01", 65, kDias, proced::kDias},
        {kMediaHorasFeriasProporcionais, "Média de Horas Férias Proporcionais", "05.11.02.01", 65, kHoras,
         proced::kMediaHorasFeriasIndenizadas},
        {kMediaValorFeriasProporcionais, "Média de Comissões Férias Proporcionais", "05.11.03.01", 65,
         kNumero, proced::kMediaValorFeriasIndenizadas},
        {kFeriasSobreAviso, "Férias sobre Aviso Prévio", "05.11.04.01", 71, kDias, proced::kDias},
        {kTercoFeriasRescisao, "1/3 de Férias na Rescisão", "05.11.05.01", 68},
      }},
  };
}

// The advance of the 13th salary and the 13th salary itself share a classification but not a
// taxation, so they need two families. Neither is taxed as kMensal, so EventRow does not count
// them as remuneration although they are of type kProvento. On the form the advance goes to field
// 95, the 13th salary to 63 and its part over the notice to 70.
std::vector<Family> NoticeAnd13thSalary() {
  return {
      {kVantagem, tributacao::kAviso, classif_rescisao::kAvisoPrevio, {
        {kAvisoIndenizado, "Aviso Prévio Indenizado", "05.08.01.01", 69, kDias, proced::kDias},
        {kMediaHorasAviso, "Média de Horas no Aviso Prévio", "05.08.02.01", 69, kHoras,
         proced::kMediaHorasAviso},
        {kMediaValorAviso, "Média de Comissões no Aviso Prévio", "05.08.03.01", 69, kNumero,
         proced::kMediaValorAviso},
      }},
      {kProvento, tributacao::kAdiantamento13, classif_rescisao::k13Salario, {
        {kAdiantamento13, "Adiantamento de 13º Salário", "04.03.01.01", 95, kPercentual},
        {kMediaHorasAdiantamento13, "Média de Horas no Adto. de 13º", "04.03.02.01", 95, kHoras,
         proced::kMediaHoras13},
        {kMediaValorAdiantamento13, "Média de Comissões no Adto. de 13º", "04.03.03.01", 95, kNumero,
         proced::kMediaValor13},
      }},
      {kProvento, tributacao::k13, classif_rescisao::k13Salario, {
        {k13Proporcional, "13º Salário Proporcional", estrut::k13Proporcional, 63},
        {kMediaHoras13, "Média de Horas no 13º Salário", "05.12.02.01", 63, kHoras, proced::kMediaHoras13},
        {kMediaValor13, "Média de Comissões no 13º Salário", "05.12.03.01", 63, kNumero,
         proced::kMediaValor13},
        {k13SobreAviso, "13º Salário sobre Aviso Prévio", "05.12.04.01", 70},
        {k13Maternidade, "13º Salário da Licença-Maternidade", "05.12.05.01", 63},
      }},
  };
}

// Absences keep the monthly taxation and the repaid advance keeps that of the 13th advance; the
// remaining families are exempt and differ by classification. Pension, INSS and IRRF each have
// separate events for the month, the vacation and the 13th salary, and IRRF one more for profit
// sharing. Several events may share a form field: INSS on the month, on the vacation, on the 13th
// salary and the amount already withheld all go to 112.
std::vector<Family> Deductions() {
  return {
      {kDesconto, tributacao::kMensal, classif_rescisao::kDescontos, {
        {kFaltas, "Faltas", estrut::kFaltas, 115, kHoras, proced::kHoras},
      }},
      {kDesconto, tributacao::kAdiantamento13, classif_rescisao::kDescontos, {
        {kDescontoAdiantamento13, "Adiantamento de 13º Salário Pago", "97.04.01", 102},
      }},
      {kDesconto, tributacao::kIsento, classif_rescisao::kDescontos, {
        {kAdiantamentoSalarial, "Adiantamento Salarial", "97.01.01", 101},
        {kValeTransporte, "Vale-Transporte", "97.03.01", 106, kPercentual},
        {kAvisoDescontado, "Aviso Prévio Não Cumprido", "97.05.01", 103, kDias, proced::kDias},
        {kPlanoSaude, "Plano de Saúde", estrut::kPlanoSaude, 115},
        {kLiquidoFeriasPago, "Líquido de Férias Já Pago", estrut::kLiquidoFeriasPago, 115},
        {kInssRetidoFerias, "INSS Retido nas Férias", estrut::kInssRetidoFerias, 112},
        {kIrrfRetidoFerias, "IRRF Retido nas Férias", estrut::kIrrfRetidoFerias, 114},
        {kPensaoRetidaFerias, "Pensão Retida nas Férias", estrut::kPensaoRetidaFerias, 100},
      }},
      {kDesconto, tributacao::kIsento, classif_rescisao::kPensao, {
        {kPensao, "Pensão Alimentícia", estrut::kPensao, 100},
        {kPensaoFerias, "Pensão Alimentícia sobre Férias", estrut::kPensaoFerias, 100},
        {kPensao13, "Pensão Alimentícia sobre 13º", estrut::kPensao13, 100},
      }},
      {kDesconto, tributacao::kIsento, classif_rescisao::kInss, {
        {kInss, "INSS", estrut::kInss, 112, kPercentual},
        {kInssFerias, "INSS sobre Férias", estrut::kInssFerias, 112, kPercentual},
        {kInss13, "INSS sobre 13º Salário", estrut::kInss13, 112, kPercentual},
      }},
      {kDesconto, tributacao::kIsento, classif_rescisao::kIrrf, {
        {kIrrf, "IRRF", estrut::kIrrf, 114, kPercentual},
        {kIrrfFerias, "IRRF sobre Férias", estrut::kIrrfFerias, 114, kPercentual},
        {kIrrf13, "IRRF sobre 13º Salário", estrut::kIrrf13, 114, kPercentual},
        {kIrrfLucros, "IRRF sobre Participação nos Lucros", estrut::kIrrfLucros, 114, kPercentual},
      }},
  };
}

// These events are of type kInformativo or kBase, neither earnings nor deductions. The FGTS rows
// name kValor explicitly only to reach the rate behind it. The totals carry field 0 and the others
// kNaoListar.
std::vector<Family> OutsideTheNetValue() {
  return {
      {kInformativo, tributacao::kIsento, classif_rescisao::kFgts, {
        {kFgts, "FGTS", estrut::kFgts, kNaoListar, kPercentual, proced::kValor, kFgtsPercent},
        {kFgts13, "FGTS sobre 13º Salário", estrut::kFgts13, kNaoListar, kPercentual, proced::kValor,
         kFgtsPercent},
        {kFgtsAviso, "FGTS sobre Aviso Prévio", "98.01.08", kNaoListar, kPercentual, proced::kValor,
         kFgtsPercent},
        {kMultaFgts, "Multa Rescisória do FGTS", "98.01.07", kNaoListar, kPercentual, proced::kValor,
         40},
      }},
      {kBase, tributacao::kIsento, classif_rescisao::kNaoListar, {
        {kDeducaoSimplificada, "Dedução Simplificada do IRRF", estrut::kDeducaoSimplificada,
         kNaoListar},
        {kDeducaoSimplificadaFerias, "Dedução Simplificada do IRRF sobre Férias",
         estrut::kDeducaoSimplificadaFerias, kNaoListar},
        {kDeducaoSimplificada13, "Dedução Simplificada do IRRF sobre 13º", estrut::kDeducaoSimplificada13,
         kNaoListar},
      }},
      {kBase, tributacao::kIsento, classif_rescisao::kNenhuma, {
        {kSalarioBase, "Salário Base", "99.01.01", 0, kHoras},
        {kLiquido, "Líquido", "99.01.02", 0},
        {kTotalProventos, "Total de Proventos", "99.01.03", 0},
        {kTotalVantagens, "Total de Vantagens", "99.01.04", 0},
        {kTotalDescontos, "Total de Descontos", "99.01.05", 0},
      }},
  };
}
// clang-format on

Values EventRow(const Family& family, const Event& event) {
  // Both conditions are needed. Salary gets 1; absences have the monthly taxation but are a
  // deduction, and vacation is an earning with another taxation, so both get 0.
  const bool remuneration = family.type == kProvento && family.taxation == tributacao::kMensal;
  // Fields from kPrimeiraVerba on get the key that AddFormFields builds with the same sum, so
  // field 50 becomes kBaseHomolognet + 50. Such a field must be listed there too. Lower numbers
  // name no field of the form and leave the column null.
  const Value homologNet =
      event.field >= campo_trct::kPrimeiraVerba ? Value(kBaseHomolognet + event.field) : Value();
  // Nothing but position ties these values to the columns of EVENTO in AddEventCatalogue, so the
  // two lists have to change together.
  return {event.code,          event.name, family.type,     event.structure,      event.procedure,
          event.referenceKind, event.rate, family.taxation, remuneration ? 1 : 0, family.classification,
          event.field,         homologNet};
}

// Returns the events whose history feeds an average, or nothing for an event that bears none. An
// average in hours draws on both kinds of overtime and on night work, any other on commissions.
std::vector<int> AveragedInto(const Event& event) {
  if (!proced::BearsAverage(event.procedure)) return {};
  // The procedure has to be asked first, because a reference in hours does not by itself mark an
  // average: the salary event has one as well.
  if (event.referenceKind == kHoras) return {kHorasExtras50, kHorasExtras100, kAdicionalNoturno};
  return {kComissoes};
}

}  // namespace

void AddEventCatalogue() {
  Rows events;
  Rows averages;
  // The braced list keeps the five returned vectors alive until the loop ends, so the references
  // to families and events stay valid while the rows are built.
  for (const auto& families :
       {Earnings(), VacationPay(), NoticeAnd13thSalary(), Deductions(), OutsideTheNetValue()}) {
    for (const Family& family : families) {
      for (const Event& event : family.events) {
        events.push_back(EventRow(family, event));
        // An average of hours adds three rows and an average of commissions one; other events add
        // none.
        for (const int averaged : AveragedInto(event)) averages.push_back({event.code, averaged});
      }
    }
  }
  // Written before EVENTOMEDIA, whose rows name two events each: the average and the event it is
  // taken from.
  InsertRows("EVENTO",
             "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO, VALORCALCULO, "
             "TRIBUTACAO, REMUNRESCISAO, CLASSIFRESCISAO, CAMPORESCISAO, CODIGOEVENTOHOMOLOGNET",
             events);
  InsertRows("EVENTOMEDIA", "CODIGOEVENTO, CODIGOEVENTOBASE", averages);
  InsertRows("CLASSIFRESCISAO", "CLASSIFRESCISAO, DESCRCLASSIFRESCISAO",
             {{classif_rescisao::kSaldoSalario, "Saldo de Salário"},
              {classif_rescisao::kVariaveis, "Adicionais e Variáveis"},
              {classif_rescisao::kAvisoPrevio, "Aviso Prévio"},
              {classif_rescisao::k13Salario, "13º Salário"},
              {classif_rescisao::kFerias, "Férias"},
              {classif_rescisao::kOutrasVerbas, "Outras Verbas"},
              {classif_rescisao::kDescontos, "Descontos"},
              {classif_rescisao::kInss, "Previdência Social"},
              {classif_rescisao::kIrrf, "Imposto de Renda"},
              {classif_rescisao::kFgts, "FGTS"},
              {classif_rescisao::kPensao, "Pensão Alimentícia"}});
}

}  // namespace folha::host::sample
