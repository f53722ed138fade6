#include "platform/print/CupsLibrary_p.h"

#include <dlfcn.h>

namespace platform {
namespace {

// The library's name with the ABI the headers describe.
constexpr const char* kLibraryName = "libcups.so.2";

template <typename Function>
bool Resolve(void* handle, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(handle, name));
  return function != nullptr;
}

const CupsLibrary* Load() {
  void* handle = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  // Never closed: libcups keeps threads and connection state that must outlive any caller.
  static CupsLibrary library;
  bool found = true;
#define ZV_CUPS_RESOLVE(name) found = Resolve(handle, #name, library.name) && found;
  ZV_CUPS_FUNCTIONS(ZV_CUPS_RESOLVE)
#undef ZV_CUPS_RESOLVE
  return found ? &library : nullptr;
}

}  // namespace

const CupsLibrary* LoadCups() {
  static const CupsLibrary* const library = Load();
  return library;
}

}  // namespace platform
