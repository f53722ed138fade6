// Footnote-number input on the palette's footnote page: digits typed in the editor build a
// number, a blank offers that number's footnote symbols as numbered candidates, and a digit
// picks one. Holds the input line and the candidates; the palette window shows the line and
// sends the picks.
#pragma once

#include <string>
#include <vector>

class FootnoteInput {
 public:
  /// What a key did.
  struct Outcome {
    bool consumed = false;   ///< the editor drops the key
    bool changed = false;    ///< the palette shows Line() again, or its page when it is empty
    std::string pick;        ///< text to send as the pick; empty when none
    bool scrollKey = false;  ///< the key also goes to the window's scrolling
  };

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  void SetConvention(int convention) { convention_ = convention; }

  /// Line 0 while input is on: the typed digits or the candidate list.
  const std::string& Line() const { return line_; }
  bool CandidatesShown() const { return candidatesShown_; }

  /// Forgets the typed digits and the candidates, as filling the page again does.
  void Clear();

  /// Offers an editor key: `ch` the character (0 for none), `keyCode` the system key code.
  /// `pageKind` is the palette's page; input works on the footnote page only, while the
  /// toggle (Ctrl+F10) works on every page.
  Outcome Key(int pageKind, int ch, int keyCode);

 private:
  Outcome PickCandidate(int ch);
  Outcome AddDigit(int ch);
  Outcome ShowCandidates();

  bool enabled_ = false;
  int convention_ = 0;
  std::string line_;
  std::vector<std::string> candidates_;
  bool candidatesShown_ = false;
};
