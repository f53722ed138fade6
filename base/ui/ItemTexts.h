// The item rules that the system's list and combo boxes share: where Add puts a text, finding
// an item by its exact text, and copying the item texts into a string list.
#pragma once

#include <cstdint>

#include "base/Error.h"
#include "base/StringList.h"
#include "base/StringUtil.h"

/// The first item equal to the text byte for byte; -1 for none or a null text.
template <class Box>
int FindExactItem(const Box& box, const char* text) {
  if (text == nullptr) return -1;
  for (int i = 0; i < box.GetCount(); ++i) {
    if (box.GetString(i) == text) return i;
  }
  return -1;
}

/// The first item that the text compares greater than; -1 (the end) when there is none.
template <class Box>
int IndexBeforeSmallerItem(const Box& box, const char* text) {
  for (int i = 0; i < box.GetCount(); ++i) {
    if (StrCompare(text, box.GetString(i).c_str()) > 0) return i;
  }
  return -1;
}

/// Adds the text by the box's add mode: at the front, before the first item the text compares
/// greater than (so a list filled so runs descending), or at the end. The item's index, or -1
/// when the control refuses it.
template <class Box>
[[nodiscard]] int AddItemByMode(Box& box, std::uint8_t mode, const char* text) {
  if (mode == Box::kFirst) return box.InsertString(text, 0);
  if (mode == Box::kBeforeSmaller) return box.InsertString(text, IndexBeforeSmallerItem(box, text));
  return box.AddString(text);
}

/// Empties the string list and appends every item text in order.
template <class Box>
StringList& CopyItemTexts(const Box& box, StringList& strings) {
  strings.DeleteAll();
  strings.SetAddMode(StringList::ADD_APPEND);
  for (int i = 0; i < box.GetCount(); ++i) {
    if (!strings.Add(box.GetString(i).c_str())) break;
  }
  return strings;
}

/// Add of the list and combo boxes: a null text adds nothing; a refused item posts error 1;
/// otherwise `lastAdded` becomes the item's index.
template <class Box>
void AddItem(Box& box, std::uint8_t mode, const char* text, std::int16_t& lastAdded) {
  if (text == nullptr) return;
  const int index = AddItemByMode(box, mode, text);
  if (index < 0) {
    PostError(ERR_NO_MEMORY);
  } else {
    lastAdded = static_cast<std::int16_t>(index);
  }
}

/// Empties the box, adds the texts and selects the first item equal to `text`.
template <class Box>
void FillItems(Box& box, StringList& texts, const char* text) {
  box.ClearList();
  box.AddAll(texts);
  const int index = FindExactItem(box, text);
  if (index >= 0) box.SetSelIndex(index);
}
