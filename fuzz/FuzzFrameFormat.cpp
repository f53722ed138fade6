// Feeds arbitrary bytes to the frame text's format record reader: the first byte picks the
// text version (256 + its low 3 bits); the rest is the record. A record read writes back as
// one that reads back the same, with every setting inside its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/FrameText.h"
#include "text/TextReadContext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  TextReadContext context;
  context.textVersion = TextReadContext::kOldestTextVersion + (data[0] & 7);
  FrameText text;
  std::int32_t checksum = 0;
  if (!text.ReadFormat(stream, checksum, context)) return 0;
  if (text.GetDirection() > FrameText::kFreePlacement ||
      text.GetPlacement() > FrameText::kPlaceSpread ||
      text.GetEnglishBreak() > FrameText::kBreakSyllables || text.GetMultiLineLimit() < 10 ||
      text.GetMultiLineLimit() > 100 || text.GetAdditional().GetCount() != 0)
    std::abort();

  Memory copy;
  std::int32_t written = 0;
  if (!copy.Open("c") || !text.WriteFormat(copy, written) || !copy.Open(nullptr)) return 0;
  FrameText again;
  std::int32_t reread = 0;
  if (!again.ReadFormat(copy, reread, TextReadContext()) || reread != written) std::abort();
  Memory second;
  std::int32_t rewritten = 0;
  if (!second.Open("c") || !again.WriteFormat(second, rewritten)) return 0;
  if (second.GetSize() != copy.GetSize() || rewritten != written) std::abort();
  return 0;
}
