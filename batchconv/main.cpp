// qeltrans: converts one document or form for an outside system, without a window, as its
// parameter file and command line ask.
#include "batchconv/ConvertMain.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  platform::DropToolkitNotes();
  return ConvertMain(platform::ProgramDirectory() + "/qeltrans",
                     platform::Big5Arguments(argc, argv));
}
