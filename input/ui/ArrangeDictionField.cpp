// The custom phrase order over the shared order dialog.
#include "input/ui/ArrangeDictionField.h"

#include "base/Error.h"
#include "base/StringExtras.h"
#include "base/StringList.h"
#include "base/ui/ArrangeListDialog.h"
#include "input/DictionField.h"
#include "input/DictionWord.h"

// Copies the phrase texts into a list, has the dialog reorder that list, then writes the texts
// back by position. The word objects themselves never move, which is why the counters keep their
// places.
bool ArrangeDictionField(platform::TWindow* parent, DictionField& field) {
  StringList texts;
  for (ListNode* node = field.GetHead(); node != nullptr; node = node->next)
    if (!texts.Add(OrEmpty(static_cast<DictionWord*>(node->object)->GetText()))) break;
  // A smaller count means an Add failed and ended the copying. Stopping here keeps a partial list
  // from being written back.
  if (texts.GetCount() != field.GetCount()) {
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    return false;
  }
  if (!ArrangeStringList(parent, texts, "自行排序詞庫資料")) return false;
  std::int32_t index = 0;
  for (ListNode* node = field.GetHead(); node != nullptr; node = node->next, ++index) {
    if (!static_cast<DictionWord*>(node->object)->SetText(texts.GetAt(index))) {
      WarningBox(ErrorMessage(ERR_NO_MEMORY));
      break;
    }
  }
  return true;
}
