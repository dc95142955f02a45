#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/data/data_set.h"
#include "plugins/termination_term/termination.h"

namespace folha::term {

/// The text that shows which events went into each field. A log that is switched off takes nothing.
class TermLog {
 public:
  explicit TermLog(bool enabled) : enabled_(enabled) {}

  /// Starts the form of the main row.
  void BeginForm(const TnClientDataSet& row);
  /// Has the next event stand under its field's heading.
  void BeginItem() { headed_ = false; }
  /// Events and totals of zero are left out. `index` counts an item's cells from 0.
  void GravarLogEvento(const FormField& field, std::size_t index, const TermEvent& event, int sign);
  void GravarLogTotal(std::size_t index, double amount);
  /// A line across the page.
  void AddRule();

  void Save(const std::filesystem::path& file) const;

 private:
  void Add(std::string_view line);

  bool enabled_;
  bool headed_ = false;
  std::string text_;
};

}  // namespace folha::term
