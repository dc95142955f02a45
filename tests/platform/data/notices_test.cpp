/*
 * Checks that notices added to a TnAviso are listed under their titles, without repetition.
 */
#include "platform/data/notices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace folha {
namespace {

// Stands in for the message area and keeps each text, so the listing can be compared whole.
struct RecordedMessages : MessageArea {
  void MsgConfigurar(Caption /*caption*/) override {}
  void MsgMensagem(MessageType /*type*/, std::string_view text) override { texts.emplace_back(text); }

  std::vector<std::string> texts;
};

TEST(Notices, AreListedOnceEachUnderTheirTitles) {
  TnAviso notices;
  notices.AddErro("sem título");
  // Contract 7 comes twice and is listed once; the title "Nada consta" gets no notice and is left
  // out.
  for (const int contract : {7, 8, 7}) {
    notices.AddTituloMensagem("Campos");
    notices.AddAviso("sem CEP", 1, contract);
    notices.AddTituloMensagem("Nada consta");
  }

  RecordedMessages messages;
  notices.Listar(messages);
  EXPECT_THAT(messages.texts,
              ::testing::ElementsAre("Erro: sem título", "Campos", "Aviso (empresa 1, contrato 7): sem CEP",
                                     "Aviso (empresa 1, contrato 8): sem CEP"));
}

}  // namespace
}  // namespace folha
