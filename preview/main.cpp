// qelview: the preview program.
#include "base/ui/WindowHooks.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "preview/OwlMain.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  // Message boxes as real boxes, and the hooks that join the windowless libraries to the
  // windows. Tests run OwlMain with their own.
  if (!InstallWindowHooks()) return -1;
  return qelview::OwlMain(argc, argv);
}
