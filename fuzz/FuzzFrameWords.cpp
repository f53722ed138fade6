// Feeds arbitrary bytes to the word-list reader of frame texts: the first byte picks the text
// version (256 + its low 3 bits) and the paste flag (0x80); the rest is the list. A failed read
// leaves the text as it was; what is read writes back and reads back as the same words, and
// lays out and answers the caret inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/Memory.h"
#include "fuzz/FuzzFrameLayout.h"
#include "fuzz/FuzzStream.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/TextReadContext.h"

namespace {

bool SameWords(FrameText& a, FrameText& b) {
  if (a.GetCount() != b.GetCount()) return false;
  for (std::int32_t i = 0; i < a.GetCount(); ++i) {
    const auto* x = dynamic_cast<FrameTextWord*>(a.GetWord(i));
    const auto* y = dynamic_cast<FrameTextWord*>(b.GetWord(i));
    if (x == nullptr || y == nullptr || x->GetCode() != y->GetCode() ||
        x->GetMarks() != y->GetMarks() || x->GetLineAlign() != y->GetLineAlign() ||
        x->GetSmallAlign() != y->GetSmallAlign() || x->GetLineOffset() != y->GetLineOffset() ||
        x->GetFirstIndent() != y->GetFirstIndent() || x->GetEndIndent() != y->GetEndIndent())
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  TextReadContext context;
  context.textVersion = TextReadContext::kOldestTextVersion + (data[0] & 7);
  context.paste = (data[0] & 0x80) != 0;
  FrameText text;
  if (!text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor)) return 0;
  std::int32_t checksum = 0;
  const bool read = text.ReadWords(stream, checksum, context, 1);
  if (!read && text.GetCount() != 2) std::abort();  // a failed read leaves the text as it was
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const auto* word = dynamic_cast<FrameTextWord*>(text.GetWord(i));
    if (word == nullptr || word->GetLineAlign() > FrameTextWord::kLastLineAlign ||
        word->GetSmallAlign() > FrameTextWord::kLastSmallAlign)
      std::abort();
  }

  Memory copy;
  std::int32_t written = 0;
  if (!copy.Open("c") || !text.WriteWords(copy, written, 0, text.GetCount() - 1) ||
      !copy.Open(nullptr))
    return 0;
  FrameText again;
  std::int32_t reread = 0;
  if (!again.ReadWords(copy, reread, TextReadContext(), 0) || reread != written ||
      !SameWords(again, text))
    std::abort();
  fuzzlayout::ExerciseLayout(text);
  return 0;
}
