// txbridge: converts a tagged text file into a Word document or a Word document into text,
// through LibreOffice.
#include <string>

#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "tools/txbridge/TxBridge.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  platform::DropToolkitNotes();
  return RunTxBridge(platform::Big5Arguments(argc, argv),
                     [](const char* text) { platform::PrintError(std::string(text) + "\n"); });
}
