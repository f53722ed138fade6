/*
 * Gathers the present texts of the punctuation keys, has them edited in the key definitions dialog
 * and stores them back, with the list index tying each text to its key.
 */
#include "editor/ui/EditPunctuationKeys.h"

#include "base/Error.h"
#include "base/StringList.h"
#include "editor/PunctuationKeys.h"
#include "input/ui/DefineKeyEditor.h"

bool EditPunctuationKeys(platform::TWindow* parent) {
  StringList texts;
  for (KeyCode key : kPunctuationKeys) {
    char text[256];
    GetPunctuationKey(key, text, sizeof text);
    if (!texts.Add(text)) break;
  }
  // A smaller count means that an Add failed.
  if (texts.GetCount() != kPunctuationKeyCount) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  if (!RunDefineKeyEditor(parent, kPunctuationKeys, texts)) return false;
  ClearError();
  for (std::int32_t i = 0; i < kPunctuationKeyCount; ++i) {
    if (!SetPunctuationKey(kPunctuationKeys[static_cast<std::size_t>(i)], texts.GetAt(i))) break;
  }
  ShowError();
  return true;
}
