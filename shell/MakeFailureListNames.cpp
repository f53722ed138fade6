// The document and list names of an exchange-failure list.
#include "shell/MakeFailureListNames.h"

#include <string_view>

#include "base/Big5View.h"
#include "base/StringExtras.h"

bool MakeFailureListNames(const char* path, std::string& documentPath, std::string& listPath) {
  const std::string_view whole = OrEmpty(path);
  // The directory as written, with its separator (or a drive's ':'), stays in front.
  std::size_t nameStart = Big5View(whole).FindLastOf(kPathSeparators);
  if (nameStart == Big5View::npos && whole.size() >= 2 && whole[1] == ':') nameStart = 1;
  nameStart = nameStart == Big5View::npos ? 0 : nameStart + 1;
  const std::string_view name = whole.substr(nameStart);
  const std::size_t dot = Big5View(name).FindLastOf(".");
  const std::string stem(whole.substr(0, nameStart + (dot == Big5View::npos ? name.size() : dot)));
  documentPath = stem + ".qel";
  listPath = stem + ".odm";
  return true;
}
