/*
 * Moves its counters before telling the output; a restart resets the page number, while the serial
 * keeps growing.
 */
#include "platform/report/output.h"

namespace folha {

void Document::Restart() {
  page_ = 0;
  ++serial_;
}

void Document::BeginDocument(std::string_view key) {
  Restart();
  output_.BeginDocument(key);
}

void Document::BeginPage(PageSize size) {
  ++page_;
  ++serial_;
  output_.BeginPage(size);
}

}  // namespace folha
