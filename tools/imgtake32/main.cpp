// imgtake32: converts one picture between files and the clipboard for the document programs,
// which read its answer from the clipboard.
#include "platform/Environment.h"
#include "tools/imgtake32/RunImgTake.h"

int main(int argc, char** argv) {
  platform::DropToolkitNotes();
  return RunImgTake(platform::Big5Arguments(argc, argv));
}
