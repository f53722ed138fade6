// Feeds arbitrary bytes to the Notes field map loader as notes.nam. Whatever the file holds,
// a load either fails with a pending error and an empty map, or gives a map in which every
// Notes name the file brackets and the map knows leads to a field that has a composition
// holding that reference.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/Error.h"
#include "fuzz/FuzzScratch.h"
#include "text/NotesNames.h"

namespace {

// Every run of bytes between "[" and "]" in the input, tried as a Notes name.
void CheckReferences(const std::string& input) {
  for (std::size_t open = input.find('['); open != std::string::npos;
       open = input.find('[', open + 1)) {
    const std::size_t close = input.find(']', open + 1);
    if (close == std::string::npos) return;
    const std::string name = input.substr(open + 1, close - open - 1);
    int type = 0, position = 0;
    std::string prefix, suffix;
    const char* field = LookupNotesName(name.c_str(), type, prefix, suffix, position);
    if (field == nullptr) continue;
    const std::string* composition = FindNotesComposition(field);
    if (composition == nullptr || composition->find("[" + name + "]") == std::string::npos ||
        type > kNotesNumbers || position < 0)
      std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("notes", "", "notes.nam");
  if (!scratch.Fill(data, size)) return 0;
  ClearError();
  InitNotesNames();
  if (LoadNotesNames(scratch.directory.c_str())) {
    if (!NotesNamesLoaded()) std::abort();
    CheckReferences(std::string(reinterpret_cast<const char*>(data), size));
  } else if (NotesNamesLoaded() || !HasError() || FindNotesComposition("") != nullptr) {
    std::abort();
  }
  DoneNotesNames();
  return 0;
}
