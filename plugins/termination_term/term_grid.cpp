/*
 * Lays out the amounts of one copy in a grid, block by block, and returns the net value that they
 * make. Cells are not printed one at a time: SetCell stores captions and amounts in report
 * parameters, column_ tells which cell is next, and a line is printed once its last cell is filled
 * or the block ends. The totals come from the values themselves, so amounts hidden on paper still
 * count.
 */
#include "plugins/termination_term/term_grid.h"

#include <algorithm>

#include "platform/core/number.h"
#include "plugins/termination_term/sections.h"

namespace folha::term {
namespace {

constexpr int kColumns = 3;
constexpr int kAdjustmentColumn = 2;
// Together the blocks take 14 lines when neither overflows by more than the other can lend.
constexpr BlockLines kRoom{.earnings = 10, .deductions = 4};
/// A block's header goes with its first line, and its total with its last.
constexpr KeepRule kBlock{.head = 2, .tail = 1};

// Counts sub-items, since each takes a cell of its own: an item with two fills two cells.
int ContarSubItens(const Items& items) {
  std::size_t cells = 0;
  for (const TRubricaItem& item : items) cells += item.Count();
  return static_cast<int>(cells);
}

// Rounds up: 7 cells take (7 + 2) / 3 = 3 lines, and none take 0.
int CalcularLinhas(int cells) { return (cells + kColumns - 1) / kColumns; }

}  // namespace

struct TermGrid::BlockTitles {
  std::string_view heading;
  std::string_view block;
  std::string_view column;
};

BlockLines CalcularLinhasEmBranco(BlockLines used) {
  const int earnings = kRoom.earnings - used.earnings;
  // Negative when the block overflows, and the other block then gives up that many lines. With 12
  // and 1 used, the rooms are -2 and 3, so the fillers are 0 and 1, and the grid still has 14
  // lines.
  const int deductions = kRoom.deductions - used.deductions;
  return {.earnings = std::max(0, earnings + std::min(0, deductions)),
          .deductions = std::max(0, deductions + std::min(0, earnings))};
}

double TermGrid::Print() {
  // Both lists are built before anything is printed, because the fillers of the earnings depend on
  // the length of the deductions.
  const Items earnings = builder_.MontarVerbas();
  const Items deductions = builder_.MontarDeducoes();
  const BlockLines fillers =
      CalcularLinhasEmBranco({.earnings = CalcularLinhas(ContarSubItens(earnings)),
                              .deductions = CalcularLinhas(ContarSubItens(deductions))});

  const double gross = ImprimirVerbas(earnings, fillers.earnings);
  // The deductions' total and the net value go together, with the last line of the deductions.
  KeepTogether block(report_.Report(), kBlock);
  const double net = ImprimirLiquido(gross, ImprimirDeducoes(block, deductions, fillers.deductions));
  block.End();
  log_.AddRule();
  return net;
}

double TermGrid::ImprimirVerbas(const Items& items, int fillers) {
  KeepTogether block(report_.Report(), kBlock);
  double total =
      PrintBlock({"DISCRIMINAÇÃO DAS VERBAS RESCISÓRIAS", "VERBAS RESCISÓRIAS", "Rubrica"}, items, fillers);
  // Comes after the fillers, which have printed any unfinished line and left the cells empty.
  total += ImprimirCampo99();
  block.Closing();
  ImprimirTotal("TOTAL BRUTO", total);
  block.End();
  return total;
}

double TermGrid::ImprimirDeducoes(KeepTogether& block, const Items& items, int fillers) {
  const double total = PrintBlock({"DISCRIMINAÇÃO DAS DEDUÇÕES", "DEDUÇÕES", "Desconto"}, items, fillers);
  block.Closing();
  ImprimirTotal("TOTAL DEDUÇÕES", total);
  return total;
}

double TermGrid::ImprimirLiquido(double gross, double deductions) {
  const double net = gross - deductions;
  ImprimirTotal("VALOR LÍQUIDO", net);
  return net;
}

double TermGrid::PrintBlock(const BlockTitles& titles, const Items& items, int fillers) {
  // A page that the block runs onto opens with the form's continuation and the block's header again.
  report_.Report().SetContinuation(Section::Continuation);
  // Drops the caption and amount that the previous total left in the last column, and starts again
  // at the first cell.
  LimparColunas();
  report_.RepParam("CAB1", titles.heading);
  report_.RepParam("CAB2", titles.block);
  report_.RepParam("CAB3", titles.column);
  report_.RepPrintSection(Section::BlockHeader);
  report_.Report().SetContinuation(Section::BlockHeader);

  const double total = GravarRubricas(items);
  ImprimirLinhasEmBranco(fillers);
  return total;
}

double TermGrid::ImprimirCampo99() {
  // A single adjustment stays in the second column unprinted, and ImprimirTotal then adds the
  // total in the third and prints them in one section. A second amount would fill the line, which
  // is printed first, leaving the total on its own.
  column_ = kAdjustmentColumn;
  return GravarRubricas(builder_.MontarAjuste());
}

void TermGrid::ImprimirLinhasEmBranco(int count) {
  // Four cells print one full line and leave column_ at 2, so the fourth needs this line. After
  // three or six, column_ is 1 and nothing is pending. This happens without the full grid too, or
  // the last amounts would be lost.
  if (column_ > 1) NovaLinha();
  if (!options_.HasFullGrid()) return;
  for (int line = 0; line < count; ++line) NovaLinha();
}

void TermGrid::ImprimirTotal(std::string_view caption, double total) {
  SetCell(kColumns, caption, AmountText(total));
  report_.RepPrintSection(Section::Total);
}

double TermGrid::GravarRubricas(const Items& items) {
  double total = 0;
  for (const TRubricaItem& item : items) {
    for (std::size_t index = 0; index < item.Count(); ++index) {
      GravaRubrica(item, index);
      const double amount = item.SubItems()[index].value;
      log_.GravarLogTotal(index, amount);
      total += amount;
    }
  }
  return total;
}

void TermGrid::GravaRubrica(const TRubricaItem& item, std::size_t index) {
  SetCell(column_, builder_.Wording().MontarDescricaoRubrica(item, index),
          AmountText(item.SubItems()[index].value));
  AvancarColuna();
}

void TermGrid::SetCell(int column, std::string_view caption, std::string_view amount) {
  report_.RepParam("C" + std::to_string(column), caption);
  // Amounts sit three parameters after their captions: column 2 uses C2 and C5.
  report_.RepParam("C" + std::to_string(column + kColumns), amount);
}

std::string TermGrid::AmountText(double amount) const {
  return options_.blank || (options_.hideZeros && RoundValor(amount) == 0) ? "" : FormatMoney(amount);
}

void TermGrid::AvancarColuna() {
  if (++column_ > kColumns) NovaLinha();
}

void TermGrid::NovaLinha() {
  report_.RepPrintSection(Section::Line);
  // Cleared after printing, or a shorter line that follows would repeat old cells.
  LimparColunas();
}

void TermGrid::LimparColunas() {
  column_ = 1;
  for (int column = 1; column <= kColumns; ++column) SetCell(column, "", "");
}

}  // namespace folha::term
