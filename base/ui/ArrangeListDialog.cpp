// The arrange dialog and its runner.
#include "base/ui/ArrangeListDialog.h"

#include "base/Error.h"
#include "base/StringList.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/StringDragList.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr unsigned kRefusedTimer = 1;

}  // namespace

ArrangeListDialog::ArrangeListDialog(platform::TWindow* parent, StringList& list,
                                     const char* caption)
    : TDialog(parent, IDD_ARRANGE_LIST), list_(list), items_(new StringDragList(this, IDC_ITEMS)) {
  if (caption != nullptr) SetCaption(caption);
  // A dialog cannot end inside its own set-up; a list that refused an item ends it just after.
  Responses.AddMessage(platform::WM_TIMER, [this](const platform::TMessage&) {
    KillTimer(kRefusedTimer);
    CmCancel();
  });
}

void ArrangeListDialog::SetupWindow() {
  TDialog::SetupWindow();
  for (std::int32_t i = 0; const char* text = list_.GetAt(i); ++i) {
    if (items_->AddString(text) < 0) PostError(ERR_NO_MEMORY);
  }
  // The window exists during set-up, so the timer starts.
  if (items_->GetCount() < list_.GetCount()) static_cast<void>(SetTimer(kRefusedTimer, 0));
  CenterWindow(this);
}

void ArrangeListDialog::CmOk() {
  order_.clear();
  for (int i = 0; i < items_->GetCount(); ++i) order_.push_back(items_->GetString(i));
  TDialog::CmOk();
}

bool ArrangeStringList(platform::TWindow* parent, StringList& list, const char* caption) {
  if (list.GetCount() == 0) return false;
  ArrangeListDialog dialog(parent, list, caption);
  if (dialog.Execute() != platform::IDOK) return false;
  ClearError();
  const std::vector<std::string>& order = dialog.GetOrder();
  bool written = true;
  for (std::size_t i = 0; i < order.size(); ++i) {
    written = list.SetAt(static_cast<std::int32_t>(i), order[i].c_str()) && written;
  }
  if (written) return true;
  ShowError();
  return false;
}
