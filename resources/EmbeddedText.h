// The resource texts the build writes into the programs, and their registration.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace resources {

struct EmbeddedText {
  const char* name;  ///< the file it came from
  const unsigned char* bytes;
  std::size_t size;
};

using TextRegistration = bool (*)(std::string_view utf8Text, std::string& error);

/// Registers every text; false when one of them is wrong: its name and the error go to
/// standard error, and the others are registered still.
bool RegisterTexts(std::span<const EmbeddedText> texts, TextRegistration registration);

}  // namespace resources
