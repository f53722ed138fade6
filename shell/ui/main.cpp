// zvqel32: the document program.
#include "base/ui/WindowHooks.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "shell/ui/OwlMain.h"
#include "shell/ui/RequestAhead.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  // An outside caller's request is read, and its user's sign-in begun, before the window
  // system is up: the password's hash then runs while the windows are prepared.
  RequestAhead ahead(argc, argv);
  // The window application with message boxes as real boxes, and the hooks that join the
  // windowless libraries to the windows (the desktop's clipboard among them). Tests run
  // OwlMain with their own.
  if (!InstallWindowHooks()) return -1;
  return OwlMain(argc, argv, 1, &ahead);
}
