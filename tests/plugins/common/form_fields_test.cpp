/*
 * Checks how a payroll event's code and type choose a field of the termination form, and how the
 * twelfths of the 13th salary are taken up just once across several events.
 */
#include "plugins/common/form_fields.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/payroll/termination_rules.h"

namespace folha {
namespace {

using tipo_evento::kDesconto;
using tipo_evento::kProvento;

TEST(FormFields, AnEventEntersTheOneFieldOfItsCode) {
  constexpr int kNowhere = 0;
  const struct {
    int code;
    int type;
    // Negative where the event is subtracted from its field, zero where it enters none.
    int signedField;
  } kCases[] = {
      {2, kProvento, kNowhere},
      {4, kProvento, 56},
      {14, kProvento, 54},
      {16, kProvento, 76},
      {18, kProvento, 77},
      {34, kProvento, 93},
      {10001, kDesconto, 102},
      {10002, kDesconto, -50},
      {10013, kDesconto, 118},
      {30066, kProvento, 66},
      {500, kProvento, 95},
      {500, kDesconto, 115},
      {30049, kProvento, 95},
      {10011, kProvento, kNowhere},
      {30095, kDesconto, kNowhere},
      {30200, kProvento, kNowhere},
      // An informative event of no field of its own goes to one of the two "other" fields, not to both.
      {500, tipo_evento::kProventoInformativo, 95},
      {500, tipo_evento::kDescontoInformativo, 115},
      {500, tipo_evento::kBase, 95},
  };
  for (const auto& [code, type, signedField] : kCases) {
    int entered = kNowhere;
    for (int field = campo_trct::kPrimeiraVerba; field <= campo_trct::kUltimaDeducao; ++field) {
      // Adds up the number of every field entered, with its sign. An event in both 95 and 115
      // would give 210, so a match also rules out a second field.
      entered += field * CampoTRCTDoEvento(code, field, type, field >= campo_trct::kPrimeiraDeducao);
    }
    EXPECT_EQ(entered, signedField) << "code " << code << ", type " << type;
    EXPECT_EQ(CampoDoEvento(code, type), std::abs(signedField)) << "code " << code << ", type " << type;
  }
}

TEST(FormFields, TheTwelfthsOfThe13thSalaryCountOnce) {
  // Carried from call to call: once the twelfths are counted, the same event yields 0 until this
  // is reset.
  double twelfths = 0;
  const auto referenceOf = [&](const char* structure) {
    return ValorReferenciaCampoTRCT(campo_trct::k13Proporcional, {structure, 5, 7}, folha_hora_dia::kHoras,
                                    twelfths);
  };
  EXPECT_EQ(referenceOf("05.12.02.01"), 0);
  EXPECT_EQ(referenceOf("05.12.01.01"), 7);
  EXPECT_EQ(referenceOf("05.12.01.01"), 0);
  twelfths = 0;
  // This structure yields the first of the two numbers, 5, where the earlier one yielded 7.
  EXPECT_EQ(referenceOf("05.12.08.02"), 5);
}

}  // namespace
}  // namespace folha
