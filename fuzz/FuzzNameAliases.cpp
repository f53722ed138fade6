// Feeds arbitrary bytes to the reader of the name pairs (frmalias.tpl). The pairs read write
// back as a file of the same size that reads back to the same pairs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/NameAlias.h"
#include "text/NameAliasList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearError();
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  NameAliasList list;
  if (!list.Read(stream)) return 0;
  Memory copy;
  if (!copy.Open("c") || !list.Write(copy) || !copy.Open(nullptr)) return 0;
  if (copy.GetSize() != 6 + list.GetCount() * NameAlias::kRecordSize) std::abort();
  NameAliasList again;
  if (!again.Read(copy) || again.GetCount() != list.GetCount()) std::abort();
  for (Object *a = list.First(), *b = again.First(); a != nullptr;
       a = list.Next(a), b = again.Next(b)) {
    const auto* x = static_cast<NameAlias*>(a);
    const auto* y = static_cast<NameAlias*>(b);
    if (std::strcmp(x->GetName(), y->GetName()) != 0 ||
        std::strcmp(x->GetAlias(), y->GetAlias()) != 0)
      std::abort();
  }
  return 0;
}
