#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/payroll/codes.h"

namespace folha {

/// Where the amounts of a form field come from.
enum class TTipoRubrica { Termination = 0, AgreementDifference = 1 };

/// One event, or one class line of a teacher's event, as it was placed in a form field.
struct TEventoUtilizado {
  int code = 0;
  std::string description;
  int type = 0;
  int procedure = 0;
  std::string structure;
  int classification = 0;
  int referenceKind = 0;
  double base = 0;
  double reference = 0;
  double value = 0;
  int classType = 0;
  std::string classCaption;
  bool fromDifferences = false;
};

/// One cell of a form field: all that was stored under one text.
struct TSubItem {
  void AddEventoUtilizado(TEventoUtilizado event) { events.push_back(std::move(event)); }

  std::string text;
  TTipoRubrica kind = TTipoRubrica::Termination;
  double value = 0;
  double reference = 0;
  std::vector<TEventoUtilizado> events;
};

/// One numbered field of the termination form, with its cells in the order in which they were opened.
class TRubricaItem {
 public:
  explicit TRubricaItem(int field) : field_(field) {}

  int Campo() const { return field_; }
  std::size_t Count() const { return subItems_.size(); }
  const std::vector<TSubItem>& SubItems() const { return subItems_; }
  TSubItem& SubItem(std::size_t index) { return subItems_.at(index); }

  /// Adds the value and the reference to the sub-item of that text and kind, opening it if need be, and
  /// returns its index.
  std::size_t Armazenar(std::string_view text, double value, double reference,
                        TTipoRubrica kind = TTipoRubrica::Termination);

  std::string caption;
  /// What the references count. Percentages are not added up: the last one holds.
  int referenceKind = tipo_referencia::kHoras;
  /// Gives each stored amount a sub-item of its own, so that overtime events of one rate stay apart.
  bool separateOvertime = false;

 private:
  int field_;
  std::vector<TSubItem> subItems_;
};

}  // namespace folha
