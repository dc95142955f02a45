/*
 * Enters terminations and keeps the contract's dismissal date in step with them. ConfigurarCampo
 * is the one way into the date calculation: for DataResc it has SettleDates derive the dates and
 * the days of notice from what was typed before, and then checks the field. ValidarDado only
 * repeats the checks over the whole record and computes nothing, so a record filled without
 * ConfigurarCampo keeps whatever dates it was given. Once a record is stored or deleted,
 * AfterUpdateRecord writes or clears the date on the contract.
 */
#include "host/modules/termination_module.h"

#include "platform/data/sql.h"
#include "platform/payroll/codes.h"
#include "platform/payroll/labour_law.h"
#include "platform/payroll/notice_rules.h"
#include "platform/payroll/termination_rights.h"

namespace folha::host {
namespace {

/// What is due must be paid within ten days of the contract's end.
constexpr int kDaysToPay = 10;

// The values are bound by position: the date first, then company and contract. A null date opens
// the contract again.
constexpr std::string_view kSetDismissalSql = R"(
  UPDATE FUNCCONTRATO
     SET DATADEM = :DataDem
   WHERE CODIGOEMPRESA = :CodigoEmpresa AND CODIGOFUNCCONTR = :CodigoFuncContr)";

TableDef Terminations() {
  using enum ValueType;
  return {.table = "Rescisao",
          .caption = "Rescisão",
          .fields = {
              {"CodigoEmpresa", Integer, true, "Empresa"},
              {"CodigoFuncContr",
               Integer,
               true,
               "Contrato",
               {},
               {"FuncContrato", "CodigoEmpresa;CodigoFuncContr"}},
              {"Complementar", Integer, true, "Complementar", kRescisaoOriginal},
              {"TipoRescisao", Integer, true, "Tipo da Rescisão", tipo_rescisao::kNormal},
              {"CodigoCausa", Integer, true, "Causa", {}, {"CausaDemissao", "CodigoCausa"}},
              {"AvisoPrevio", Integer, true, "Aviso Prévio"},
              {"DataAvPrevio", Date, true, "Data do Aviso Prévio"},
              {"DiasAvInden", Integer, false, "Dias de Aviso Indenizado", 0},
              {"DiasAvisoTrab", Integer, false, "Dias de Aviso Trabalhado", 0},
              {"InicioContagem", Integer, true, "Início da Contagem", inicio_contagem::kDiaDoAviso},
              {"DataResc", Date, true, "Data da Rescisão"},
              {"DataPgtoResc", Date, true, "Data do Pagamento"},
              {"DiasSaldoSalario", Integer, false, "Dias de Saldo de Salário", 0},
              {"SaldoFGTS", Real, false, "Saldo do FGTS", 0.0},
              {"CumpriuJornadaIntegralSemAfast", Text, false, "Cumpriu a Jornada da Semana"},
              {"JornadaTrabSabCompenSemAfast", Text, false, "Compensou o Sábado"},
          }};
}

bool Is(const TField& field, std::string_view name) { return SameText(field.FieldName(), name); }

}  // namespace

// With no handler on field changes, SettleDates can assign DataResc without setting off another
// round of configuration.
TnPylDMRescisao::TnPylDMRescisao() : TnDMClientDataSet(Terminations()) { DataSet().OnFieldChange = nullptr; }

void TnPylDMRescisao::ConfigurarCampo(TField* sender) {
  if (!sender) return;
  // Settled before the check, so that the check sees the date derived from the notice and not the
  // one that was typed.
  if (Is(*sender, "DataResc")) SettleDates();
  Check(*sender);
}

// Follows the order of the table's fields, so an unknown contract is reported before any date is
// compared with its admission.
void TnPylDMRescisao::ValidarDado() {
  for (std::size_t i = 0; i < DataSet().FieldCount(); ++i) Check(DataSet().Field(i));
}

void TnPylDMRescisao::Check(const TField& field) const {
  if (Is(field, "CodigoFuncContr")) {
    CheckContract(field);
  } else if (Is(field, "AvisoPrevio")) {
    // The kinds of notice are taken as one unbroken range of codes, from kTrabalhado to kMisto; a
    // kind with a code outside it would be refused here.
    if (field.AsInteger() < aviso_previo::kTrabalhado || field.AsInteger() > aviso_previo::kMisto) {
      throw EnField(field, "Tipo de aviso prévio inválido!");
    }
  } else if (Is(field, "CodigoCausa")) {
    if (EdFindValueDataSetLookup("CodigoCausa", "CodigoCausa").IsNull()) {
      throw EnField(field, "Causa da demissão não cadastrada!");
    }
  } else if (Is(field, "DiasAvInden") || Is(field, "DiasAvisoTrab")) {
    if (field.AsInteger() < 0) throw EnField(field, field.DisplayLabel() + " não pode ser negativo!");
  } else if (Is(field, "DataAvPrevio")) {
    CheckNotBeforeAdmission(field);
  } else if (Is(field, "DataResc")) {
    if (field.AsDate() < DataSet()["DataAvPrevio"].AsDate()) {
      throw EnField(field, "Data da Rescisão não pode ser anterior à Data do Aviso Prévio!");
    }
  }
}

