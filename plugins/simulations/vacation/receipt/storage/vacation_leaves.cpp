/*
 * Writes and removes the leaves that stand for a receipt's vacation and premium days. A leave does
 * not carry the receipt's key: it is found again by company, contract, start, sequence and
 * situation. Deleting therefore has to arrive at the same start as inserting did, which is why
 * both go through the same date functions, one with the old values and the other with the new.
 */
#include "plugins/simulations/vacation/receipt/storage/vacation_leaves.h"

#include "platform/data/sql.h"
#include "platform/payroll/esocial.h"
#include "plugins/simulations/vacation/receipt/nPylSQLAfastamentos_U.h"

namespace folha::vacation {
namespace {

// Part of what identifies a leave, so inserting and deleting must use the same number.
constexpr int kFirstLeaveOfTheDay = 1;

/// A row as it was before its change.
struct Former {
  // Only a reference, so a Former must not outlive the row that it looks at.
  const RowUpdate& row;

  // Offers old values under the same syntax as a row, so ReceiptKey::Of, DaysTaken and
  // PremiumStart work on either version.
  const Value& operator[](std::string_view column) const { return row.OldValue(column); }
};

/// Premium days follow the days taken; where there are none, they start the vacation.
template <typename Row>
Date PremiumStart(const Row& receipt) {
  // Days taken from 1 to 20 June put the premium on 21 June.
  if (receipt["DiasFerias"].AsFloat() > 0) return DaysTaken(receipt).last + 1;
  return receipt["DataInicialFerias"].AsDate();
}

/// The same for the receipt being edited, as it was stored; zero when it had no premium days.
Date StoredPremiumStart(const ReceiptFields& receipt) {
  // The zero date equals no real leave's start, so HasOtherLeave then makes no exception.
  if (receipt.diasPremio.OldValue().AsInteger() <= 0) return {};
  TParams stored;
  // These are the columns from which the start is worked out; one that PremiumStart or DaysTaken
  // came to need would have to be added here.
  for (const TField* field : {&receipt.dataInicialFerias, &receipt.dataFinalFerias, &receipt.diasFerias,
                              &receipt.dataAbono, &receipt.diasAbono}) {
    stored.Set(field->FieldName(), field->OldValue());
  }
  return PremiumStart(stored);
}

void InsertLeave(const ReceiptKey& key, int situation, DateRange days) {
  const ESocialLeave eSocial{key.company, days.first, days.last, PegarAfastamentoeSocial(situation)};
  ExecutarSQLDireto(
      TnPylSQLAfastamentos::SQLGetAfastamentoIns(),
      TParams{{"CODIGOEMPRESA", key.company},
              {"CODIGOFUNCCONTR", key.contract},
              {"DATAAFAST", days.first},
              {"SEQ", kFirstLeaveOfTheDay},
              {"QTDEHORAFALTA", {}},
              {"HORAAFAST", {}},
              {"CODIGOSIT", situation},
              {"DIASLICMEDICA", {}},
              {"DATATERMINO", days.last},
              {"HORATERMINO", {}},
              {"DATAPREVTERMINO", {}},
              {"PERDEVALETRANSP", "0"},
              {"QTDEVALETRANSP", {}},
              {"PERDEDSR", "0"},
              {"PERDEFERIAS", "0"},
              {"EXAMERETORNO", "0"},
              {"OBSERV", ""},
              {"ORIGEMDADO", origem_dado::kCalculado},
              {"ORIGEMRETIFICACAO", 0},
              {"ENVIOUAFASTAMENTOESOCIAL", std::to_string(ObterValorEnvioAfastamentoeSocial(eSocial))},
              {"STATUSENVIOESOCIAL", ObterStatusEnvio(eSocial)},
              {"ENVIARDATATERMINOESOCIAL", "1"}});
}

void DeleteLeave(const ReceiptKey& key, int situation, Date start) {
  ExecutarSQLDireto("AfastamentoDel",
                    Values{key.company, key.contract, start, kFirstLeaveOfTheDay, situation});
}

}  // namespace

void InsertLeaves(const RowUpdate& receipt) {
  const ReceiptKey key = ReceiptKey::Of(receipt);
  // A vacation that a termination pays is never taken.
  if (receipt["DiasFerias"].AsFloat() > 0 && receipt["TipoRecibo"].AsInteger() != tipo_recibo::kRescisao) {
    InsertLeave(key, situacao::kFerias, DaysTaken(receipt));
  }
  // Does not depend on the test above: premium days get their leave even when no vacation leave is
  // inserted.
  if (const int premiumDays = receipt["DiasPremio"].AsInteger(); premiumDays > 0) {
    const Date first = PremiumStart(receipt);
    // The first day counts, hence one less: 30 days from 1 June end on 30 June.
    InsertLeave(key, situacao::kPremioFerias, {first, TimeStampAdd(TimeUnit::Days, premiumDays - 1, first)});
  }
}

void DeleteFormerLeaves(const RowUpdate& receipt) {
  const Former former{receipt};
  const ReceiptKey key = ReceiptKey::Of(former);
  DeleteLeave(key, situacao::kFerias, DaysTaken(former).first);
  // Both the test and the start use the old values, since the premium days or their dates may be
  // what has changed.
  if (former["DiasPremio"].AsInteger() > 0) DeleteLeave(key, situacao::kPremioFerias, PremiumStart(former));
}

void DeletePaidLeave(const RowUpdate& receipt) {
  if (receipt["DiasRemun"].AsFloat() <= 0) return;
  const Date finalDate = receipt["DataFinalFerias"].AsDate();
  // The paid leave is looked for on the vacation's last day and on the day after: for a vacation
  // ending on 20 June, on the 20th and the 21st.
  for (const Date start : {finalDate, finalDate + 1}) {
    DeleteLeave(ReceiptKey::Of(receipt), situacao::kLicencaRemunerada, start);
  }
}

// The statement receives company, contract, first and last day in that order, and must return
// CodigoSit and DataAfast. The receipt's own premium leave is the one exception, and only if
// situation and start both match; a premium leave with another start counts as someone else's.
bool HasOtherLeave(std::string_view statement, const ReceiptFields& receipt, DateRange days) {
  const ReceiptKey key = receipt.Key();
  // Taken from the stored values, as the leave in the table still has the old start while the
  // receipt is being edited.
  const Date own = StoredPremiumStart(receipt);
  const Cursor leaves = ExecutarSQL(statement, Values{key.company, key.contract, days.first, days.last});
  for (const auto& leave : *leaves) {
    if (leave["CodigoSit"].AsInteger() != situacao::kPremioFerias || leave["DataAfast"].AsDate() != own) {
      return true;
    }
  }
  return false;
}

}  // namespace folha::vacation
