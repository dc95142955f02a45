/*
 * Loads a shared library and finds its two entry points, which are valid only while handle_ keeps
 * it loaded.
 */
#include "host/cli/plugin_library.h"

#include <dlfcn.h>

namespace folha::host {
namespace {

template <typename Function>
void Resolve(void* library, const char* name, Function& entry) {
  // A failed dlopen arrives here as null, with its reason still in dlerror.
  entry = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
  if (!entry) throw Exception(Format("cannot load the plug-in %s", {dlerror()}));
}

}  // namespace

PluginLibrary::PluginLibrary(const std::filesystem::path& file)
    : handle_(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose) {
  Resolve(handle_.get(), "Imprimir", entries_.Imprimir);
  Resolve(handle_.get(), "ClassDll", entries_.ClassDll);
}

}  // namespace folha::host
