#pragma once

#include <map>
#include <optional>

#include "platform/data/sql.h"
#include "plugins/simulations/vacation/receipt/receipt_fields.h"
#include "plugins/simulations/vacation/receipt/storage/acquisition_period.h"

namespace folha::vacation {

class TnPylDMReciboFerias;

/// Keeps the tables around RECIBOFERIAS in step with each receipt that is stored or deleted, inside the
/// transaction that stores or deletes it.
class ReceiptPersistence {
 public:
  explicit ReceiptPersistence(TnPylDMReciboFerias& module) : module_(module) {}

  /// What posting the current receipt has decided waits here until that receipt is stored.
  void NoteSettlement(const Settlement& settlement);
  void NoteDisregardedDates(TnDateTimeArray dates);

  void BeforeUpdateRecord(const RowUpdate& row);
  void AfterUpdateRecord(const RowUpdate& row);
  /// Forgets the notes, once no change is waiting.
  void Clear() { posted_.clear(); }

  /// The leave that stands for the current receipt; empty when it has none.
  TnClientDataSet& VacationLeave();

 private:
  struct Posted {
    std::optional<Settlement> settlement;
    TnDateTimeArray disregarded;
  };

  void BeforeDeletion(const RowUpdate& row);

  TnPylDMReciboFerias& module_;
  std::map<ReceiptKey, Posted> posted_;
  Cursor leave_;
};

/// Deletes a receipt's rows from a table that carries its key.
void DeleteRowsOfReceipt(std::string_view table, const ReceiptKey& key);
/// Deletes the details behind a receipt's events, which would otherwise stay on the month's payslip.
void DeleteEventDetails(const ReceiptKey& key);

}  // namespace folha::vacation