void TnPylDMRescisao::CheckContract(const TField& contract) const {
  if (EdFindValueDataSetLookup("CodigoFuncContr", "DataAdm").IsNull()) {
    throw EnField(contract, "Contrato não cadastrado!");
  }
  // Only a new original termination needs an open contract. An original being edited finds the
  // dismissal date that it stored itself, and a complement follows a contract that has already
  // ended.
  const bool endsContract =
      DataSet().State() == DataSetState::Insert && DataSet()["Complementar"] == kRescisaoOriginal;
  if (endsContract && !EdFindValueDataSetLookup("CodigoFuncContr", "DataDem").IsNull()) {
    throw EnField(contract, "Contrato já encerrado!");
  }
}

void TnPylDMRescisao::CheckNotBeforeAdmission(const TField& date) const {
  if (date.AsDate() < EdFindValueDataSetLookup("CodigoFuncContr", "DataAdm").AsDate()) {
    throw EnField(date, date.DisplayLabel() + " não pode ser anterior à admissão!");
  }
}

// An indemnified notice ends the contract on the day it is given, and a worked one when its days
// have run. For a mixed notice neither branch applies and the typed DataResc stands. The payment
// date and the days of salary follow from the end in all cases: an end on 18 June gives payment on
// 28 June and 18 days.
void TnPylDMRescisao::SettleDates() {
  TnClientDataSet& record = DataSet();
  const Date notice = record["DataAvPrevio"].AsDate();
  if (record["AvisoPrevio"] == aviso_previo::kIndenizado) {
    record.Set("DataResc", notice);
  } else if (record["AvisoPrevio"] == aviso_previo::kTrabalhado) {
    // Filled in before NoticeEnd and ProposeUnworkedNotice, which both read the days worked from
    // the record.
    if (record["DiasAvisoTrab"].AsInteger() == 0) record.Set("DiasAvisoTrab", kBasicNotice);
    const Date from = record["InicioContagem"] == inicio_contagem::kDiaDoAviso ? notice : notice + 1;
    record.Set("DataResc", NoticeEnd(from, record["DiasAvisoTrab"].AsInteger()));
  }

  const Date end = record["DataResc"].AsDate();
  record.Set("DataPgtoResc", end + kDaysToPay);
  record.Set("DiasSaldoSalario", end.Day());
  ProposeUnworkedNotice();
}

// Days left at 0 are those that the notice calls for, by the same rule as the payroll calculation's: for a
// notice worked whole, the days that the years of service add beyond those worked. A complement pays no
// notice of its own.
void TnPylDMRescisao::ProposeUnworkedNotice() {
  TnClientDataSet& record = DataSet();
  // A proposal made earlier is no longer 0 and so is kept like a typed number; DiasAvInden must go
  // back to 0 to be worked out again.
  if (record["Complementar"] != kRescisaoOriginal || record["DiasAvInden"].AsInteger() != 0 ||
      record["DataAvPrevio"].IsNull()) {
    return;
  }
  // RightsOfCause needs a registered cause. Without one the days stay at 0, and the missing cause
  // is reported by Check when the record is validated.
  if (EdFindValueDataSetLookup("CodigoCausa", "CodigoCausa").IsNull()) return;
  record.Set("DiasAvInden",
             UnworkedNoticeDays(record["CodigoEmpresa"].AsInteger(), record["CodigoFuncContr"].AsInteger(),
                                RightsOfCause(record["CodigoCausa"].AsInteger()).notice,
                                record["AvisoPrevio"].AsInteger(), record["DataAvPrevio"].AsDate(),
                                record["DiasAvisoTrab"].AsInteger()));
}

void TnPylDMRescisao::AfterUpdateRecord(const RowUpdate& row) {
  // A complement leaves the dismissal date alone: the date belongs to the original termination,
  // which may not be the record being stored or deleted.
  if (row["Complementar"] != kRescisaoOriginal) return;
  const Value dismissal = row.Kind() == UpdateKind::Delete ? Value() : row["DataResc"];
  ExecutarSQLDireto(kSetDismissalSql, {dismissal, row["CodigoEmpresa"], row["CodigoFuncContr"]});
}

}  // namespace folha::host
