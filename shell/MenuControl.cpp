// The menu-control mask of the current run.
#include "shell/MenuControl.h"

#include <cstdlib>
#include <string>

#include "shell/RunContext.h"
#include "shell/TextLineFile.h"

namespace {

constexpr int kLineBytes = 256;

}  // namespace

void LoadMenuControlFile(const char* path) {
  TextLineFile file;
  if (!file.Open(path)) return;
  auto& mask = CurrentRun().info.MenuControl;
  std::string line;
  while (file.NextLine(kLineBytes, line)) {
    // The usual decimal conversion: blanks and a sign allowed, 0 without digits; a number
    // too long for a long comes back as its limit, out of the mask's range too.
    const long n = std::strtol(line.c_str(), nullptr, 10);
    if (n >= 0 && n < StaticInfo::kMaskedCommands) mask.set(static_cast<std::size_t>(n));
  }
  file.Close();
}

bool IsCommandAllowed(int command) {
  if (command == 2360 || command == 2361) command = 1542;
  if (command == 2362) command = 1543;
  const int n = command - StaticInfo::kFirstMaskedCommand;
  return n < 0 || n >= StaticInfo::kMaskedCommands ||
         !CurrentRun().info.MenuControl.test(static_cast<std::size_t>(n));
}
