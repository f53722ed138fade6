// Feeds arbitrary bytes to the reader of the named frame styles (frmdef.tpl). A list read
// writes back as a file that reads back to the same names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ClearError();
  Memory stream;
  if (!FillStream(stream, data, size)) return 0;
  DefaultFrameStyleList list;
  if (!list.Read(stream)) return 0;
  Memory copy;
  if (!copy.Open("c") || !list.Write(copy) || !copy.Open(nullptr)) return 0;
  DefaultFrameStyleList again;
  if (!again.Read(copy) || again.GetCount() != list.GetCount()) std::abort();
  for (Object *a = list.First(), *b = again.First(); a != nullptr;
       a = list.Next(a), b = again.Next(b)) {
    if (std::strcmp(static_cast<DefaultFrameStyle*>(a)->GetName(),
                    static_cast<DefaultFrameStyle*>(b)->GetName()) != 0)
      std::abort();
  }
  return 0;
}
