// Registration of the resource texts embedded at build time.
#include "resources/EmbeddedText.h"

#include <cstdio>

namespace resources {

bool RegisterTexts(std::span<const EmbeddedText> texts, TextRegistration registration) {
  bool allRegistered = true;
  for (const EmbeddedText& text : texts) {
    const std::string_view utf8(reinterpret_cast<const char*>(text.bytes), text.size);
    std::string error;
    if (!registration(utf8, error)) {
      std::fprintf(stderr, "%s: %s\n", text.name, error.c_str());
      allRegistered = false;
    }
  }
  return allRegistered;
}

}  // namespace resources
