#pragma once

#include <string_view>

namespace folha {

enum class MessageType { Stop = 0, Notice = 4 };

/// A heading of the message area. What is posted under an error caption tells that the run failed; under any
/// other, it is a notice to read.
struct Caption {
  std::string_view text;
  bool error = false;
};

/// The captions under which the reports post, each named once.
namespace legenda {
inline constexpr Caption kErro{"Erro", true};
inline constexpr Caption kErros{"Erros", true};  ///< The vacation averages report's.
inline constexpr Caption kProblemas{"Problemas"};
inline constexpr Caption kMensagem{"Mensagem"};
inline constexpr Caption kImpressao{"Impressão"};  ///< What the drawing of the pages has to say.
}  // namespace legenda

/// Where a run leaves the messages that the user reads when it ends.
class MessageArea {
 public:
  virtual ~MessageArea() = default;

  /// Sets the caption under which the following messages are posted.
  virtual void MsgConfigurar(Caption caption) = 0;
  virtual void MsgMensagem(MessageType type, std::string_view text) = 0;
  void MsgMensagem(std::string_view text) { MsgMensagem(MessageType::Notice, text); }
};

}  // namespace folha
