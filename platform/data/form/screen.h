#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/data/form/record_form.h"
#include "platform/data/process_module.h"

namespace folha {

/// The state that all forms share, and whoever stands in for the user in front of a modal one. There is one,
/// and only the main thread reads or changes it, as only it shows forms.
struct TScreen {
  /// Works on a modal form and answers true for OK. Without them every modal form is cancelled.
  std::function<bool(RecordForm&)> onRecordForm;
  std::function<bool(TnDMPowerParam&)> onProcessForm;
  /// The company, contract and so on that the user has selected for the screens.
  TParams selection;
  bool hourglass = false;
  bool mainFormInFront = true;
};

TScreen& Screen();

/// Shows the hourglass for its lifetime.
class Hourglass {
 public:
  Hourglass() : previous_(std::exchange(Screen().hourglass, true)) {}
  ~Hourglass() { Screen().hourglass = previous_; }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  bool previous_;
};

/// Shows a process module's form modally, in front of the main form, and runs the process on OK.
void ShowForm(std::string_view processClass);
/// The form of a module that shows the rows belonging to the master's current record.
std::unique_ptr<RecordForm> ShowDetalhe(std::string_view className, std::string_view linkFields,
                                        FormModule& master, std::string_view instance);

}  // namespace folha
