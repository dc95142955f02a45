/*
 * Stores the captions of the numbered fields of the termination form as rows of EVENTOHOMOLOGNET.
 * The table runs from 50 to 116 without gaps or repeats, with earnings up to 99 and deductions
 * from 100. Its keys have to agree with those that the event catalogue computes from its own field
 * numbers.
 */
#include <utility>

#include "host/database/sample/topics.h"

namespace folha::host::sample {
namespace {

/// The earnings and deductions of the termination form (Portaria MTE 1.621/2010, amended by 1.057/2012).
constexpr std::pair<int, std::string_view> kFields[] = {
    {50, "Saldo de Salário"},
    {51, "Comissões"},
    {52, "Gratificações"},
    {53, "Adicional de Insalubridade"},
    {54, "Adicional de Periculosidade"},
    {55, "Adicional Noturno"},
    {56, "Horas Extras"},
    {57, "Gorjetas"},
    {58, "Descanso Semanal Remunerado (DSR)"},
    {59, "Reflexo do DSR sobre Salário Variável"},
    {60, "Multa Art. 477, § 8º/CLT"},
    {61, "Multa Art. 479/CLT"},
    {62, "Salário-Família"},
    {63, "13º Salário Proporcional"},
    {64, "13º Salário Exercício"},
    {65, "Férias Proporcionais"},
    {66, "Férias Vencidas"},
    {67, "Férias Vencidas (Reflexo/Dobra)"},
    {68, "Terço Constitucional de Férias"},
    {69, "Aviso-Prévio Indenizado"},
    {70, "13º Salário (Aviso-Prévio Indenizado)"},
    {71, "Férias (Aviso-Prévio Indenizado)"},
    {72, "Percentagem"},
    {73, "Prêmios"},
    {74, "Viagens"},
    {75, "Sobreaviso"},
    {76, "Prontidão"},
    {77, "Adicional por Tempo de Serviço"},
    {78, "Adicional por Transferência de Localidade de Trabalho"},
    {79, "Salário Família Excedente ao Valor Legal"},
    {80, "Abono/Gratificação de Férias Excedente 20 Dias Salário"},
    {81, "Valor Global Diárias para Viagem Excedente 50% Salário"},
    {82, "Ajuda de Custo Art. 470/CLT"},
    {83, "Etapas Marítimos"},
    {84, "Licença-Prêmio Indenizada"},
    {85, "Quebra de Caixa"},
    {86, "Participação nos Lucros ou Resultados"},
    {87, "Indenização a Título de Incentivo à Demissão"},
    {88, "Bolsa Aprendizagem"},
    {89, "Abonos Desvinculados do Salário"},
    {90, "Ganhos Eventuais Desvinculados do Salário"},
    {91, "Reembolso Creche"},
    {92, "Reembolso Babá"},
    {93, "Gratificação Semestral"},
    {94, "Salário do Mês Anterior à Rescisão"},
    {95, "Outras Verbas"},
    {96, "Indenização Art. 9º, Lei nº 7.238/84"},
    {97, "Indenização Férias Escolares"},
    {98, "Multa do Art. 476-A, § 5º, da CLT"},
    {99, "Ajuste do Saldo Devedor"},
    {100, "Pensão Alimentícia"},
    {101, "Adiantamento Salarial"},
    {102, "Adiantamento de 13º Salário"},
    {103, "Aviso-Prévio Indenizado"},
    {104, "Indenização Art. 480/CLT"},
    {105, "Empréstimo em Consignação"},
    {106, "Vale-Transporte"},
    {107, "Reembolso do Vale-Transporte"},
    {108, "Vale-Alimentação"},
    {109, "Reembolso do Vale-Alimentação"},
    {110, "Contribuição para o FAPI"},
    {111, "Contribuição Sindical Laboral"},
    {112, "Previdência Social"},
    {113, "Contribuição Previdência Complementar"},
    {114, "IRRF"},
    {115, "Outros Descontos"},
    {116, "Desconto de Valor Líquido de TRCT Quitado - Decisão Judicial"},
};

}  // namespace

// Covers the whole form, including fields that no event of the sample uses, such as 57 or 116. An
// event added later for one of them therefore finds its caption already stored.
void AddFormFields() {
  Rows rows;
  // The key is the field number shifted by kBaseHomolognet, the same sum as in EventRow; changing
  // one side alone would leave events pointing at missing or wrong captions. The number has to be
  // the key because captions repeat: "Aviso-Prévio Indenizado" stands for field 69 among the
  // earnings and for 103 among the deductions.
  for (const auto& [field, caption] : kFields) rows.push_back({kBaseHomolognet + field, caption});
  // One call inserts the complete list, 67 rows in the order of the table.
  InsertRows("EVENTOHOMOLOGNET", "CODIGOEVENTOHOMOLOGNET, DESCREVENTOHOMOLOGNET", rows);
}

}  // namespace folha::host::sample
