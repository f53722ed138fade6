// What every DOS-version document converted into tagged text must be, whatever the old file
// held: lines of Big5 text ended by CR LF, no control code and no half character, so that
// nothing read from the old file can change the structure of the tagged text.
#pragma once

#include <cstdlib>
#include <string>

#include "base/Big5View.h"
#include "base/File.h"

inline void CheckDosTaggedText(const std::string& path) {
  File file(path.c_str());
  if (!file.Open("r")) std::abort();
  std::string text(static_cast<std::size_t>(file.GetSize()), '\0');
  if (file.Read(text.data(), file.GetSize()) != file.GetSize() || !file.Close()) std::abort();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\r') {
      if (i + 1 >= text.size() || text[i + 1] != '\n') std::abort();
      ++i;
    } else if (byte >= 0x80) {
      if (!Big5View::IsLeadByte(byte) || i + 1 >= text.size() ||
          !Big5View::IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
        std::abort();
      }
      ++i;
    } else if (byte < 0x20 || byte == 0x7F) {
      std::abort();
    }
  }
}
