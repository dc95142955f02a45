#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace folha {

/// The root of the services that the host supplies.
class IInterface {
 public:
  virtual ~IInterface();
};

/// Hands out the host's implementation of a service by the identifier of its interface. Its table is not
/// locked: services are registered and resolved on the main thread alone.
class TContainerDependencia {
 public:
  using Factory = std::function<std::unique_ptr<IInterface>()>;

  /// Offers an implementation for its lifetime, in place of any earlier one.
  class Registration {
   public:
    Registration(std::string_view guid, Factory factory);
    ~Registration();
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;

   private:
    std::string guid_;
    Factory previous_;
  };

  /// A new instance of the service; throws when none is registered.
  static std::unique_ptr<IInterface> Resolve(std::string_view guid);
};

}  // namespace folha
