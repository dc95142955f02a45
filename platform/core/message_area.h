#pragma once

#include <string_view>

namespace folha {

enum class MessageType { Stop = 0, Notice = 4 };

/// Where a run leaves the messages that the user reads when it ends.
class MessageArea {
 public:
  virtual ~MessageArea() = default;

  /// Sets the caption under which the following messages are posted.
  virtual void MsgConfigurar(std::string_view caption) = 0;
  virtual void MsgMensagem(MessageType type, std::string_view text) = 0;
  void MsgMensagem(std::string_view text) { MsgMensagem(MessageType::Notice, text); }
};

}  // namespace folha
