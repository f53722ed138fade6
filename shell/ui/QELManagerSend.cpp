// 傳送 of the document file manager: beside mail and the typing room, the upload to the
// document-management system and the upload of dispatch data.
#include <string>
#include <vector>

#include "shell/FtpUpload.h"
#include "shell/UploadDispatchData.h"
#include "shell/UploadToDocumentManager.h"
#include "shell/ui/QELManager.h"
#include "shell/ui/UploadLogDialog.h"

std::vector<const char*> QELManager::SendMethodTexts() const {
  std::vector<const char*> texts = FileManagerWindow::SendMethodTexts();
  texts.insert(texts.end(), {"文案管理系統上傳", "公文管理發文資料上傳"});
  return texts;
}

void QELManager::SendBy(unsigned method, const FileManagerCore::Selection& passed,
                        bool anyPrivate) {
  switch (method) {
    case kSendUpload:
      UploadToDocumentManager(passed);
      break;
    case kSendDispatchData:
      UploadDispatchData(passed);
      break;
    default:
      FileManagerWindow::SendBy(method, passed, anyPrivate);
      break;
  }
}

// The upload shows its own failures.
void QELManager::UploadToDocumentManager(const QELManagerCore::Selection& selected) {
  static_cast<void>(::UploadToDocumentManager(Core(), selected));
}

// A failed run shows what the FTP client wrote, the password masked.
void QELManager::UploadDispatchData(const QELManagerCore::Selection& selected) {
  const FtpUpload::Result result = ::UploadDispatchData(Core(), selected);
  if (result.started && !result.uploaded) ShowUploadLog(this, FtpUpload::kLogName, result.log);
}
