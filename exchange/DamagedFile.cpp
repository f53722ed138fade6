/*
 * Builds an error text: the bare reason without a path, otherwise path, reason and a refusal to
 * read.
 */
#include "exchange/DamagedFile.h"

std::string DamagedFileText(const char* path, const std::string& what) {
  if (path == nullptr || *path == '\0') return what;
  return std::string(path) + "：\n" + what + "，不予讀入";
}
