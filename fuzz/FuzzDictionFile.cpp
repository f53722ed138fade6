// The dictionary file reader over arbitrary bytes: no stored count or length may make it read
// or allocate past what the file holds. A file that reads is written and read again and must
// come back the same. The first byte chooses: odd puts the magic and the kind before the
// rest, so that random bytes reach the counts and the phrases; even takes the rest as it is.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/ListNode.h"
#include "fuzz/FuzzScratch.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"

namespace {

bool SameWords(DictionField& a, DictionField& b) {
  if (a.GetCount() != b.GetCount() || std::strcmp(a.GetName(), b.GetName()) != 0) return false;
  for (std::int32_t i = 0; i < a.GetCount(); ++i) {
    DictionWord* x = a.WordAt(i);
    DictionWord* y = b.WordAt(i);
    if (x->GetCount() != y->GetCount() || std::strcmp(x->GetText(), y->GetText()) != 0)
      return false;
  }
  return true;
}

bool SameFiles(DictionFile& a, DictionFile& b) {
  if (a.GetCount() != b.GetCount() || std::strcmp(a.GetTitle(), b.GetTitle()) != 0) return false;
  for (std::int32_t i = 0; i < a.GetCount(); ++i)
    if (!SameWords(*a.FieldAt(i), *b.FieldAt(i))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const FuzzScratch scratch("diction", ".dic");
  static const FuzzScratch copy("dictcopy", ".dic");
  if (size < 1) return 0;
  std::string bytes = (data[0] & 1) != 0 ? std::string("ZAVON\0DIC\0", 10) : std::string();
  bytes.append(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (!scratch.Fill(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())) return 0;
  DictionFile file;
  if (!file.Read(scratch.path.c_str())) return 0;
  DictionFile again;
  if (!file.Save(copy.path.c_str()) || !again.Read(copy.path.c_str()) || !SameFiles(file, again))
    std::abort();
  file.SortAll(static_cast<int>(size % 4));
  if (file.GetCount() > 0) file.FieldAt(0)->HalveCounters();
  return 0;
}
