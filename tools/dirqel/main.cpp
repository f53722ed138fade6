// dirqel: lists the titled documents, templates and forms of the current directory tree and,
// with the argument n, renames them after their titles.
#include <string>
#include <vector>

#include "platform/Environment.h"
#include "tools/dirqel/DirQel.h"

int main(int argc, char** argv) {
  return RunDirQel(platform::Big5Arguments(argc, argv), ".",
                   [](const char* text) { platform::PrintOut(text); });
}
