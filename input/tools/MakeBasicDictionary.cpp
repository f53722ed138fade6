// Builds a shipped dictionary file from its text form:
//   make_basic_dictionary <text file> <title> <dictionary file>
// reads the text form and writes the dictionary file with that title.
#include <string>
#include <vector>

#include "base/Error.h"
#include "input/DictionFile.h"
#include "platform/Environment.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args = platform::Big5Arguments(argc, argv);
  if (args.size() != 3) {
    platform::PrintError("usage: make_basic_dictionary TEXT TITLE DICTIONARY\n");
    return 2;
  }
  DictionFile file;
  file.SetTitle(args[1].c_str());
  if (!file.ImportText(args[0].c_str()) || file.GetCount() == 0 || !file.Save(args[2].c_str())) {
    platform::PrintError("make_basic_dictionary: cannot make " + args[2] + " from " + args[0] +
                         ": " + GetErrorText() + "\n");
    return 1;
  }
  return 0;
}
