/*
 * Holds the dates that put off a vacation's end and recalculates the receipt when they change.
 * dates_ is the working list, and the grid, when there is one, is its editable view: FillGrid
 * copies the list to the grid, AtualizarDatasDesconsiderar copies it back. writingGrid_ is raised
 * during both copies so that the handlers react to the user alone. Only the grid created here gets
 * those handlers; one handed in by a creator is read when it is set and again before storing.
 */
#include "plugins/simulations/vacation/receipt/entry/disregarded_dates.h"

#include <algorithm>

#include "platform/core/raised_flag.h"
#include "platform/data/transaction.h"
#include "plugins/simulations/vacation/receipt/entry/receipt_dates.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "plugins/simulations/vacation/receipt/receipt_queries.h"

namespace folha::vacation {

TnClientDataSet& DisregardedDates::CreateGrid() {
  formGrid_ = std::make_unique<TnFraCtrlNDGrid>(std::vector<FieldDef>{{"Data", ValueType::Date}});
  grid_ = formGrid_.get();

  // Wraps each reaction alike: it is ignored while the code itself writes the grid, and otherwise
  // the receipt enters edit mode before the reaction touches its fields.
  const auto onUserChange = [this](void (DisregardedDates::*reaction)()) {
    return [this, reaction] {
      if (writingGrid_) return;
      module_.DataSet().Edit();
      module_.RunAsHook([&] { (this->*reaction)(); });
    };
  };
  TnClientDataSet& rows = grid_->DataSet();
  rows.AfterPost = onUserChange(&DisregardedDates::DepoisGravarDataDesconsiderar);
  rows.AfterEdit = onUserChange(&DisregardedDates::DepoisEditarDataDesconsiderar);
  rows.AfterDelete = onUserChange(&DisregardedDates::DepoisExcluirDataDesconsiderar);
  // The handlers are already attached here. FillGrid raises writingGrid_, so loading stored rows
  // does not put the receipt into edit mode.
  CarregarDatasDesconsiderar();
  return rows;
}

void DisregardedDates::SetDiasDescon(TnFraCtrlNDGrid* grid) {
  grid_ = grid;
  // Detaching with nullptr stops here and leaves dates_ as it was.
  if (!grid_ || !module_.DataSet().IsEditing()) return;
  AtualizarDatasDesconsiderar();
  module_.RunAsHook([&] { CalcularDatas(module_); });
}

TnDateTimeArray DisregardedDates::ObterDatasDesconsiderar() {
  // The web form stores its dates as a detail of their own; a simulation has none but its grid's.
  if (EhCloud() && !module_.EhSimulacao()) {
    // Read again on each call, replacing whatever dates_ held.
    const ReceiptKey key = module_.Fields().Key();
    dates_ = PegarDatasDesconsiderar(key.company, key.contract, key.periodStart, key.start,
                                     module_.CalculandoProgramadas());
  }
  return dates_;
}

int DisregardedDates::Count() {
  // The larger count wins because the two overlap, and a sum would count days twice. If the dates
  // give 2 days and the creator counts 3, the result is 3.
  return std::max(PegarDiasDesconsiderar(ObterDatasDesconsiderar()), creatorsCount_);
}

void DisregardedDates::BeginReceipt() {
  DefinirDatasDesconsiderar({});
  unionMayPropose_ = true;
}

void DisregardedDates::CarregarDatasDesconsiderar() {
  DefinirDatasDesconsiderar(StoredDisregardedDates(module_.Fields().Key()));
}

void DisregardedDates::DefinirDatasDesconsiderar(TnDateTimeArray dates) {
  dates_ = std::move(dates);
  if (grid_) FillGrid();
}

void DisregardedDates::FillGrid() {
  const RaisedFlag writing(writingGrid_);
  TnClientDataSet& rows = grid_->DataSet();
  try {
    rows.EmptyDataSet();
    for (const Date date : dates_) rows.AppendRecord({date});
  } catch (const Exception& failure) {
    throw Exception(Format("Inserção das datas a desconsiderar erro: \r\n%s", {failure.what()}));
  }
}

void DisregardedDates::LimparDatasDesconsiderar() {
  if (grid_) grid_->DataSet().EmptyDataSet();
}

void DisregardedDates::AtualizarDatasDesconsiderar() {
  if (!grid_) return;
  const RaisedFlag writing(writingGrid_);
  TnClientDataSet& rows = grid_->DataSet();
  // A row still being typed is posted first, or its date would be missed. With writingGrid_
  // raised, that post does not call the handler that leads back here.
  if (rows.IsEditing()) rows.Post();
  while (rows.Locate("Data", {Value()})) rows.Delete();

  dates_.clear();
  // The loop moves the grid's cursor; the bookmark returns it to the row where the user was.
  const ScopedBookmark position(rows);
  for (const auto& row : rows) {
    const Date date = row["Data"].AsDate();
    if (std::ranges::find(dates_, date) == dates_.end()) dates_.push_back(date);
  }
}

void DisregardedDates::CarregarDatasDesconsiderarSindicato() {
  const VacationSpan span = module_.Fields().Span();
  // A date that the user is still typing must stay in the grid.
  if (!grid_ || grid_->DataSet().IsEditing() || !module_.Inserting() || span.days <= 0) return;

  // The union's dates come in only while the receipt has none. Once some stand, the flag drops, so
  // dates that the user then deletes are not proposed again.
  if (unionMayPropose_ && PegarDiasDesconsiderar(ObterDatasDesconsiderar()) == 0) {
    dates_ = PegarDatasDesconsiderarSindicato(module_.Period().Union(), span);
  }
  dates_ = PegarDatasDesconsiderarValido(dates_, span);
  if (PegarDiasDesconsiderar(dates_) > 0) {
    unionMayPropose_ = false;
    FillGrid();
    CalcularDataFinalFerias(module_);
  }
  CalcularDataRetornoFerias(module_);
}

TnDateTimeArray DisregardedDates::ToStore() {
  AtualizarDatasDesconsiderar();
  return ObterDatasDesconsiderar();
}

// The dates change how long the vacation runs, so the change is handled as one to the vacation
// days, after dates_ has been brought up to date.
void DisregardedDates::FollowGrid() {
  AtualizarDatasDesconsiderar();
  TField* days = &module_.Fields().diasFerias;
  module_.ConfigurarCampo(days);
  module_.ConfigurarAutoValor(days);
}

void DisregardedDates::DepoisGravarDataDesconsiderar() {
  FollowGrid();
  if (module_.Fields().diasAbono.AsFloat() > 0) AtualizarAbono(module_);
}

// Does not call FollowGrid, which would post the row that the user has just begun to edit.
void DisregardedDates::DepoisEditarDataDesconsiderar() {
  if (module_.Fields().diasAbono.AsFloat() > 0) AtualizarAbono(module_);
}

void DisregardedDates::DepoisExcluirDataDesconsiderar() {
  FollowGrid();
  if (module_.Fields().diasAbono.AsFloat() > 0) CalcularDataAbono(module_);
}

TnDateTimeArray StoredDisregardedDates(const ReceiptKey& key) {
  TnDateTimeArray dates;
  const Cursor stored = ExecutarSQL(sql::kDisregardedDates, key.OfReceipt());
  for (const auto& row : *stored) dates.push_back(row["Data"].AsDate());
  return dates;
}

// The old rows go before the new ones are inserted, so an empty list simply leaves the receipt
// with no dates.
void GravarDatasDesconsiderar(const ReceiptKey& key, const TnDateTimeArray& dates) {
  Transaction transaction;
  DeleteRowsOfReceipt("RECIBOFERIASDIASDESCON", key);
  for (const Date date : dates) {
    Values values = key.OfReceipt();
    values.emplace_back(date);
    ExecutarSQLDireto(sql::kInsertDisregardedDate, values);
  }
  transaction.Commit();
}

}  // namespace folha::vacation
