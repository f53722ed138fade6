// Feeds arbitrary bytes to the readers of a text along a path: the first byte picks the text
// version (256 + its low 3 bits); the rest is the word list and the settings. A failed read
// leaves no word; what is read writes back and reads back the same, lays out along an arc and
// a line, and answers the cursor keys, the caret and the hit test inside the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "base/Error.h"
#include "base/KeyCode.h"
#include "base/Memory.h"
#include "content/ConnectGraph.h"
#include "content/GraphCircleCurve.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "fuzz/FuzzStream.h"
#include "text/TextReadContext.h"

namespace {

bool SameText(LineText& a, LineText& b) {
  if (a.GetCount() != b.GetCount() || a.GetDirection() != b.GetDirection() ||
      a.GetCharSpacing() != b.GetCharSpacing() || a.GetLeadCount() != b.GetLeadCount() ||
      a.GetTailCount() != b.GetTailCount() || a.GetRotationMode() != b.GetRotationMode())
    return false;
  for (std::int32_t i = 0; i < a.GetCount(); ++i) {
    const auto* x = dynamic_cast<LineTextWord*>(a.GetWord(i));
    const auto* y = dynamic_cast<LineTextWord*>(b.GetWord(i));
    if (x == nullptr || y == nullptr || x->GetCode() != y->GetCode() ||
        x->GetSize() != y->GetSize() || x->GetSmallAlign() != y->GetSmallAlign())
      return false;
  }
  return true;
}

void AddPiece(GroupGraph& figure, BaseGraph* piece) {
  auto* chain = new ConnectGraph(&figure);
  static_cast<void>(chain->AppendPiece(piece, nullptr));
  static_cast<void>(figure.AddChain(chain, nullptr));
}

/// Lays the text out along the figure and walks the caret through it.
void Exercise(GroupGraph& figure, LineText& text) {
  text.SetGraph(&figure);
  const std::int32_t count = text.GetCount();
  if (text.LayoutAlongPath(nullptr) != count) std::abort();
  std::int32_t index = 0;
  const int keys[] = {kVirtualKey | 0x27, kCtrlKey | kVirtualKey | 0x27, kVirtualKey | 0x25,
                      kVirtualKey | 0x23, kCtrlKey | kVirtualKey | 0x25, kVirtualKey | 0x24};
  for (const int key : keys) {
    index = text.MoveCursor(key, index);
    if (index < 0 || index > count) std::abort();
    int x = 0, y = 0, w = 0, h = 0;
    text.GetCaretPosition(index, 12, x, y, w, h);
  }
  for (const int x : {0, 200, 400}) {
    int distance = 0;
    const std::int32_t hit = text.HitTest(x, x / 2, 0, count - 1, nullptr, &distance);
    if (hit < 0 || hit > count) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  ClearError();
  Memory stream;
  if (!FillStream(stream, data + 1, size - 1)) return 0;
  TextReadContext context;
  context.textVersion = TextReadContext::kOldestTextVersion + (data[0] & 7);
  GroupGraph arc;
  AddPiece(arc, new GraphCircleCurve(200, 200, 150, 180, 360, nullptr, 1, 0, 0));
  LineText text(&arc);
  std::int32_t checksum = 0;
  if (!text.ReadWords(stream, checksum, context, 0)) {
    if (text.GetCount() != 0) std::abort();  // a failed read leaves no word
    return 0;
  }
  if (!text.ReadFormat(stream, checksum, context)) return 0;
  for (std::int32_t i = 0; i < text.GetCount(); ++i) {
    const auto* word = dynamic_cast<LineTextWord*>(text.GetWord(i));
    if (word == nullptr || word->GetSmallAlign() > LineTextWord::kBottom) std::abort();
  }

  Memory copy;
  std::int32_t written = 0;
  if (!copy.Open("c") || !text.WriteWords(copy, written, 0, text.GetCount() - 1) ||
      !text.WriteFormat(copy, written) || !copy.Open(nullptr))
    return 0;
  LineText again(&arc);
  std::int32_t reread = 0;
  if (!again.ReadWords(copy, reread, TextReadContext(), 0) ||
      !again.ReadFormat(copy, reread, TextReadContext()) || reread != written ||
      !SameText(again, text))
    std::abort();
  Exercise(arc, text);
  GroupGraph line;
  AddPiece(line, new GraphLine(10, 300, 390, 20, nullptr, 1, 0, 0));
  Exercise(line, text);
  return 0;
}
