// The list box's add modes and text selection.
#include "base/ui/ListBox.h"

#include "base/ui/ItemTexts.h"

ListBox::ListBox(platform::TWindow* parent, int resourceId)
    : platform::TListBox(parent, resourceId) {}

ListBox::ListBox(platform::TWindow* parent, int id, int x, int y, int w, int h)
    : platform::TListBox(parent, id, x, y, w, h) {}

ListBox& ListBox::SetAddMode(std::uint8_t mode) {
  if (mode == kMarkLastAdded) {
    SetCaretIndex(lastAdded);
  } else if (mode < kMarkLastAdded) {
    addMode = mode;
  }
  return *this;
}

ListBox& ListBox::Add(const char* text) {
  AddItem(*this, addMode, text, lastAdded);
  return *this;
}

ListBox& ListBox::AddAll(StringList& texts) {
  for (std::int32_t i = 0; i < texts.GetCount(); ++i) Add(texts.GetAt(i));
  return *this;
}

void ListBox::Fill(StringList& texts, const char* text) { FillItems(*this, texts, text); }

void ListBox::SelectText(const char* text) {
  if (GetCount() == 0) return;
  const int index = FindString(text != nullptr ? text : "");
  if (index >= 0) SetSelIndex(index);
}

StringList& ListBox::GetAllStrings() { return CopyItemTexts(*this, strings); }

void ListBox::ReplaceString(int index, const char* text) {
  if (index < 0 || index >= GetCount()) return;
  const bool selected = GetSel(index);
  if (InsertString(text != nullptr ? text : "", index) < 0) return;
  DeleteString(index + 1);
  if (selected) SetSel(index, true);
  SetCaretIndex(index);
}

void ListBox::SelectAll() { SetSel(-1, true); }

void ListBox::UnselectAll() { SetSel(-1, false); }
