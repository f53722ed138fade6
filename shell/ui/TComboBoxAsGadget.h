// A combo box of a tool bar (the font and size boxes). A choice from its list or typing in
// its field is passed on as its id's command; ComboTextTyped tells the command's handler
// which of the two it was. With an item height it draws its own items: the text in the
// default Chinese and English fonts, white on blue when selected.
#pragma once

#include <cstdint>
#include <string>

#include "base/ui/ComboBox.h"
#include "platform/ui/OwnerDraw.h"

/// 1 when the last notification of a tool bar's combo box was typing in its field, 0 when it
/// was a choice from its list: after a choice the focus goes back to the document.
inline std::uint8_t ComboTextTyped = 0;

class TComboBoxAsGadget : public ComboBox {
 public:
  /// `style` CBS_DROPDOWN (editable) or CBS_DROPDOWNLIST; `itemHeight` 0 leaves the items to
  /// the control's own drawing.
  TComboBoxAsGadget(platform::TWindow* bar, int id, int width, int listHeight, unsigned style,
                    int itemHeight, int textWidth);

  void SetupWindow() override;

  /// A choice from the list: the chosen item's text becomes the box's text.
  void Chose();
  /// Typing in the field.
  void Typed();
  /// Shows a text as the program sets it: the item of that text is chosen when there is one,
  /// and an editable box's field holds the text whatever it is.
  void ShowText(const char* big5Text);

 private:
  void DrawItem(platform::DrawDevice& dc, const platform::OwnerDrawItem& item) const;

  std::int32_t itemHeight_;
  std::int32_t textWidth_;
};
