// A dialog resource: the dialog's id, caption and font, and its controls with their ids,
// kinds, labels, options and places in a grid of rows and columns. Read from our own text
// form (UTF-8; labels become Big5):
//
//   # the prompt beside a rectangle
//   dialog 111 "Caption"
//   font 9 "Face"                       optional: points and a Windows face name
//   row                                 starts a row; its controls take columns left to right
//   static 502 "" span 3 width 160 lines 3
//   row
//   static -1 "&Name:"                  id -1: a text no call needs
//   edit 503 width 60
//   updown 504                          sits at the right of the control before it
//   group 510 "Direction" span 2        a frame whose own rows follow, up to "end"
//   row
//   radio 511 "Portrait"
//   radio 512 "Landscape"
//   end
//   buttons                             the button row at the bottom, aligned right
//   button 1 "OK" default
//   button 2 "Cancel"
//
// Kinds: static, edit, button, check, radio, group, list, combo, updown, drawn (a control
// the system paints itself). Options: span <columns>, width <dialog units>, lines <text
// lines>, default, disabled, password, readonly, multiselect, extendedselect, editable (a
// combo box with an edit field), right and center (a static's alignment). A dialog unit is
// a quarter of the dialog font's average character width, as on Windows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/ControlResource.h"

namespace platform {

struct DialogResource {
  int id = 0;
  std::string caption;  ///< Big5
  int fontPoints = 9;
  std::string fontFace;                   ///< Big5; empty: the desktop's font
  std::vector<ControlResource> controls;  ///< in tab order

  /// Reads the text form. False with `error` ("line N: ...") on a mistake: an unknown word,
  /// a bad number, an unclosed quote or group, a label with a character Big5 lacks, a
  /// repeated id (other than -1), a control outside a row, an up-down without a control
  /// before it, anything but buttons in the button row.
  [[nodiscard]] static bool Parse(std::string_view utf8Text, DialogResource& out,
                                  std::string& error);

  const ControlResource* FindControl(int id) const;
};

}  // namespace platform
