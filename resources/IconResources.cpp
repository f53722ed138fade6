// Registration of the icons embedded at build time.
#include "resources/IconResources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/IconResourceTable.h"
#include "resources/EmbeddedText.h"

namespace {

using resources::EmbeddedText;

#include "IconTexts.inc"
// The tool bar buttons' pictures, drawn by the build.
#include "BitmapTexts.inc"

}  // namespace

bool RegisterIconResources() {
  bool allRegistered = true;
  std::vector<EmbeddedText> icons(std::begin(kIconTexts), std::end(kIconTexts));
  icons.insert(icons.end(), std::begin(kBitmapTexts), std::end(kBitmapTexts));
  for (const EmbeddedText& icon : icons) {
    const std::string_view bytes(reinterpret_cast<const char*>(icon.bytes), icon.size);
    std::string error;
    if (!platform::IconResourceTable::Register(std::atoi(icon.name), bytes, error)) {
      std::fprintf(stderr, "%s: %s\n", icon.name, error.c_str());
      allRegistered = false;
    }
  }
  return allRegistered;
}
