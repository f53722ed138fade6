// The dialog that puts the texts of a list into a new order by dragging them.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TDialog.h"

class StringList;
class StringDragList;

class ArrangeListDialog : public platform::TDialog {
 public:
  enum { IDD_ARRANGE_LIST = 32513, IDC_ITEMS = 101 };

  /// `caption` Big5; null keeps the resource's.
  ArrangeListDialog(platform::TWindow* parent, StringList& list, const char* caption);

  /// The texts in their new order, read on OK.
  const std::vector<std::string>& GetOrder() const { return order_; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  StringList& list_;
  StringDragList* items_;
  std::vector<std::string> order_;
};

/// Lets the user reorder the texts of the list; on OK they are written back in place. False
/// at once for an empty list, on Cancel, and when writing back failed (the error is shown).
[[nodiscard]] bool ArrangeStringList(platform::TWindow* parent, StringList& list,
                                     const char* caption = nullptr);
