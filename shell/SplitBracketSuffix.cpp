// Splitting a recipient text at its bracket.
#include "shell/SplitBracketSuffix.h"

#include "base/Big5View.h"
#include "text/BracketPairs.h"

namespace {
constexpr std::size_t kBracketBytes = 79;
}  // namespace

void SplitBracketSuffix(std::string& text, std::string& bracket) {
  bracket.clear();
  const Big5View view(text);
  for (auto it = view.begin(); it != view.end(); ++it) {
    if (!GetClosingBracket((*it).code, nullptr)) continue;
    // The offset falls on a character start, so neither half of the text splits a character. The
    // bracket part is copied out before the resize drops it.
    const std::size_t at = it.Offset();
    bracket = Big5Cut(text.c_str() + at, kBracketBytes);
    text.resize(at);
    return;
  }
}
