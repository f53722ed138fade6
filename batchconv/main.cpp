// qeltrans: converts one document or form for an outside system, without a window, as its
// parameter file and command line ask.
#include "batchconv/ConvertMain.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"

int main(int argc, char** argv) {
  platform::DropToolkitNotes();
  return ConvertMain(platform::ProgramDirectory() + "/qeltrans",
                     platform::Big5Arguments(argc, argv));
}
