// zvqel32: the document program.
#include "platform/ui/WindowApplication.h"
#include "shell/ui/OwlMain.h"

int main(int argc, char** argv) {
  // Message boxes are real boxes in the program (tests run OwlMain with their own).
  if (!platform::StartWindowApplication()) return -1;
  return OwlMain(argc, argv);
}
