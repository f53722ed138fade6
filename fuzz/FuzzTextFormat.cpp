// Feeds arbitrary bytes to the format record reader of text streams: the first byte picks the
// text version (256 + its low 3 bits) and whether font maps are given (0x40); the rest is the
// record. A record read writes back as one that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/BaseTextStream.h"
#include "text/TextReadContext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  static const std::uint32_t chineseMap[] = {3, 0x10001};
  static const std::uint32_t englishMap[] = {0xFFFF};
  TextReadContext context;
  context.textVersion = TextReadContext::kOldestTextVersion + (data[0] & 7);
  if (data[0] & 0x40) {
    context.chineseFontCount = 2;
    context.chineseFontMap = chineseMap;
    context.englishFontCount = 1;
    context.englishFontMap = englishMap;
  }
  BaseTextStream text;
  std::int32_t checksum = 0;
  if (!text.ReadFormat(stream, checksum, context)) return 0;

  Memory copy;
  std::int32_t written = 0;
  if (!copy.Open("c") || !text.WriteFormat(copy, written) || !copy.Open(nullptr)) return 0;
  BaseTextStream again;
  std::int32_t reread = 0;
  if (!again.ReadFormat(copy, reread, TextReadContext()) || reread != written) std::abort();
  Memory second;
  std::int32_t rewritten = 0;
  if (!second.Open("c") || !again.WriteFormat(second, rewritten)) return 0;
  if (second.GetSize() != copy.GetSize() || rewritten != written) std::abort();
  return 0;
}
