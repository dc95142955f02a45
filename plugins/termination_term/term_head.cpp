/*
 * Fills the report parameters for the employer, withdrawal code, judicial alimony and union. The
 * functions are independent of one another and mostly read the main data set's current row, so
 * they must run again for each termination.
 */
#include "plugins/termination_term/term_head.h"

#include <algorithm>
#include <optional>

#include "platform/core/number.h"
#include "platform/payroll/alimony.h"
#include "plugins/termination_term/queries.h"

namespace folha::term {
namespace {

constexpr int kByWithdrawalCode = 2;
constexpr std::size_t kCodeDigits = 4;
/// What the register stores when the masked input of a union's code is left empty.
constexpr std::string_view kEmptyEntityCode = "   .   .     . ";

// Keeps three cases apart: yes, no, and a parameter that cannot be read. In the last, FillEmployer
// leaves R0 and R1 as they are.
std::optional<bool> NamesEstablishment(TnpqPowerParam& params) {
  try {
    return params.Param("pImpRazaoSocial").GetAsInteger() != 0;
  } catch (const Exception&) {
    return std::nullopt;
  }
}

std::string CodeAndName(const Value& code, const Value& name) {
  // Pads the code to four digits: 12 becomes "0012-" and the name.
  return PreencherEsquerda(code.AsString(), kCodeDigits, '0') + "-" + name.AsString();
}

// Needs the termination's events loaded; without them it gives 0.
double WithheldAlimony(const Termination& termination) {
  double sum = 0;
  for (const TermEvent& event : termination.events) {
    if (estrut::Contains(estrut::kPensaoNoTermo, event.structure)) sum += event.value;
  }
  return sum;
}

}  // namespace

void FillEmployer(TnrwBaseDll& report) {
  const std::optional<bool> establishment = NamesEstablishment(report.Params());
  if (!establishment) return;

  const TnClientDataSet& row = report.MainDataSet();
  report.RepParam("R0", row["InscrFederal"].AsString());
  report.RepParam("R1", *establishment ? CodeAndName(row["CodigoEstab"], row["NomeEstab"])
                                       : CodeAndName(row["CodigoEmpresa_1"], row["NomeEmpresa"]));
}

void FillWithdrawalCode(TnrwBaseDll& report) {
  // A blank or non-numeric pCampo27 counts as 2, and so selects the withdrawal code.
  const bool withdrawal = StrToIntDef(report.RepParam("pCampo27"), kByWithdrawalCode) == kByWithdrawalCode;
  const Value& code = report.MainDataSet()[withdrawal ? "CodigoSaque" : "CausaAfastHomolognet_Codigo"];
  if (code.IsNull()) {
    report.RepParam("RCodigoSaque", "NÃO");
  } else {
    // The withdrawal code gets at least two digits, 1 becoming "01"; the cause's code is printed
    // as stored.
    report.RepParam("RCodigoSaque", withdrawal ? FormatFloat("00", code.AsFloat()) : code.AsString());
  }
}

void InformarPensaoJudicial(TnrwBaseDll& report, const Termination& termination, bool typed) {
  const AlimonyPercentages due =
      PegarPensaoJudicialPercentual(termination.company, termination.contract, termination.date);
  // Typed alimony need not follow the percentage, so the percentage is dropped and the amount
  // withheld is shown. With 30 percent due and nothing typed, the percentage is shown instead. The
  // FGTS percentage is printed either way.
  const double ofPay = typed ? 0 : due.ofPay;
  report.RepParam("RPensaoJudicial", ofPay != 0 ? FormatFloat(kTwoDecimalsMask, ofPay) + "%"
                                                : FormatMoney(WithheldAlimony(termination)));
  report.RepParam("RPensaoJudicialFGTS", FormatFloat(kTwoDecimalsMask, due.ofFgts));
}

void FillUnion(TnrwBaseDll& report) {
  const TnClientDataSet& row = report.MainDataSet();
  const std::string code = row["CodigoEntid"].AsString();
  // Matches the blank mask exactly, spaces included. Any other content, even an empty text, is
  // printed as the union's own code.
  if (code == kEmptyEntityCode) {
    report.RepParam("RCodigoEntid", "999.000.000.00000-3");
    report.RepParam("RNomeEntid", "37.115.367/0035-00 - Ministério do Trabalho e Emprego - MTE");
  } else {
    report.RepParam("RCodigoEntid", code);
    report.RepParam("RNomeEntid", Format("%s - %s", {row["InscrFederalSindicato"], row["NomeSind"]}));
  }
}

}  // namespace folha::term
