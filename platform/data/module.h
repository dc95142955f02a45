#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Data, process and report modules are created by case-blind class name, so that a plug-in can use the
// application's modules, and the application a plug-in's, without linking to them.

namespace folha {

class TnDM {
 public:
  TnDM() = default;
  virtual ~TnDM();
  TnDM(const TnDM&) = delete;
  TnDM& operator=(const TnDM&) = delete;

  /// The name under which the class is registered. Neither name is set before AfterConstruction.
  const std::string& ClassName() const { return className_; }
  /// The class name without its leading "T", followed by the instance name: "nPylDMRescisaoSimulTAVI".
  const std::string& Name() const { return name_; }

  /// Reads again what the module shows, if anything.
  virtual void Refresh() {}

 protected:
  /// Called by CriarDM once the module has its name.
  virtual void AfterConstruction() {}

 private:
  friend class ModuleSlot;

  std::string className_;
  std::string name_;
};

using ModuleFactory = std::function<std::unique_ptr<TnDM>()>;

/// A class registered twice is served by the later factory until that is unregistered. The registry of
/// classes and of live modules is not locked: only the main thread registers, creates or destroys them.
void nRegisterClass(std::string_view className, ModuleFactory factory);
/// Also destroys the live modules of the class.
void nUnRegisterClass(std::string_view className);

template <typename Module>
std::unique_ptr<TnDM> MakeModule() {
  return std::make_unique<Module>();
}

/// Keeps a class registered for its lifetime:
/// `const ModuleRegistration kReceipt("TnPylDMReciboFerias", MakeModule<TnPylDMReciboFerias>);`
class ModuleRegistration {
 public:
  ModuleRegistration(std::string_view className, ModuleFactory factory);
  ~ModuleRegistration();
  ModuleRegistration(const ModuleRegistration&) = delete;
  ModuleRegistration& operator=(const ModuleRegistration&) = delete;

 private:
  std::string className_;
};

/// Holds one module for its handles; empty once the module is destroyed by name.
class ModuleSlot {
 public:
  /// The slot of the live module of that class and instance, or of a new one.
  static std::shared_ptr<ModuleSlot> Acquire(std::string_view className, std::string_view instance);
  [[noreturn]] static void ThrowWrongClass(std::string_view className);
  [[noreturn]] static void ThrowDestroyed();

  TnDM* Module() const { return module_.get(); }
  void Destroy() { module_.reset(); }

 private:
  std::unique_ptr<TnDM> module_;
};

/// Owns a module, together with any other handle to it: the module ends with the last of them, unless it
/// is destroyed before. Empty by default; using an empty handle throws.
template <typename Module>
class ModuleHandle {
 public:
  ModuleHandle() = default;
  explicit ModuleHandle(std::shared_ptr<ModuleSlot> slot) : slot_(std::move(slot)) {}

  explicit operator bool() const { return slot_ && slot_->Module(); }
  Module& operator*() const {
    if (!*this) ModuleSlot::ThrowDestroyed();
    return static_cast<Module&>(*slot_->Module());
  }
  Module* operator->() const { return &**this; }

  /// Destroys the module whoever else holds it, and empties the handle.
  friend void DestruirDMDefinitivo(ModuleHandle& handle) {
    if (const auto slot = std::exchange(handle.slot_, nullptr)) slot->Destroy();
  }

 private:
  std::shared_ptr<ModuleSlot> slot_;
};

/// The module of that class and instance name, created unless it is alive. Throws when the class is not
/// registered or is no `Module`.
template <typename Module = TnDM>
ModuleHandle<Module> CriarDM(std::string_view className, std::string_view instance = {}) {
  auto slot = ModuleSlot::Acquire(className, instance);
  if (!dynamic_cast<Module*>(slot->Module())) ModuleSlot::ThrowWrongClass(className);
  return ModuleHandle<Module>(std::move(slot));
}

/// Destroys the module of that class and instance name, if it is alive.
void DestruirDM(std::string_view className, std::string_view instance = {});
/// Destroys every live module, the latest first; the host does so before it unloads the plug-ins.
void DestroyAllModules();
/// Refreshes the live modules of a class: that of the instance name, or all of them when it is empty.
void AtualizarDM(std::string_view className, std::string_view instance = {});

}  // namespace folha
