// The settings the typing path of a page-content view reads, as one value: each view keeps
// them among its own settings under the same names.
#pragma once

struct TypingRules {
  bool peii = false;              ///< a marked block survives typing and deleting
  bool addWordUndo = false;       ///< one undo step per typed character
  bool delWordUndo = false;       ///< one undo step per deleted character
  bool autoAdjustBracket = true;  ///< brackets follow the text's direction
  bool autoFootnote = true;       ///< item numbers kept in order
  bool extendFootnote = false;    ///< item numbers include ordinary digits
  bool autoShrink = false;        ///< item numbers indent
};

/// The rules out of a view's settings, which name them alike.
template <class Settings>
TypingRules TypingRulesOf(const Settings& settings) {
  TypingRules rules;
  rules.peii = settings.peii;
  rules.addWordUndo = settings.addWordUndo;
  rules.delWordUndo = settings.delWordUndo;
  rules.autoAdjustBracket = settings.autoAdjustBracket;
  rules.autoFootnote = settings.autoFootnote;
  rules.extendFootnote = settings.extendFootnote;
  rules.autoShrink = settings.autoShrink;
  return rules;
}
