// Feeds arbitrary bytes to the frame text's format record reader: the first byte picks the
// text version (256 + its low 3 bits); the rest is the record. A record read writes back as
// one that reads back the same, with every setting inside its range; with those settings a
// sample text lays out and answers the caret inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzFrameLayout.h"
#include "fuzz/FuzzStream.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/TextReadContext.h"

namespace {

// Chinese with punctuation at the line edges, English words to break, digits, a tab, a
// paragraph end and a frame break.
constexpr const char* kSample =
    "「公文」，應於收文後三日內（含假日）辦理。\t說明：Hyphenation of extraordinarily "
    "long words 12345 ％。\r\n第二段：依據……辦理！\x03後段";

}  // namespace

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

  // Any settings lay a text of every kind of line-breaking case out inside it.
  if (!text.InsertText(kSample, 0, false, text.GetDirection(), 0, 0, BaseWord::kNoShadeColor))
    return 0;
  fuzzlayout::ExerciseLayout(text);
  return 0;
}
