#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/data/form/control.h"

namespace folha {

/// What the web form evaluates for a field, in the cloud host's expression language.
struct TnExpressoesField {
  std::string required;
  std::string enabled;
  std::string value;
  std::string cleared;  ///< While it holds, the field is emptied.
  bool forced = false;  ///< The value expression replaces what the field holds.
  bool cloudMayChange = false;

  TnExpressoesField& ComExpressaoEnabled(std::string text) { return Set(enabled, std::move(text)); }
  TnExpressoesField& ComExpressaoValue(std::string text) { return Set(value, std::move(text)); }
  TnExpressoesField& ComExpressaoAdicional(std::string text) { return Set(required, std::move(text)); }
  TnExpressoesField& ComExpressaoComplementar(std::string text) { return Set(cleared, std::move(text)); }
  TnExpressoesField& ComForcarValor(bool on) {
    forced = on;
    return SetPermiteAlterarValorCloud(on);
  }
  TnExpressoesField& SetPermiteAlterarValorCloud(bool on) {
    cloudMayChange = on;
    return *this;
  }

 private:
  TnExpressoesField& Set(std::string& expression, std::string text) {
    expression = std::move(text);
    return *this;
  }
};

/// How a field is presented. It holds with or without a form.
struct FieldView {
  std::string dictionary;
  std::string hint;
  std::string format;  ///< A number mask or a date pattern.
  std::vector<ChoiceItem> choices;
  int displayWidth = 0;  ///< In characters.
  bool enabled = true;
  bool visible = true;
  bool readOnly = false;
  bool imported = true;
  TnExpressoesField expressions;

  /// Run on a form: when the user changes or leaves the field's control, and once that is created.
  std::function<void()> onChange;
  std::function<void()> onExit;
  std::function<void(Control&)> onDepoisConfigurar;
};

}  // namespace folha
