// Feeds arbitrary bytes to the word-list reader of text streams: the first byte picks the
// text version (256 + its low 3 bits), whether font maps are given (0x40) and the paste flag
// (0x80); the rest is the list. What is read must write back and read back as the same codes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/TextReadContext.h"

namespace {

std::vector<int> CodesOf(BaseTextStream& text) {
  std::vector<int> codes;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) codes.push_back(text.GetWord(i)->GetCode());
  return codes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  static const std::uint32_t chineseMap[] = {3, 0x10001, 70000};
  static const std::uint32_t englishMap[] = {0xFFFF, 2};
  TextReadContext context;
  context.textVersion = TextReadContext::kOldestTextVersion + (data[0] & 7);
  context.paste = (data[0] & 0x80) != 0;
  if (data[0] & 0x40) {
    context.chineseFontCount = 3;
    context.chineseFontMap = chineseMap;
    context.englishFontCount = 2;
    context.englishFontMap = englishMap;
  }
  BaseTextStream text;
  if (!text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor)) return 0;
  std::int32_t checksum = 0;
  const bool read = text.ReadWords(stream, checksum, context, 1);
  if (!read && text.GetCount() != 2) std::abort();  // a failed read leaves the text as it was

  Memory copy;
  std::int32_t written = 0;
  if (!copy.Open("c") || !text.WriteWords(copy, written, 0, text.GetCount() - 1) ||
      !copy.Open(nullptr))
    return 0;
  BaseTextStream again;
  std::int32_t reread = 0;
  if (!again.ReadWords(copy, reread, TextReadContext(), 0) || reread != written ||
      CodesOf(again) != CodesOf(text))
    std::abort();
  return 0;
}
