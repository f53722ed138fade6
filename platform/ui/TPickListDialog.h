// A dialog that offers a list of texts and returns the one picked: its resource holds a list
// box and OK and Cancel; a double click on an item picks it as OK does.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TDialog.h"

namespace platform {

class TListBox;

class TPickListDialog : public TDialog {
 public:
  /// `listId`: the list box of the resource; `initialSelection` -1 selects nothing; `big5Title`
  /// null keeps the resource's caption.
  TPickListDialog(TWindow* parent, std::vector<std::string> big5Items, int initialSelection,
                  int resourceId, int listId, const char* big5Title = nullptr);

  /// The index picked on OK; the initial selection until then (-1: none).
  int GetResult() const { return result_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  std::vector<std::string> items_;
  TListBox* list_;
  int result_;
};

}  // namespace platform
