/*
 * Keeps one table of factories by interface identifier; a registration swaps its factory in and
 * later puts the former one back, and resolving calls whichever stands there.
 */
#include "platform/core/container.h"

#include <utility>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {
namespace {

NameMap<TContainerDependencia::Factory>& Factories() {
  static NameMap<TContainerDependencia::Factory> factories;
  return factories;
}

}  // namespace

IInterface::~IInterface() = default;

TContainerDependencia::Registration::Registration(std::string_view guid, Factory factory)
    : guid_(guid), previous_(std::exchange(Factories()[guid_], std::move(factory))) {}

// Registrations of one identifier must end in reverse order. The first leaves an empty factory
// behind, which Resolve treats as unregistered.
TContainerDependencia::Registration::~Registration() { Factories()[guid_] = std::move(previous_); }

std::unique_ptr<IInterface> TContainerDependencia::Resolve(std::string_view guid) {
  const auto found = Factories().find(guid);
  if (found == Factories().end() || !found->second) {
    throw Exception("Interface " + std::string(guid) + " não registrada");
  }
  return found->second();
}

}  // namespace folha
