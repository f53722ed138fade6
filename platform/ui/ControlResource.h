// One control of a dialog resource: its id, kind, label, options and place in the grid.
#pragma once

#include <string>

namespace platform {

enum class ControlKind {
  Static,
  Edit,
  Button,
  CheckBox,
  RadioButton,
  GroupBox,
  ListBox,
  ComboBox,
  UpDown,
  Drawn,
  Tab,
};

enum ControlOption : unsigned {
  kOptionDefault = 0x001,
  kOptionDisabled = 0x002,
  kOptionPassword = 0x004,
  kOptionReadOnly = 0x008,
  kOptionMultiSelect = 0x010,
  kOptionExtendedSelect = 0x020,
  kOptionEditable = 0x040,
  kOptionRight = 0x080,
  kOptionCenter = 0x100,
  /// A list or combo box whose items its dialog draws (OwnerDraw.h).
  kOptionOwnerDraw = 0x200,
};

struct ControlResource {
  int id = -1;
  ControlKind kind = ControlKind::Static;
  std::string label;  ///< Big5
  unsigned options = 0;
  int row = 0;  ///< in its container: the dialog, or the group box `group`
  int column = 0;
  int span = 1;    ///< columns taken
  int width = 0;   ///< least width in dialog units; 0: the control's own
  int lines = 0;   ///< height in text lines; 0: the control's own
  int group = -1;  ///< index of the enclosing group box in the controls; -1: none
  bool inButtonRow = false;
};

}  // namespace platform
