// The item rules that the system's list and combo boxes share: where Add puts a text, finding
// an item by its exact text, and copying the item texts into a string list.
#pragma once

#include <cstdint>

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
int AddItemByMode(Box& box, std::uint8_t mode, const char* text) {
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
