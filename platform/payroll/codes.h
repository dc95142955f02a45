#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

/// The coded values of the payroll database that more than one report or rule has to know.
namespace folha {

/// Event codes (`CODIGOEVENTO`).
namespace evento {

// Monthly pay.
inline constexpr int kSalario = 1;
inline constexpr int kHorasAula = 2;
inline constexpr int kDsrProfessor = 3;
inline constexpr int kHorasExtras50 = 10;
inline constexpr int kHorasExtras100 = 11;
inline constexpr int kAdicionalNoturno = 12;
inline constexpr int kComissoes = 13;
inline constexpr int kGratificacao = 14;
inline constexpr int kInsalubridade = 15;
inline constexpr int kPericulosidade = 16;
inline constexpr int kAjudaDeCusto = 17;
inline constexpr int kParticipacaoLucros = 30;

// Vacations.
inline constexpr int kFerias = 100;
inline constexpr int kMediaHorasFerias = 101;
inline constexpr int kMediaValorFerias = 102;
inline constexpr int kTercoFerias = 103;
inline constexpr int kAbono = 110;
inline constexpr int kMediaHorasAbono = 111;
inline constexpr int kMediaValorAbono = 112;
inline constexpr int kTercoAbono = 113;
inline constexpr int kFeriasEmDobro = 120;

// 13th salary.
inline constexpr int kAdiantamento13 = 150;
inline constexpr int kMediaHorasAdiantamento13 = 151;
inline constexpr int kMediaValorAdiantamento13 = 152;

// Terminations.
inline constexpr int kSaldoSalario = 200;
inline constexpr int kAvisoIndenizado = 210;
inline constexpr int kMediaHorasAviso = 211;
inline constexpr int kMediaValorAviso = 212;
inline constexpr int k13Proporcional = 220;
inline constexpr int kMediaHoras13 = 221;
inline constexpr int kMediaValor13 = 222;
inline constexpr int k13SobreAviso = 223;
inline constexpr int k13Maternidade = 224;
inline constexpr int kFeriasVencidas = 230;
inline constexpr int kMediaHorasFeriasVencidas = 231;
inline constexpr int kMediaValorFeriasVencidas = 232;
inline constexpr int kFeriasProporcionais = 240;
inline constexpr int kMediaHorasFeriasProporcionais = 241;
inline constexpr int kMediaValorFeriasProporcionais = 242;
inline constexpr int kFeriasSobreAviso = 243;
inline constexpr int kTercoFeriasRescisao = 250;
inline constexpr int kInsuficienciaSaldo = 290;

// Deductions.
inline constexpr int kFaltas = 500;
inline constexpr int kAdiantamentoSalarial = 501;
inline constexpr int kValeTransporte = 502;
inline constexpr int kAvisoDescontado = 510;
inline constexpr int kDescontoAdiantamento13 = 511;
inline constexpr int kPensao = 520;
inline constexpr int kPensaoFerias = 521;
inline constexpr int kPensao13 = 522;
inline constexpr int kPlanoSaude = 530;

// What a vacation receipt paid and withheld, as the month's payroll takes it back.
inline constexpr int kLiquidoFeriasPago = 550;
inline constexpr int kInssRetidoFerias = 551;
inline constexpr int kIrrfRetidoFerias = 552;
inline constexpr int kPensaoRetidaFerias = 553;

// Taxes and contributions.
inline constexpr int kInss = 900;
inline constexpr int kInssFerias = 901;
inline constexpr int kInss13 = 902;
inline constexpr int kIrrf = 910;
inline constexpr int kIrrfFerias = 911;
inline constexpr int kIrrf13 = 912;
inline constexpr int kIrrfLucros = 913;
inline constexpr int kDeducaoSimplificada = 920;
inline constexpr int kDeducaoSimplificadaFerias = 921;
inline constexpr int kDeducaoSimplificada13 = 922;
inline constexpr int kFgts = 950;
inline constexpr int kFgts13 = 951;
inline constexpr int kFgtsAviso = 952;
inline constexpr int kMultaFgts = 953;

/// Codes below this one are the items of a document; from it on they are totals.
inline constexpr int kPrimeiroTotal = 5000;
inline constexpr int kSalarioBase = 5002;     ///< Its reference is the month's workload.
inline constexpr int kLiquido = 5020;         ///< Its base is the number of dependants.
inline constexpr int kTotalProventos = 5021;  ///< The events of type 1.
inline constexpr int kTotalVantagens = 5022;  ///< The events of type 2.
inline constexpr int kTotalDescontos = 5023;  ///< The events of type 3.

}  // namespace evento

/// Event types (`TIPOEVENTO`). Only the first three enter the net value.
namespace tipo_evento {
inline constexpr int kProvento = 1;
inline constexpr int kVantagem = 2;  ///< An earning that is no wage: an indemnity, an allowance.
inline constexpr int kDesconto = 3;
inline constexpr int kInformativo = 4;
inline constexpr int kProventoInformativo = 5;
inline constexpr int kDescontoInformativo = 6;
inline constexpr int kBase = 7;

/// Whether an event of this type adds to the net value.
constexpr bool IsEarning(int type) { return type == kProvento || type == kVantagem; }
}  // namespace tipo_evento

/// What an event's reference counts (`EVENTO.REFEREVENTO`).
namespace tipo_referencia {
inline constexpr int kHoras = 1;  ///< Stored as minutes.
inline constexpr int kNumero = 2;
inline constexpr int kPercentual = 3;
inline constexpr int kDias = 4;
}  // namespace tipo_referencia

/// The bases that an event enters (`TRIBUTACAO`); a deduction lowers them.
namespace tributacao {
inline constexpr int kIsento = 0;
inline constexpr int kMensal = 1;
inline constexpr int kFerias = 2;
inline constexpr int k13 = 3;
inline constexpr int kLucros = 4;          ///< Income tax alone, by its own table.
inline constexpr int kAviso = 5;           ///< FGTS alone.
inline constexpr int kAdiantamento13 = 6;  ///< FGTS alone, until the 13th salary is settled.
}  // namespace tributacao

/// How an event is worked out (`CODIGOPROCED`).
namespace proced {
inline constexpr int kHoras = 0;  ///< Hours at the hourly wage plus `VALORCALCULO` percent.
inline constexpr int kDias = 1;   ///< Days at a thirtieth of the salary.
inline constexpr int kValor = 2;
inline constexpr int kAdicionalHoras = 3;  ///< `VALORCALCULO` percent of the hourly wage, for each hour.
inline constexpr int kMediaHorasFerias = 23;
inline constexpr int kMediaHoras13 = 24;
inline constexpr int kMediaValorFerias = 25;
inline constexpr int kMediaValor13 = 26;
inline constexpr int kMediaHorasAviso = 48;
inline constexpr int kMediaValorAviso = 49;
inline constexpr int kMediaHorasFeriasIndenizadas = 89;
inline constexpr int kMediaValorFeriasIndenizadas = 92;

/// The procedures whose events receive an average of variable pay.
inline constexpr std::array kComMedia{kMediaHorasFerias,
                                      kMediaHoras13,
                                      kMediaValorFerias,
                                      kMediaValor13,
                                      kMediaHorasAviso,
                                      kMediaValorAviso,
                                      kMediaHorasFeriasIndenizadas,
                                      kMediaValorFeriasIndenizadas};

/// Whether events of this procedure receive an average of variable pay.
constexpr bool BearsAverage(int procedure) {
  return std::ranges::find(kComMedia, procedure) != kComMedia.end();
}
}  // namespace proced

/// Structure codes (`CODIGOESTRUT`): what an event is, whatever its code.
namespace estrut {
inline constexpr std::string_view kSalario = "01.01.01.01";
inline constexpr std::string_view kHorasAula = "01.01.04.01";
inline constexpr std::string_view kDsrProfessor = "01.01.05.01";
inline constexpr std::string_view kAdicionalNoturno = "01.01.11.04";
inline constexpr std::string_view kParticipacaoLucros = "01.01.12.03";
inline constexpr std::string_view kSaldoSalario = "05.01.01.01";
inline constexpr std::string_view kFeriasVencidasPrefix = "05.10";
inline constexpr std::string_view k13Proporcional = "05.12.01.01";
inline constexpr std::string_view kFaltas = "96.01.01";
inline constexpr std::string_view kPensao = "97.02.01";
inline constexpr std::string_view kPensaoFerias = "97.02.02";
inline constexpr std::string_view kPensao13 = "97.02.03";
inline constexpr std::string_view kPensaoRetidaFerias = "97.02.11";
inline constexpr std::string_view kLiquidoFeriasPago = "97.07.01";
inline constexpr std::string_view kPlanoSaude = "97.09.01";
inline constexpr std::string_view kFgts = "98.01.01";
inline constexpr std::string_view kFgts13 = "98.01.04";
inline constexpr std::string_view kInss = "98.02.01";
inline constexpr std::string_view kInssFerias = "98.02.03";
inline constexpr std::string_view kInss13 = "98.02.04";
inline constexpr std::string_view kInssRetidoFerias = "98.02.12";
inline constexpr std::string_view kIrrf = "98.03.01";
inline constexpr std::string_view kIrrfFerias = "98.03.02";
inline constexpr std::string_view kIrrf13 = "98.03.03";
inline constexpr std::string_view kIrrfLucros = "98.03.06";
inline constexpr std::string_view kIrrfRetidoFerias = "98.03.09";
inline constexpr std::string_view kDeducaoSimplificada = "98.06.01";
inline constexpr std::string_view kDeducaoSimplificada13 = "98.06.02";
inline constexpr std::string_view kDeducaoSimplificadaFerias = "98.06.03";

/// Whether the structure is one of the income taxes on a vacation.
constexpr bool IsIrrfFerias(std::string_view structure) {
  return structure == kIrrfFerias || structure == "98.03.04" || structure == "98.03.05";
}

// Groups of structures that begin alike.
inline constexpr std::string_view kPrefixoPlanoSaude = "97.09.";  ///< The health plan: 97.09.01 to 97.09.14.
inline constexpr std::string_view kPrefixoAuxilioDoenca =
    "02.01";                                                  ///< Sickness aid, paid by social security.
inline constexpr std::string_view kPrefixoFaltas = "96.01.";  ///< Absences.
inline constexpr std::string_view kPrefixoDiferencasPagas =
    "01.01.16";                                              ///< Agreement differences already paid.
inline constexpr std::string_view kPrefixoIrrf = "98.03";    ///< The income taxes.
inline constexpr std::string_view kPrefixoPensao = "97.02";  ///< Alimony.

template <typename... Codes>
constexpr auto List(Codes... codes) {
  return std::array<std::string_view, sizeof...(Codes)>{std::string_view(codes)...};
}

/// Whether the structure is one of the list.
constexpr bool Contains(std::span<const std::string_view> list, std::string_view structure) {
  return std::ranges::find(list, structure) != list.end();
}

// Lists of structures, each named by what the documents do with it.

/// Shown on a payslip, and keep it printed, even when they are worth nothing.
inline constexpr auto kSempreImpressas = List("07.01.01", "07.01.02", "07.02.01", "07.02.02");

/// What a vacation receipt paid or withheld, as the month's payroll takes it back: the payslip leaves these
/// off unless it prints vacation events.
inline constexpr auto kRetornoDeFerias =
    List("96.07.01", kPensaoRetidaFerias, kLiquidoFeriasPago, "97.07.02", "97.07.03", "97.07.04", "97.09.04",
         "97.09.05", "97.09.06", "97.09.15", kInssRetidoFerias, kIrrfRetidoFerias, "99.02.01.02.026");

/// The simplified deductions of the income tax that the payslip adds up, and that an apportioned payslip
/// keeps whatever its service taker.
inline constexpr auto kIrrfSimplificado =
    List(kDeducaoSimplificada, kDeducaoSimplificada13, "98.07.01", "98.07.03");

/// These only take part in working out the income tax: nothing is paid or withheld under them.
inline constexpr auto kApuracaoIrrf = List(kDeducaoSimplificada, kDeducaoSimplificada13,
                                           kDeducaoSimplificadaFerias, "98.07.01", "98.07.02", "98.07.03");

/// The INSS whose calculation note the payslip may detail.
inline constexpr auto kMemoriaInss = List(kInss, kInss13, "98.02.09");

/// The INSS withheld on the 13th salary ("S/13º Salário" on the termination form).
inline constexpr auto kInssSobre13 = List(kInss13, "98.02.05", "98.02.06", "98.02.08");

/// The employer's share of the health plan, which the payslip may print as an earning.
inline constexpr auto kPlanoSaudeParteEmpresa = List("97.09.07", "97.09.08", "97.09.09", "97.09.10");
/// The health-plan structures that a payslip always prints as earnings.
inline constexpr auto kPlanoSaudeComoProvento = List("97.09.13", "97.09.14");

// The bases that the payslip's footer adds up.
inline constexpr auto kBasesInss = List(kInss, kInssFerias);
inline constexpr std::string_view kBaseInssAdicional = "98.02.02";  ///< Added to the month's INSS base.
inline constexpr auto kBasesInss13 = List(kInss13, "98.02.05", "98.02.06");
inline constexpr auto kBasesFgts = List(kFgts, "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12");
inline constexpr auto kBasesFgts13 =
    List(kFgts13, "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13", "98.01.14", "98.01.17");
inline constexpr auto kBasesIrrfLucros = List(kIrrfLucros, "98.03.08");

/// The lessons of a teacher and their weekly rest.
inline constexpr auto kAulas = List(kHorasAula, kDsrProfessor);
/// The salaries whose reference a teacher's payslip may show as hours a week.
inline constexpr auto kSalarioEmHorasSemanais = List(kSalario, "01.01.02.01");
/// The salaries whose references are the hours worked.
inline constexpr auto kHorasTrabalhadas =
    List(kSalario, "01.01.02.01", "01.01.01.02", "01.01.02.02", kSaldoSalario, "05.01.02.01");

/// Rates, which hold for every class type alike where a teacher's hours are shared out among them: the
/// teacher's lines show their reference as a percentage.
inline constexpr auto kTaxasProfessor =
    List("01.01.11.01", "97.09.02", "05.08.11.01", "05.12.11.01", "01.01.14.01", "05.11.11.01");

/// The 13th salary and its kin, whose reference is the twelfths (field 63 of the termination form).
inline constexpr auto kAvos13NaReferencia =
    List(k13Proporcional, "05.12.07.01", "04.01.01.01", "04.01.07.01", "04.02.01.01", "04.02.07.01");
/// The averages of the 13th salary, whose base is the twelfths; by the first eight characters of the code.
inline constexpr auto kAvos13NaBase = List("05.12.07", "05.12.08", "04.01.09");

/// The alimony withheld from a termination.
inline constexpr auto kPensaoRescisao = List(kPensao, kPensao13, "97.02.04", "97.02.05");
/// Every alimony, a vacation's included.
inline constexpr auto kPensoes = List(kPensao, kPensao13, "97.02.04", "97.02.05", kPensaoFerias, "97.02.08");
/// The alimony whose rows tell the termination form that the termination withholds one.
inline constexpr auto kPensaoNoTermo = List(kPensao, kPensao13, "97.02.05", "97.02.06");
}  // namespace estrut

/// The groups of the termination statement (`CLASSIFRESCISAO`).
namespace classif_rescisao {
inline constexpr int kNenhuma = 0;
inline constexpr int kSaldoSalario = 1;
inline constexpr int kVariaveis = 2;
inline constexpr int kAvisoPrevio = 3;
inline constexpr int k13Salario = 4;
inline constexpr int kFerias = 5;
inline constexpr int kOutrasVerbas = 6;
inline constexpr int kDescontos = 12;
inline constexpr int kInss = 13;
inline constexpr int kIrrf = 14;
inline constexpr int kFgts = 15;
inline constexpr int kPensao = 16;
inline constexpr int kNaoListar = 17;
}  // namespace classif_rescisao

/// The fields of the termination form (`CAMPORESCISAO`) that have a rule of their own.
namespace campo_trct {
inline constexpr int kNaoListar = 1;  ///< Keeps an event off the statement.
inline constexpr int kSaldoSalario = 50;
inline constexpr int kInsalubridade = 53;
inline constexpr int kPericulosidade = 54;
inline constexpr int kAdicionalNoturno = 55;
inline constexpr int kHorasExtras = 56;
inline constexpr int k13Proporcional = 63;
inline constexpr int k13Exercicio = 64;
inline constexpr int kFeriasProporcionais = 65;
inline constexpr int kFeriasVencidas = 66;
inline constexpr int kFeriasEmDobro = 67;
inline constexpr int kAvisoIndenizado = 69;
inline constexpr int kOutrasVerbas = 95;
inline constexpr int kAjusteSaldoDevedor = 99;
inline constexpr int kPrevidencia = 112;
inline constexpr int kIrrf = 114;
inline constexpr int kOutrosDescontos = 115;

inline constexpr int kPrimeiraVerba = 50;
inline constexpr int kPrimeiraDeducao = 100;
inline constexpr int kUltimaDeducao = 150;

/// The two fields that take whatever has no field of its own.
constexpr bool IsOther(int field) { return field == kOutrasVerbas || field == kOutrosDescontos; }
}  // namespace campo_trct

/// The code in EVENTOHOMOLOGNET of a field of the termination form is this plus its number.
inline constexpr int kBaseHomolognet = 30000;

/// Calculation types (`CODIGOTIPOCALC`).
namespace tipo_calculo {
inline constexpr int kMensal = 1;
inline constexpr int kDiferencaDissidio = 5;
inline constexpr int kComplementar = 7;
inline constexpr int kSemanal = 8;
inline constexpr int kAgrupador = 9;
inline constexpr int kAdiantamento = 10;
inline constexpr int kParticipacaoLucros = 12;
inline constexpr int kAdiantamento13 = 20;
inline constexpr int k13Salario = 21;
inline constexpr int kComplemento13 = 22;
inline constexpr int k13Antecipado = 23;  ///< The whole 13th salary, paid before December.
inline constexpr int kFerias = 50;
inline constexpr int kFeriasColetivas = 52;
inline constexpr int kRescisao = 60;
inline constexpr int kRescisaoComplementar = 61;
}  // namespace tipo_calculo

/// Kinds of situation (`SITUACAO.TIPOSIT`, read as a number).
namespace tipo_situacao {
inline constexpr int kTrabalhando = 1;
inline constexpr int kFerias = 2;
inline constexpr int kAuxilioDoenca = 3;
inline constexpr int kAcidenteTrabalho = 4;
inline constexpr int kServicoMilitar = 5;
inline constexpr int kLicencaMaternidade = 6;
inline constexpr int kRescisao = 7;
inline constexpr int kLicencaSemRemuneracao = 8;
inline constexpr int kLicencaRemunerada = 9;
inline constexpr int kLicencaMedica = 10;
inline constexpr int kProrrogacaoMaternidade = 14;
inline constexpr int kPremioFerias = 15;
inline constexpr int kSuspensao = 27;
inline constexpr int kFaltas = 99;
}  // namespace tipo_situacao

/// Whether the days of a situation may cost vacation days (`SITUACAO.SITPERDEFERIAS`).
namespace perde_ferias {
inline constexpr int kSim = 1;
inline constexpr int kNunca = 3;
}  // namespace perde_ferias

/// The situations (`CODIGOSIT`) that a vacation receipt writes as leaves.
namespace situacao {
inline constexpr int kFerias = 2;
inline constexpr int kLicencaRemunerada = 9;
inline constexpr int kPremioFerias = 16;
}  // namespace situacao

/// The income that a bracket of the income-tax table taxes (`FAIXAIRRF.TIPOALIQUOTA`).
namespace tipo_aliquota {
inline constexpr int kRemuneracao = 1;
inline constexpr int kParticipacaoLucros = 2;
}  // namespace tipo_aliquota

/// The establishment (`CODIGOESTAB`) that is a company's head office.
inline constexpr int kEstabMatriz = 1;

/// Vacation receipts (`TIPORECIBO`).
namespace tipo_recibo {
inline constexpr int kNormal = 1;
inline constexpr int kColetivas = 2;
inline constexpr int kRescisao = 3;
}  // namespace tipo_recibo

/// The `SEQRECIBOFERIAS` of a vacation's own receipt; its instalments have higher numbers.
inline constexpr int kMainReceipt = 1;

/// Where a vacation's sold days lie (`CONCESSAOABONO`).
namespace concessao_abono {
inline constexpr int kInicio = 0;
inline constexpr int kFim = 1;
inline constexpr int kSemAbono = 2;
}  // namespace concessao_abono

/// Acquisition periods (`SITPERIODO`).
namespace sit_periodo {
inline constexpr int kAberto = 1;
inline constexpr int kQuitado = 2;
inline constexpr int kQuitadoRescisao = 3;
inline constexpr int kQuitadoAfastamento = 5;  ///< More than six months on benefit (CLT art. 133, IV).
inline constexpr int kQuitadoLicenca = 6;      ///< More than 30 days of paid leave (CLT art. 133, II, III).
inline constexpr int kQuitadoColetivas = 7;
}  // namespace sit_periodo

/// How the prior notice is served (`RESCISAO.AVISOPREVIO`).
namespace aviso_previo {
inline constexpr int kTrabalhado = 1;
inline constexpr int kIndenizado = 2;
inline constexpr int kDispensado = 3;
inline constexpr int kMisto = 4;  ///< Some days worked, the rest indemnified.
}  // namespace aviso_previo

/// The day from which a notice that is worked counts (`RESCISAO.INICIOCONTAGEM`), itself left out of the
/// count; otherwise it counts from the next.
namespace inicio_contagem {
inline constexpr int kDiaDoAviso = 1;
}  // namespace inicio_contagem

/// `RESCISAO.TIPORESCISAO`.
namespace tipo_rescisao {
inline constexpr int kNormal = 1;
inline constexpr int kComplementar = 2;
}  // namespace tipo_rescisao

/// The `COMPLEMENTAR` of the termination itself; its complements have higher numbers.
inline constexpr int kRescisaoOriginal = 1;

/// Who ended a contract (`CAUSADEMISSAO.INICIATIVA`).
namespace iniciativa {
inline constexpr int kEmpregador = 1;  ///< Dismissal without cause.
inline constexpr int kEmpregado = 2;   ///< Resignation.
inline constexpr int kAcordo = 3;      ///< Both, by mutual agreement (CLT art. 484-A).
inline constexpr int kJustaCausa = 4;  ///< Dismissal for just cause (CLT art. 482).
}  // namespace iniciativa

/// `FUNCSALARIO.TIPOSALARIO`.
namespace tipo_salario {
inline constexpr int kMensalista = 1;
inline constexpr int kHorista = 2;
inline constexpr int kAulista = 5;

/// Whether `VALORSAL` is the wage of an hour.
constexpr bool IsHourly(int type) { return type == kHorista || type == kAulista; }
}  // namespace tipo_salario

/// Why a salary changed (`FUNCSALARIO.CODIGOMOTIVO`).
namespace motivo_salario {
inline constexpr int kAdmissao = 1;
inline constexpr int kReajuste = 2;
}  // namespace motivo_salario

/// How the salary adjustment raises (`TipoReajuste`).
namespace tipo_reajuste {
inline constexpr int kPercentual = 2;
}  // namespace tipo_reajuste

/// What an alimony's `PERCVALOR` is (`PENSAOJUD.TIPOPGTO`).
namespace tipo_pgto_pensao {
inline constexpr int kPercentual = 1;
inline constexpr int kValorFixo = 2;
}  // namespace tipo_pgto_pensao

/// `TIPOCONTRATO.FORMACALCULO`.
namespace forma_calculo {
inline constexpr int kNormal = 1;
inline constexpr int kProfessor = 2;
}  // namespace forma_calculo

/// How an employee is paid (`FUNCCONTRATO.MODOPGTO`).
namespace modo_pgto {
inline constexpr int kDepositoEmConta = 3;
}  // namespace modo_pgto

/// How the statement, the payslip and the vacation receipt detail the health plan (`pPlanoSaude`).
namespace detalhe_plano_saude {
inline constexpr int kNenhum = 0;
inline constexpr int kSemDetalhe = 1;  ///< No detail either.
inline constexpr int kPorOperadora = 2;
inline constexpr int kPorTitularDependente = 3;  ///< A line per operator and kind of beneficiary.
inline constexpr int kPorBeneficiario = 4;       ///< A caption line per operator and a line per beneficiary.
}  // namespace detalhe_plano_saude

/// `ORIGEMDADO`.
namespace origem_dado {
inline constexpr int kCalculado = 1;
inline constexpr int kDigitado = 2;
inline constexpr int kImportado = 3;
inline constexpr int kAjusteManual = 4;
}  // namespace origem_dado

}  // namespace folha
