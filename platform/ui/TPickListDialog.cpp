// The pick-list dialog.
#include "platform/ui/TPickListDialog.h"

#include <utility>

#include "platform/ui/TListBox.h"
#include "platform/ui/WindowMessages.h"

namespace platform {

TPickListDialog::TPickListDialog(TWindow* parent, std::vector<std::string> big5Items,
                                 int initialSelection, int resourceId, int listId,
                                 const char* big5Title)
    : TDialog(parent, resourceId),
      items_(std::move(big5Items)),
      list_(new TListBox(this, listId)),
      result_(initialSelection) {
  if (big5Title != nullptr) SetCaption(big5Title);
  Responses.AddNotify(static_cast<unsigned>(listId), LBN_DBLCLK, [this](const TMessage&) {
    if (list_->GetSelIndex() >= 0) CmOk();
  });
}

void TPickListDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (const std::string& item : items_) list_->AddString(item.c_str());
  list_->SetSelIndex(result_);
}

void TPickListDialog::CmOk() {
  result_ = list_->GetSelIndex();
  TDialog::CmOk();
}

}  // namespace platform
