// txbridge: converts a tagged text file into a Word document or a Word document into text,
// through LibreOffice.
#include <string>
#include <vector>

#include "base/UsageRequest.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "tools/txbridge/TxBridge.h"

int main(int argc, char** argv) {
  // What runs of ours that died left in the temporary directory goes first.
  platform::RunFolder::SweepStale(platform::TempDirectory());
  platform::DropToolkitNotes();
  const std::vector<std::string> arguments = platform::Big5Arguments(argc, argv);
  if (AsksForUsage(arguments)) {
    platform::PrintOut(kTxBridgeHelp);
    return 0;
  }
  return RunTxBridge(arguments,
                     [](const char* text) { platform::PrintError(std::string(text) + "\n"); });
}
