#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/message_area.h"

namespace folha {

/// The notices that a run collects for the user. Each may name a company and a contract (0 for none); one
/// that repeats under the same title is kept once.
class TnAviso {
 public:
  /// The following notices stand under this title, together with those that it has already.
  void AddTituloMensagem(std::string_view title);
  void AddAviso(std::string_view text, int company = 0, int contract = 0);
  void AddErro(std::string_view text, int company = 0, int contract = 0);
  void AddInconsistencia(std::string_view text, int company = 0, int contract = 0);

  bool IsEmpty() const { return seen_.empty(); }
  /// Posts each title that has notices, and its notices: "Aviso (empresa 1, contrato 7): text".
  void Listar(MessageArea& messages) const;

 private:
  struct Group {
    std::string title;
    std::vector<std::string> notices;
  };

  void Add(std::string_view kind, std::string_view text, int company, int contract);

  std::vector<Group> groups_{Group{}};
  std::size_t current_ = 0;
  std::unordered_set<std::string> seen_;
};

}  // namespace folha
