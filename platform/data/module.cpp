#include "platform/data/module.h"

#include <algorithm>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/text.h"

namespace folha {
namespace {

struct RegisteredClass {
  std::string name;
  ModuleFactory factory;
};

struct LiveModule {
  std::string className;
  std::string instance;
  std::weak_ptr<ModuleSlot> slot;
};

/// Both lists hold the latest first.
struct Registry {
  std::vector<RegisteredClass> classes;
  std::vector<LiveModule> modules;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

auto FindClass(std::string_view name) {
  return std::ranges::find_if(TheRegistry().classes,
                              [&](const RegisteredClass& each) { return SameText(each.name, name); });
}

/// A list of its own, since a module may create and destroy others while it is refreshed or destroyed.
std::vector<std::shared_ptr<ModuleSlot>> LiveSlots(const std::function<bool(const LiveModule&)>& wanted) {
  std::erase_if(TheRegistry().modules, [](const LiveModule& each) {
    const auto slot = each.slot.lock();
    return !slot || !slot->Module();
  });
  std::vector<std::shared_ptr<ModuleSlot>> slots;
  for (const LiveModule& module : TheRegistry().modules) {
    if (wanted(module)) slots.push_back(module.slot.lock());
  }
  return slots;
}

std::vector<std::shared_ptr<ModuleSlot>> SlotsOfClass(std::string_view className) {
  return LiveSlots([&](const LiveModule& each) { return SameText(each.className, className); });
}

std::vector<std::shared_ptr<ModuleSlot>> SlotsOfInstance(std::string_view className,
                                                         std::string_view instance) {
  return LiveSlots([&](const LiveModule& each) {
    return SameText(each.className, className) && SameText(each.instance, instance);
  });
}

}  // namespace

TnDM::~TnDM() = default;

void nRegisterClass(std::string_view className, ModuleFactory factory) {
  auto& classes = TheRegistry().classes;
  classes.insert(classes.begin(), {std::string(className), std::move(factory)});
}

void nUnRegisterClass(std::string_view className) {
  for (const auto& slot : SlotsOfClass(className)) slot->Destroy();
  auto& classes = TheRegistry().classes;
  if (const auto found = FindClass(className); found != classes.end()) classes.erase(found);
}

ModuleRegistration::ModuleRegistration(std::string_view className, ModuleFactory factory)
    : className_(className) {
  nRegisterClass(className, std::move(factory));
}

ModuleRegistration::~ModuleRegistration() { nUnRegisterClass(className_); }

std::shared_ptr<ModuleSlot> ModuleSlot::Acquire(std::string_view className, std::string_view instance) {
  if (const auto alive = SlotsOfInstance(className, instance); !alive.empty()) return alive.front();

  const auto found = FindClass(className);
  if (found == TheRegistry().classes.end()) {
    throw Exception("A classe '" + std::string(className) + "' não está registrada.");
  }
  // A copy: the factory may load a plug-in, which registers more classes.
  const RegisteredClass registered = *found;

  auto slot = std::make_shared<ModuleSlot>();
  slot->module_ = registered.factory();
  TnDM& module = *slot->module_;
  module.className_ = registered.name;
  module.name_ = registered.name.substr(registered.name.starts_with("Tn") ? 1 : 0) + std::string(instance);

  auto& modules = TheRegistry().modules;
  modules.insert(modules.begin(), {registered.name, std::string(instance), slot});
  module.AfterConstruction();
  return slot;
}

void ModuleSlot::ThrowWrongClass(std::string_view className) {
  throw Exception("O módulo '" + std::string(className) + "' não é do tipo esperado.");
}

void ModuleSlot::ThrowDestroyed() { throw Exception("O módulo não foi criado ou já foi destruído."); }

void DestruirDM(std::string_view className, std::string_view instance) {
  for (const auto& slot : SlotsOfInstance(className, instance)) slot->Destroy();
}

void DestroyAllModules() {
  for (const auto& slot : LiveSlots([](const LiveModule&) { return true; })) slot->Destroy();
}

void AtualizarDM(std::string_view className, std::string_view instance) {
  for (const auto& slot : instance.empty() ? SlotsOfClass(className) : SlotsOfInstance(className, instance)) {
    if (slot->Module()) slot->Module()->Refresh();
  }
}

}  // namespace folha
