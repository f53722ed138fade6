// The file managers' message texts.
#include "shell/ManagerMessage.h"

#include <cstdio>

std::string ManagerMessage(const char* format, const std::string& a, const std::string& b) {
  char out[1024];
  std::snprintf(out, sizeof out, format, a.c_str(), b.c_str());
  return out;
}
