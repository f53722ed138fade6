// The box of the field that receives each recipient's name in a distribution: the fields
// worth offering, holding words or not. The target starts as the caller's field when it is
// offered, else "行文單位正本" when that is, else the first field (none: empty).
#pragma once

#include <string>

#include "base/ui/ComboBox.h"

class TextStreamList;

class TargetFieldBox : public ComboBox {
 public:
  /// Room of the target field name with its terminating zero.
  static constexpr int kTargetSize = 80;

  TargetFieldBox(platform::TWindow* parent, int resourceId, TextStreamList& streams,
                 const char* wanted);

  /// Lists the fields and selects the target; for the dialog's set-up.
  void ShowFields();
  /// The selected field becomes the target; for the box's selection change.
  void TakeSelection();

  const std::string& GetTarget() const { return target; }

 private:
  StringList fields;
  std::string target;
};
