// dirqel: lists the titled documents, templates and forms of the current directory tree and,
// with the argument n, renames them after their titles.
#include <string>
#include <vector>

#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "tools/dirqel/DirQel.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  platform::DropToolkitNotes();
  DirQelIO io;
  io.out = [](const char* text) { platform::PrintOut(text); };
  io.error = [](const char* text) { platform::PrintError(text); };
  return RunDirQel(platform::Big5Arguments(argc, argv), ".", io);
}
