// Closing the view with the question about unsaved edits, and the word count handed back to an
// outside caller's request file.
#include <cstdio>
#include <string>

#include "base/Error.h"
#include "base/ReplaceFileContents.h"
#include "base/StringUtil.h"
#include "editor/HandBackFiles.h"
#include "formeditor/ui/QrnEditView.h"
#include "platform/MessageBox.h"
#include "platform/RecentDocuments.h"

bool QrnEditView::CanClose() {
  if (printing) return false;
  if (viewMode != kModeNormal) {
    modified = false;
    changedSinceSave = false;
  }
  if (modified || changedSinceSave) {
    char question[512];
    std::snprintf(question, sizeof question, "表格：%s\n資料修改後尚未存檔，是否要存檔？",
                  displayName.c_str());
    const int answer = platform::ShowMessageBox(
        question, "注意", platform::MB_YESNOCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDCANCEL) return false;
    // A save that failed, or an untitled form's Save As cancelled, keeps the window, so the
    // edits stay.
    if (answer == platform::IDYES && !Save()) return false;
  }
  // The desktop offers the form among the user's recent files.
  if (!filePath.empty()) static_cast<void>(platform::AddRecentDocument(filePath));
  (void)WriteWordCount();
  return true;
}

bool QrnEditView::WriteWordCount() {
  if (!started || request.requestFilePath.empty()) return false;
  std::string text;
  // A request file the caller did not leave readable is left as it is.
  if (!ReadFileContents(request.requestFilePath.c_str(), text)) {
    ClearError();
    return false;
  }
  const std::vector<std::string> lines =
      RewriteWordCountLines(SplitTextLines(text), form.CountTextWords());
  if (!ReplaceFileContents(request.requestFilePath.c_str(), JoinCrLfLines(lines))) {
    ClearError();
    return false;
  }
  return true;
}
