/*
 * Fills a list box with one line for each attachment and opens the selected one on the show
 * command or a double click, both through ShowSelected. The dialog holds the caller's list by
 * reference, so the list must outlive it.
 */
#include "preview/DocDisplay.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"
#include "dispatch/AttachmentLine.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "platform/ui/WindowMessages.h"

namespace qelview {

DocDisplay::DocDisplay(platform::TWindow* parent, AdditionalDocList& list)
    : TDialog(parent, IDD_DOC_DISPLAY), list_(list) {
  lines_ = new ListBox(this, IDC_LIST);
  Responses.AddCommand(IDC_SHOW, [this] { ShowSelected(); });
  Responses.AddNotify(IDC_LIST, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    ShowSelected();
    return platform::TResult{0};
  });
}

void DocDisplay::SetupWindow() {
  TDialog::SetupWindow();
  // ShowSelected uses the selected line's index as the attachment's index, so an attachment
  // without a path still gets its line.
  for (std::int32_t i = 0; i < list_.GetCount(); ++i) {
    const AdditionalDoc& attachment = *list_.GetAt(i);
    bool external = true;
    const char* path = attachment.GetFilePath(&external);
    lines_->AddString(
        AttachmentLine(path != nullptr ? path : "", attachment.GetDescription()).c_str());
  }
  lines_->SetSelIndex(0);
  CenterWindow(this);
}

void DocDisplay::ShowSelected() {
  const int index = lines_->GetSelIndex();
  // A command can arrive with no line selected, which gives a negative index.
  if (index < 0 || index >= list_.GetCount()) return;
  // Whatever the program does to the file, the shown document is not written.
  (void)list_.GetAt(index)->Edit(this);
}

void ShowAttachmentList(platform::TWindow* parent, AdditionalDocList& list) {
  if (list.GetCount() == 0) return;
  DocDisplay dialog(parent, list);
  static_cast<void>(dialog.Execute());
}

}  // namespace qelview
