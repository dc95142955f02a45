#pragma once

#include <memory>

#include "platform/data/form/control.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// The current receipt's dates to disregard: days, such as Christmas, that do not count as vacation and so
/// put off its end. They follow the grid in which they are typed, while there is one.
class DisregardedDates {
 public:
  explicit DisregardedDates(TnPylDMReciboFerias& module) : module_(module) {}

  /// Creates the record form's grid, in which a change edits the receipt.
  TnClientDataSet& CreateGrid();
  /// Takes the dates from a grid of the module's creator, with the date field "Data", and moves the dates
  /// of the receipt being edited to suit. The grid must outlive its use, which nullptr ends.
  void SetDiasDescon(TnFraCtrlNDGrid* grid);
  bool HasGrid() const { return grid_ != nullptr; }
  /// The number of days to disregard as the creator counts them. The grid's dates are among them.
  void SetTotDiasDesconsidera(int days) { creatorsCount_ = days; }

  TnDateTimeArray ObterDatasDesconsiderar();
  /// The days by which they extend the vacation.
  int Count();

  /// Starts a new receipt: it has no dates, and the union's may be proposed once.
  void BeginReceipt();
  /// Reads the stored dates of the current receipt.
  void CarregarDatasDesconsiderar();
  /// Replaces the dates, in the grid too.
  void DefinirDatasDesconsiderar(TnDateTimeArray dates);
  /// Empties the grid.
  void LimparDatasDesconsiderar();
  /// Takes the dates from the grid, dropping its empty rows. A date typed twice is still one day.
  void AtualizarDatasDesconsiderar();
  /// Proposes the union's dates for a new receipt, and drops those that the vacation no longer holds.
  void CarregarDatasDesconsiderarSindicato();
  /// The dates to store with the receipt being posted.
  TnDateTimeArray ToStore();

 private:
  void FillGrid();
  void DepoisGravarDataDesconsiderar();
  void DepoisEditarDataDesconsiderar();
  void DepoisExcluirDataDesconsiderar();
  void FollowGrid();

  TnPylDMReciboFerias& module_;
  TnDateTimeArray dates_;
  std::unique_ptr<TnFraCtrlNDGrid> formGrid_;
  TnFraCtrlNDGrid* grid_ = nullptr;
  int creatorsCount_ = 0;
  bool unionMayPropose_ = false;
  bool writingGrid_ = false;
};

/// The dates that are stored with a receipt, in order.
TnDateTimeArray StoredDisregardedDates(const ReceiptKey& key);
/// Replaces them, all or none.
void GravarDatasDesconsiderar(const ReceiptKey& key, const TnDateTimeArray& dates);

}  // namespace folha::vacation
