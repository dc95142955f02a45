#pragma once

#include <map>
#include <string>

namespace folha::calculation {

/// What the calculation needs to know of an event; the codes are those of codes.h.
struct EventKind {
  int code = 0;
  int type = 0;
  std::string structure;
  int procedure = 0;
  int referenceKind = 0;
  double rate = 0;
  int taxation = 0;
};

/// The stored events, by code.
class EventCatalogue {
 public:
  EventCatalogue();

  /// Throws when there is no such event.
  const EventKind& operator[](int code) const;

 private:
  std::map<int, EventKind> events_;
};

}  // namespace folha::calculation
