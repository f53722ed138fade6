// Registration of the icons embedded at build time.
#include "resources/IconResources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/ui/IconResourceTable.h"
#include "resources/EmbeddedText.h"

namespace {

using resources::EmbeddedText;

#include "IconTexts.inc"

}  // namespace

bool RegisterIconResources() {
  bool allRegistered = true;
  for (const EmbeddedText& icon : kIconTexts) {
    const std::string_view bytes(reinterpret_cast<const char*>(icon.bytes), icon.size);
    std::string error;
    if (!platform::IconResourceTable::Register(std::atoi(icon.name), bytes, error)) {
      std::fprintf(stderr, "%s: %s\n", icon.name, error.c_str());
      allRegistered = false;
    }
  }
  return allRegistered;
}
