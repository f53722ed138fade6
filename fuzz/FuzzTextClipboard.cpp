// Feeds arbitrary bytes to the reader of the private clipboard block of texts. The first
// byte picks the text version written over the block's first two bytes (256 + its value
// mod 9, so newer blocks come too); bit 0x40 cuts the word count to its low four bits and bit
// 0x80 puts the stored checksum right, so that random words reach the text too. A refused block
// leaves the text as it was; a pasted one holds only font indexes of the program's tables and
// writes back as the same codes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzStream.h"
#include "render/FontTables.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/TextReadContext.h"

namespace {

std::vector<int> CodesOf(BaseTextStream& text) {
  std::vector<int> codes;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) codes.push_back(text.GetWord(i)->GetCode());
  return codes;
}

/// Makes the block easier to read through: a small word count, its own checksum after the
/// word list (when the list can be read at all).
void Shape(Memory& stream, bool smallCount, bool rightChecksum) {
  TextReadContext context;
  context.textVersion = stream.ReadShort();
  const std::int32_t countAt = context.textVersion >= 261 ? 8 : 2;
  if (stream.GetSize() < countAt + 4 || stream.Seek(countAt, 0) != countAt) return;
  if (smallCount) {
    const std::int32_t count = stream.ReadLong() & 0x0F;
    if (stream.Seek(countAt, 0) != countAt || !stream.WriteLong(count)) return;
    static_cast<void>(stream.Seek(countAt, 0));
  }
  BaseTextStream scratch;
  std::int32_t checksum = 0;
  if (rightChecksum && scratch.ReadWords(stream, checksum, context, 0))
    static_cast<void>(stream.WriteLong(checksum));
  ClearError();
}

bool FontsInTables(BaseTextStream& text) {
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const BaseWord* word = text.GetWord(i);
    const int font = word->GetFont();
    const int safe = word->GetCode() < 256 ? ClampFontIndex(font) : ClampChineseFontIndex(font);
    if (font != safe) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  const int version = TextReadContext::kOldestTextVersion + (data[0] & 0x7F) % 9;
  const std::string signature{static_cast<char>(version & 0xFF), static_cast<char>(version >> 8)};
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1, signature)) return 0;
  Shape(stream, (data[0] & 0x40) != 0, (data[0] & 0x80) != 0);
  if (!stream.Open(nullptr)) return 0;  // rewound, and usable again after a failed read

  BaseTextStream text;
  if (!text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor)) return 0;
  if (!text.ReadClipboardBlock(stream, 1)) {
    if (CodesOf(text) != std::vector<int>{'a', 'b'}) std::abort();  // refused: unchanged
    return 0;
  }
  if (!FontsInTables(text)) std::abort();

  Memory copy;
  if (!copy.Open("c") || !text.WriteClipboardBlock(copy, 0, text.GetCount() - 1) ||
      !copy.Open(nullptr))
    return 0;
  BaseTextStream again;
  if (!again.ReadClipboardBlock(copy, 0) || CodesOf(again) != CodesOf(text)) std::abort();
  return 0;
}
