#pragma once

#include <map>
#include <string>

#include "platform/data/sql.h"

namespace folha {

/// The descriptions of events, each read once.
class EventNames {
 public:
  /// Empty for an unknown event.
  const std::string& PegarDescricaoEvento(int event) {
    if (const auto name = known_.find(event); name != known_.end()) return name->second;
    return known_[event] = QueryValue("Evento10", {event}).AsString();
  }

 private:
  std::map<int, std::string> known_;
};

}  // namespace folha
