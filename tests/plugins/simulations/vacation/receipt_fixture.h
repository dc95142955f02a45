#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/data/form/screen.h"
#include "platform/data/transaction.h"
#include "plugins/simulations/vacation/receipt/nPylDMReciboFerias_U.h"
#include "tests/support/host_fixture.h"

namespace folha::vacation {

using test::QueryLines;

/// The receipt module, created by name, over the receipts of contract 1. That employee earns 3.000,00, works
/// from Monday to Friday, and has all thirty days of the period from 01/03/2024 due; the next period is
/// running.
class ReceiptTest : public test::HostTest {
 protected:
  static Date Day(std::string_view text) { return StrToDate(text); }

  ReceiptTest();
  ~ReceiptTest() override { Screen() = {}; }

  /// Starts afresh with a new module, without a form and with a user who has seen nothing.
  void Open(int contract = 1, std::string_view instance = {});
  void ShowForm() { form.emplace(*receipts); }
  TnClientDataSet& Record() { return receipts->DataSet(); }
  TnClientDataSet& Grid() { return *(*form)["Datas Desconsiderar"].rows; }

  /// Starts a receipt from Monday 06/10/2025, and then sets the given fields in order.
  void Enter(const TParams& fields = {});
  void Set(const TParams& fields);
  /// Posts the record and writes it to the database.
  void Store();
  /// Why `step` is refused: "FIELD: message", "message" or "abort"; empty when it is not.
  static std::string Refusal(const std::function<void()>& step);
  std::string StoreRefusal();

  /// The record's values in those fields, joined by "|".
  std::string Shown(std::string_view fields);

  /// Runs `check` on each case with a new module, after the case's `sql` and undoing what it writes.
  template <typename Case, std::size_t N, typename Check>
  void ForEach(const Case (&cases)[N], Check check) {
    for (const Case& situation : cases) {
      SCOPED_TRACE(situation.name);
      const SimulationTransaction undone;
      Sql(situation.sql);
      Open();
      check(situation);
    }
  }

  ModuleHandle<TnPylDMReciboFerias> receipts;
  std::optional<RecordForm> form;

 private:
  int contract_ = 1;
};

/// Has the database itself refuse every new row of `table`, with the message "recusado".
void RefuseNewRows(const test::TestDatabase& database, std::string_view table);

/// Gives the union of contract 1 a stability of thirty days after each vacation.
inline constexpr char kUnionStability[] = "INSERT INTO SINDESTABIL VALUES (1, 2, '2020-01-01', 30, 4, 5);";
/// Has that union disregard 12/10 and 15/10.
inline constexpr char kUnionDates[] = "INSERT INTO SINDDIASDESCON VALUES (1, 10, 12), (1, 10, 15);";
/// Two instalments of the receipt from 06/10/2025, and a further receipt that has no percentage.
inline constexpr char kInstalments[] = R"(
    INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, SEQRECIBOFERIAS,
                              DATAFINALFERIAS, DATAPGTO, PERCENTUALRECIBOFERIAS)
    VALUES (1, 1, '2024-03-01', '2025-10-06', 2, '2025-11-04', '2025-10-03', 50),
           (1, 1, '2024-03-01', '2025-10-06', 3, '2025-11-04', '2025-11-03', 50),
           (1, 1, '2024-03-01', '2025-10-06', 4, '2025-11-04', '2025-12-03', NULL);)";

}  // namespace folha::vacation
