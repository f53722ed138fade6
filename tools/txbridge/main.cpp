// txbridge: converts a tagged text file into a Word document or a Word document into text,
// through LibreOffice.
#include <string>

#include "platform/Environment.h"
#include "tools/txbridge/TxBridge.h"

int main(int argc, char** argv) {
  platform::DropToolkitNotes();
  return RunTxBridge(platform::Big5Arguments(argc, argv),
                     [](const char* text) { platform::PrintError(std::string(text) + "\n"); });
}
