// imgtake32: converts one picture between files and the clipboard for the document programs,
// which read its answer from the clipboard.
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "tools/imgtake32/RunImgTake.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  platform::DropToolkitNotes();
  return RunImgTake(platform::Big5Arguments(argc, argv));
}
