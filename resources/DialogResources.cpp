// Registration of the dialog resource texts embedded at build time.
#include "resources/DialogResources.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/ui/DialogResourceTable.h"

namespace {

struct DialogText {
  const char* name;
  const unsigned char* bytes;
  std::size_t size;
};

#include "DialogTexts.inc"

}  // namespace

bool RegisterDialogResources() {
  bool allRegistered = true;
  for (const DialogText& text : kDialogTexts) {
    const std::string_view utf8(reinterpret_cast<const char*>(text.bytes), text.size);
    std::string error;
    if (!platform::DialogResourceTable::Register(utf8, error)) {
      std::fprintf(stderr, "%s: %s\n", text.name, error.c_str());
      allRegistered = false;
    }
  }
  return allRegistered;
}
