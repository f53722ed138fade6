// zvqel32: the document program.
#include "base/ui/WindowHooks.h"
#include "shell/ui/OwlMain.h"

int main(int argc, char** argv) {
  // The window application with message boxes as real boxes, and the hooks that join the
  // windowless libraries to the windows (the desktop's clipboard among them). Tests run
  // OwlMain with their own.
  if (!InstallWindowHooks()) return -1;
  return OwlMain(argc, argv);
}
