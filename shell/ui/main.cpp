// zvqel32: the document program.
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "platform/ui/WindowApplication.h"
#include "shell/ui/OwlMain.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  // Message boxes are real boxes in the program (tests run OwlMain with their own).
  if (!platform::StartWindowApplication()) return -1;
  return OwlMain(argc, argv);
}
