// The combo box of the system's dialogs: items added at the end, at the front or before the
// first smaller text, filled from a string list, and selected by their text.
#pragma once

#include <cstdint>

#include "base/StringList.h"
#include "platform/ui/TComboBox.h"

class ComboBox : public platform::TComboBox {
 public:
  /// How Add places an item; SetAddMode with kMarkLastAdded selects the last item added.
  enum : std::uint8_t { kAppend = 0, kFirst = 1, kBeforeSmaller = 2, kMarkLastAdded = 3 };

  /// `textLimit`: the size of the caller's buffer for the edit field (0: no limit).
  ComboBox(platform::TWindow* parent, int resourceId, unsigned textLimit);
  /// A combo box made in code; `style` CBS_DROPDOWN (editable) or CBS_DROPDOWNLIST.
  ComboBox(platform::TWindow* parent, int id, int x, int y, int w, int h, unsigned style,
           unsigned textLimit);

  /// Stores modes 0 to 2; kMarkLastAdded selects the last item added instead.
  ComboBox& SetAddMode(std::uint8_t mode);
  /// Adds by the mode (a null text adds nothing). Before-smaller inserts before the first
  /// item that the text compares greater than, so that a box filled so runs descending.
  /// Error 1 when the control refuses the item.
  ComboBox& Add(const char* text);
  ComboBox& AddAll(StringList& strings);
  /// Empties the box, adds the texts and selects the first item equal to `text` (byte for
  /// byte); nothing is selected when none is.
  void Fill(StringList& strings, const char* text);
  /// Selects the first item that begins with the text (ASCII letters in either case), else
  /// the first item. Nothing on an empty box.
  void SelectText(const char* text);
  /// Selects the first item equal to the text (byte for byte), else the first item.
  /// Nothing on an empty box.
  void SelectExact(const char* text);
  /// The item texts, copied into the combo box's own string list.
  StringList& GetAllStrings();
  /// Puts the text in place of the item at `index`; a selected item stays selected.
  /// Nothing for an index that is no item.
  void ReplaceString(int index, const char* text);

 private:

  std::uint8_t addMode = kAppend;
  std::int16_t lastAdded = -1;
  StringList strings;
};
