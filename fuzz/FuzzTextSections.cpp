// Feeds arbitrary bytes to the reader of text sections (lines of the full-width at-sign and a
// field name, each followed by the field's text): bit 0 of the first byte picks the plain
// reader; the rest is the text. Every field read has a name of 1 to 79 bytes that ends on a
// character boundary, and the fields write out again in every text form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/Memory.h"
#include "docfile/LinkTextStream.h"
#include "docfile/TextStreamList.h"
#include "fuzz/FuzzStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  TextStreamList list(nullptr);
  const bool plain = (data[0] & 1) != 0;
  static_cast<void>(plain ? list.ReadPlainFields(stream) : list.ReadTaggedFields(stream));
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    const char* name = static_cast<LinkTextStream*>(o)->GetName();
    const std::size_t length = std::strlen(name);
    if (length == 0 || length > LinkTextStream::kMaxName ||
        Big5View(name).CutLength(length) != length)
      std::abort();
  }
  Memory out;
  if (!out.Open("c")) return 0;
  if (!list.WriteTextFields(out, true, false) || !list.WriteTaggedFields(out, true, true) ||
      !list.WriteBodyText(out) || !list.WritePlainFields(out, false) ||
      !list.WritePlainFields(out, true))
    std::abort();
  return 0;
}
