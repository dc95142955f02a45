#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/report/base_dll.h"
#include "plugins/termination_term/item_builder.h"

namespace folha::term {

/// A number of lines in each block of the grid.
struct BlockLines {
  int earnings = 0;
  int deductions = 0;

  bool operator==(const BlockLines&) const = default;
};

/// The empty lines that bring the grid to its full height. A block that overflows borrows from the other.
BlockLines CalcularLinhasEmBranco(BlockLines used);

/// Prints one copy's amounts, three cells to a line, and adds them up.
class TermGrid {
 public:
  TermGrid(TnrwBaseDll& report, const ItemBuilder& builder, const TermOptions& options, TermLog& log)
      : report_(report), builder_(builder), options_(options), log_(log) {}

  /// Prints earnings, deductions and the net value, which it returns.
  double Print();

 private:
  struct BlockTitles;

  /// These two return the total of their block.
  double ImprimirVerbas(const Items& items, int fillers);
  /// Prints the total into `block`, as its closing.
  double ImprimirDeducoes(KeepTogether& block, const Items& items, int fillers);
  double ImprimirLiquido(double gross, double deductions);
  double PrintBlock(const BlockTitles& titles, const Items& items, int fillers);
  double ImprimirCampo99();
  void ImprimirLinhasEmBranco(int count);
  void ImprimirTotal(std::string_view caption, double total);

  /// Fills the next cells, and returns their sum.
  double GravarRubricas(const Items& items);
  void GravaRubrica(const TRubricaItem& item, std::size_t index);
  void SetCell(int column, std::string_view caption, std::string_view amount);
  std::string AmountText(double amount) const;
  void AvancarColuna();
  void NovaLinha();
  void LimparColunas();
  /// Goes on to a continuation page, and answers true, when the sections do not fit on this one.

  TnrwBaseDll& report_;
  const ItemBuilder& builder_;
  const TermOptions& options_;
  TermLog& log_;
  int column_ = 1;
};

}  // namespace folha::term
