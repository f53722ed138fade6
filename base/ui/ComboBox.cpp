// The combo box's add modes and text selection.
#include "base/ui/ComboBox.h"

#include "base/ui/ItemTexts.h"

ComboBox::ComboBox(platform::TWindow* parent, int resourceId, unsigned textLimit)
    : platform::TComboBox(parent, resourceId, textLimit) {}

ComboBox::ComboBox(platform::TWindow* parent, int id, int x, int y, int w, int h, unsigned style,
                   unsigned textLimit)
    : platform::TComboBox(parent, id, x, y, w, h, style, textLimit) {}

ComboBox& ComboBox::SetAddMode(std::uint8_t mode) {
  if (mode == kMarkLastAdded) {
    if (lastAdded >= 0) SetSelIndex(lastAdded);
  } else if (mode < kMarkLastAdded) {
    addMode = mode;
  }
  return *this;
}

ComboBox& ComboBox::Add(const char* text) {
  AddItem(*this, addMode, text, lastAdded);
  return *this;
}

ComboBox& ComboBox::AddAll(StringList& texts) {
  for (std::int32_t i = 0; i < texts.GetCount(); ++i) Add(texts.GetAt(i));
  return *this;
}

void ComboBox::Fill(StringList& texts, const char* text) { FillItems(*this, texts, text); }

void ComboBox::SelectText(const char* text) {
  if (GetCount() == 0) return;
  const int index = FindString(text != nullptr ? text : "");
  SetSelIndex(index >= 0 ? index : 0);
}

void ComboBox::SelectExact(const char* text) {
  if (GetCount() == 0) return;
  const int index = FindExactItem(*this, text);
  SetSelIndex(index >= 0 ? index : 0);
}

StringList& ComboBox::GetAllStrings() { return CopyItemTexts(*this, strings); }

void ComboBox::ReplaceString(int index, const char* text) {
  if (index < 0 || index >= GetCount()) return;
  const bool selected = GetSelIndex() == index;
  if (InsertString(text != nullptr ? text : "", index) < 0) return;
  DeleteString(index + 1);
  if (selected) SetSelIndex(index);
}
