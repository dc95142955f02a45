#pragma once

#include <string_view>
#include <vector>

#include "platform/data/form/record_form.h"

namespace folha {

/// Lays a form's controls out in lines and columns, in the tab order of the lines.
struct TnControleColuna {
  int firstTabOrder = 0;
  int columnGap = 0;
  int lineDistance = RecordForm::kControlHeight;
  int initialHeight = 0;
  /// The names of each line's controls, from the left. One that the form lacks leaves its cell empty.
  std::vector<std::vector<std::string_view>> lines;

  void Arrange(RecordForm& form) const;
};

/// The form's switch that makes a calculation keep a note of how it worked each event out.
class TnControleMemCalc {
 public:
  /// A simulated calculation is only shown, in brief or in full.
  enum class Mode { Stored = 0, Simulated = 1, SimulatedInDetail = 2 };

  /// Adds the button that flips the switch.
  explicit TnControleMemCalc(RecordForm& form);
  TnControleMemCalc(const TnControleMemCalc&) = delete;
  TnControleMemCalc& operator=(const TnControleMemCalc&) = delete;

  bool ActiveMemCalc() const { return active_; }
  Mode Simulado() const { return mode_; }
  bool IsSimulated() const { return mode_ != Mode::Stored; }
  void SetSimulado(Mode mode) { mode_ = mode; }

 private:
  bool active_ = false;
  Mode mode_ = Mode::Stored;
};

}  // namespace folha
