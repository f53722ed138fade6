// The checks of a reply document and the fixed-width upload record written from it.
#include <string>

#include "docfile/QELFileData.h"

void ExpandZerosToBlanks(std::string& text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (const char c : text) {
    if (c == '0')
      out += "  ";
    else
      out += c;
  }
  text = std::move(out);
}
