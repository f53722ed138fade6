// The base of the dialogs that edit a few values none of which may be negative (indents in
// characters, margins and spacings in centimetres): each value in its edit with an up-down,
// all of them refused together on OK while one is negative.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/ui/TDialog.h"

class NonNegativeFields : public platform::TDialog {
 public:
  enum class Unit { Whole, Hundredths };
  struct Field {
    int editId;
    int upDownId;
    int value;  ///< the working copy, written by OK
  };

  /// The value of the field given `index`-th, as accepted by OK; the one given until then.
  int GetValue(std::size_t index) const { return fields[index].value; }

  void SetupWindow() override;
  void CmOk() override;

 protected:
  NonNegativeFields(platform::TWindow* parent, int resourceId, Unit unit,
                    std::vector<Field> fields);

 private:
  long Read(const Field& field) const;

  Unit unit;
  std::vector<Field> fields;
};
