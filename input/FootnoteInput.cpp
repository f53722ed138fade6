// The footnote-number input: a small state machine over the typed line and its candidates.
#include "input/FootnoteInput.h"

#include <cstdint>
#include <cstdlib>

#include "base/KeyCode.h"
#include "input/FootnoteCode.h"
#include "input/SymbolPalettePage.h"

namespace {

constexpr KeyCode kToggleKey = kCtrlKey | kVirtualKey | 0x79;  // Ctrl+F10
constexpr int kEscape = 27;
constexpr int kBackspace = 8;
constexpr std::size_t kDigitsSentAsThemselves = 4;

// The symbols that `convention` places for number n, variant 0 then 1, style 0 to 4.
std::vector<std::string> SymbolsOf(int convention, int n) {
  std::vector<std::string> symbols;
  if (n < 1 || n > 100) return symbols;
  for (std::uint32_t family = 0; family < 10; ++family) {
    std::uint32_t code = 0x1000 | (family / 5) << 11 | (family % 5) << 8 | n;
    if (!NumberToFootnoteCode(convention, code)) continue;
    symbols.push_back({static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)});
  }
  return symbols;
}

// A key the input took: the palette shows the line again.
FootnoteInput::Outcome Consumed() {
  FootnoteInput::Outcome outcome;
  outcome.consumed = true;
  outcome.changed = true;
  return outcome;
}

}  // namespace

void FootnoteInput::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Clear();
}

void FootnoteInput::Clear() {
  line_.clear();
  candidates_.clear();
  candidatesShown_ = false;
}

FootnoteInput::Outcome FootnoteInput::Key(int pageKind, int ch, int keyCode) {
  if (keyCode == kToggleKey) {
    SetEnabled(!enabled_);
    return Consumed();
  }
  if (!enabled_ || pageKind != kFootnotePage) return {};
  if (keyCode == kEscape && !line_.empty()) {
    Clear();
    return Consumed();
  }
  if (keyCode == kBackspace && !line_.empty() && !candidatesShown_) {
    line_.pop_back();
    return Consumed();
  }
  if (ch >= '0' && ch <= '9') return candidatesShown_ ? PickCandidate(ch) : AddDigit(ch);
  if (ch == ' ' && !line_.empty() && !candidatesShown_) return ShowCandidates();
  if (candidatesShown_ && ch >= 0x20) {
    Outcome outcome = PickCandidate('0');
    outcome.consumed = false;  // the editor goes on to insert the character
    return outcome;
  }
  return {};
}

FootnoteInput::Outcome FootnoteInput::PickCandidate(int ch) {
  const auto index = static_cast<std::size_t>(ch - '0');
  const bool exists = index < candidates_.size();
  Outcome outcome = Consumed();
  outcome.scrollKey = !exists;
  if (!candidates_.empty()) outcome.pick = candidates_[exists ? index : 0];
  Clear();
  return outcome;
}

FootnoteInput::Outcome FootnoteInput::AddDigit(int ch) {
  line_ += static_cast<char>(ch);
  Outcome outcome = Consumed();
  if (line_.size() >= kDigitsSentAsThemselves) {
    outcome.pick = line_;
    Clear();
  }
  return outcome;
}

FootnoteInput::Outcome FootnoteInput::ShowCandidates() {
  candidates_ = SymbolsOf(convention_, std::atoi(line_.c_str()));
  Outcome outcome = Consumed();
  line_.clear();
  if (candidates_.size() == 1) {
    outcome.pick = candidates_.front();
    Clear();
    return outcome;
  }
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    line_ += static_cast<char>('0' + i);
    line_ += '.';
    line_ += candidates_[i];
  }
  candidatesShown_ = !candidates_.empty();
  return outcome;
}
