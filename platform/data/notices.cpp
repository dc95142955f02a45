#include "platform/data/notices.h"

#include <algorithm>

#include "platform/core/value.h"

namespace folha {
namespace {

std::string Subject(int company, int contract) {
  if (company == 0) return {};
  if (contract == 0) return Format(" (empresa %d)", {company});
  return Format(" (empresa %d, contrato %d)", {company, contract});
}

}  // namespace

void TnAviso::AddTituloMensagem(std::string_view title) {
  current_ = std::ranges::find(groups_, title, &Group::title) - groups_.begin();
  if (current_ == groups_.size()) groups_.push_back({.title = std::string(title)});
}

void TnAviso::AddAviso(std::string_view text, int company, int contract) {
  Add("Aviso", text, company, contract);
}

void TnAviso::AddErro(std::string_view text, int company, int contract) {
  Add("Erro", text, company, contract);
}

void TnAviso::AddInconsistencia(std::string_view text, int company, int contract) {
  Add("Inconsistência", text, company, contract);
}

void TnAviso::Add(std::string_view kind, std::string_view text, int company, int contract) {
  Group& group = groups_[current_];
  std::string notice = Format(text.empty() ? "%s%s" : "%s%s: %s", {kind, Subject(company, contract), text});
  if (seen_.insert(group.title + '\n' + notice).second) group.notices.push_back(std::move(notice));
}

void TnAviso::Listar(MessageArea& messages) const {
  for (const Group& group : groups_) {
    if (!group.title.empty() && !group.notices.empty()) messages.MsgMensagem(group.title);
    for (const std::string& notice : group.notices) messages.MsgMensagem(notice);
  }
}

}  // namespace folha
