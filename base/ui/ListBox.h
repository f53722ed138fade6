// The list box of the system's dialogs: items added at the end, at the front or before the
// first smaller text, filled from a string list, and selected by their text.
#pragma once

#include <cstdint>

#include "base/StringList.h"
#include "platform/ui/TListBox.h"

class ListBox : public platform::TListBox {
 public:
  /// How Add places an item; SetAddMode with kMarkLastAdded marks the last item added.
  enum : std::uint8_t { kAppend = 0, kFirst = 1, kBeforeSmaller = 2, kMarkLastAdded = 3 };

  ListBox(platform::TWindow* parent, int resourceId);
  /// A list made in code at (x, y), `w` by `h` pixels.
  ListBox(platform::TWindow* parent, int id, int x, int y, int w, int h);

  /// Stores modes 0 to 2; kMarkLastAdded puts the caret (the focus rectangle of a
  /// multiple-selection list) on the last item added instead.
  ListBox& SetAddMode(std::uint8_t mode);
  /// Adds by the mode (a null text adds nothing). Before-smaller inserts before the first
  /// item that the text compares greater than, so that a list filled so runs descending.
  /// Error 1 when the control refuses the item.
  ListBox& Add(const char* text);
  ListBox& AddAll(StringList& strings);
  /// Empties the list, adds the texts and selects the first item equal to `text` (byte for
  /// byte); a null text or one without its item selects nothing.
  void Fill(StringList& strings, const char* text);
  /// Selects the first item that begins with the text (ASCII letters in either case); keeps
  /// the selection when there is none.
  void SelectText(const char* text);
  /// The item texts, copied into the list box's own string list.
  StringList& GetAllStrings();
  /// Puts the text in place of the item at `index`, which keeps its selection and takes the
  /// caret. Nothing for an index that is no item.
  void ReplaceString(int index, const char* text);
  /// Selects or deselects every item of a multiple-selection list.
  void SelectAll();
  void UnselectAll();

 private:

  std::uint8_t addMode = kAppend;
  std::int16_t lastAdded = -1;
  StringList strings;
};
