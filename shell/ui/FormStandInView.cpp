/*
 * Builds a form's caption from the tag and the title joined to the output file's directory, taking
 * null names as empty; the window computes it once when constructed, and SetupWindow gives it to
 * both the window and the editor host.
 */
#include "shell/ui/FormStandInView.h"

#include "base/PathName.h"
#include "editor/DocumentCaption.h"
#include "editor/ui/EditorHost.h"
#include "shell/CaptionText.h"

std::string FormCaption(const char* title, const char* outFile) {
  const std::string output = outFile != nullptr ? outFile : "";
  return std::string(kFormTag) +
         JoinedPath(DocumentDirectory(output), title != nullptr ? title : "");
}

FormStandInView::FormStandInView(platform::TWindow* parent, const char* path, const char* title,
                                 const char* outFile)
    : TWindow(parent, nullptr),
      path_(path != nullptr ? path : ""),
      caption_(FormCaption(title, outFile)) {}

void FormStandInView::SetupWindow() {
  TWindow::SetupWindow();
  SetWindowText(caption_.c_str());
  EditorHost::Current().SetChildCaption(*this, caption_.c_str());
}
