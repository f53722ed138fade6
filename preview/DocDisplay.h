// qelview's list of the shown document's attachments: one line a file with its description,
// and the chosen one opened in its program. The list is only read.
#pragma once

#include "platform/ui/TDialog.h"

class AdditionalDocList;
class ListBox;

namespace qelview {

class DocDisplay : public platform::TDialog {
 public:
  enum { IDD_DOC_DISPLAY = 261, IDC_LIST = 500, IDC_SHOW = 501 };

  DocDisplay(platform::TWindow* parent, AdditionalDocList& list);

  void SetupWindow() override;

 private:
  /// Opens the selected attachment's file in its program; the dialog stays open.
  void ShowSelected();

  AdditionalDocList& list_;
  ListBox* lines_;
};

/// Runs the dialog on the attachments; nothing happens when there are none.
void ShowAttachmentList(platform::TWindow* parent, AdditionalDocList& list);

}  // namespace qelview
