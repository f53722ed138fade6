#include "editor/ui/EditPunctuationKeys.h"

#include "base/Error.h"
#include "base/StringList.h"
#include "editor/PunctuationKeys.h"

bool EditPunctuationKeys(platform::TWindow* /*parent*/) {
  StringList texts;
  for (KeyCode key : kPunctuationKeys) {
    char text[256];
    GetPunctuationKey(key, text, sizeof text);
    if (!texts.Add(text)) break;
  }
  if (texts.GetCount() != kPunctuationKeyCount) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  return false;  // no key-definition dialog yet: Cancel
}
