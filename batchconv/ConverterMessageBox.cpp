// Message boxes of the converter.
#include "batchconv/ConverterMessageBox.h"

#include <string>

#include "platform/Environment.h"
#include "platform/MessageBox.h"

int ConverterMessageBox(std::string_view big5Text, std::string_view big5Caption, unsigned style) {
  std::string line(big5Caption);
  line.append(": ").append(big5Text).append("\n");
  platform::PrintError(line);
  // The low four bits choose the button set. Style flags above them must be masked off, or a
  // question carrying one would fall to the default and be answered OK.
  switch (style & 0xF) {
    case platform::MB_OKCANCEL:
    case platform::MB_YESNOCANCEL:
      return platform::IDCANCEL;
    case platform::MB_YESNO:
      return platform::IDNO;
    default:
      return platform::IDOK;
  }
}
