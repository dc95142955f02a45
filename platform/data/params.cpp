#include "platform/data/params.h"

#include <algorithm>

#include "platform/core/text.h"

namespace folha {

TParams::TParams(std::initializer_list<Item> items) {
  for (const Item& item : items) Set(item.name, item.value);
}

void TParams::Set(std::string_view name, Value value) {
  const auto item = std::ranges::find_if(items_, [&](const Item& each) { return SameText(each.name, name); });
  if (item == items_.end()) {
    items_.push_back({std::string(name), std::move(value)});
  } else {
    item->value = std::move(value);
  }
}

const Value* TParams::Find(std::string_view name) const {
  const auto item = std::ranges::find_if(items_, [&](const Item& each) { return SameText(each.name, name); });
  return item == items_.end() ? nullptr : &item->value;
}

const Value& TParams::operator[](std::string_view name) const {
  static const Value kNull;
  const Value* value = Find(name);
  return value ? *value : kNull;
}

}  // namespace folha
