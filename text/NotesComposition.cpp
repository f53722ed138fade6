// Splitting a composition string of the Notes field map into literals and references.
#include "text/NotesComposition.h"

#include <algorithm>

#include "base/Big5View.h"

// Each accepted name opens a new literal slot, so the literals stay one ahead of the names even
// after a fault: "To [A], [B]" gives the literals "To ", ", " and "" with the names A and B, while
// "x[A" gives the literal "x" and no name.
NotesComposition NotesComposition::Parse(std::string_view text) {
  NotesComposition composition;
  const Big5View view(text);
  std::size_t at = 0;
  while (at < view.Size()) {
    const std::size_t open = view.FindFirstOf("[", at);
    composition.literals.back() +=
        text.substr(at, open == Big5View::npos ? text.size() - at : open - at);
    if (open == Big5View::npos) break;
    const std::size_t close = view.FindFirstOf("]", open + 1);
    if (close == Big5View::npos) {
      composition.fault = Fault::kNoClosingBracket;
      break;
    }
    const std::string_view name = text.substr(open + 1, close - open - 1);
    if (name.empty()) {
      composition.fault = Fault::kEmptyName;
      break;
    }
    // The mask tests the top bit alike whether char is signed or unsigned.
    if (std::any_of(name.begin(), name.end(), [](char c) { return (c & 0x80) != 0; })) {
      composition.fault = Fault::kChineseName;
      composition.faultName = name;
      break;
    }
    composition.names.emplace_back(name);
    composition.literals.emplace_back();
    at = close + 1;
  }
  return composition;
}
