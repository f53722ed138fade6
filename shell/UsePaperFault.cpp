// Why a request's paper header file cannot be read.
#include "shell/UsePaperFault.h"

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "platform/FileFailure.h"
#include "platform/FileIO.h"
#include "platform/FileSystem.h"

namespace {

// Null when the file opens for reading.
const char* Reason(const std::string& path) {
  // Missing files and folders are told apart before the open, so that each gets its own reason.
  if (!platform::PathExists(path)) return "檔案不存在";
  if (platform::IsDirectory(path)) return "該名稱是一個資料夾";
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  // Zero is a valid handle too. The open was only a test, so the handle is closed at once.
  if (handle >= 0) {
    static_cast<void>(platform::CloseFile(handle));
    return nullptr;
  }
  return platform::LastFileFailure() == platform::FileFailure::kDenied ? "沒有讀取的權限"
                                                                       : "無法開啟檔案";
}

}  // namespace

std::string UsePaperFault(const std::string& path) {
  const char* reason = Reason(path);
  if (reason == nullptr) return {};
  return "無法讀取 USE_PAPER 指定的檔案：" + path + "（" + reason + "）";
}

bool ApplyUsePaper(QELFileData& doc, const std::string& path) {
  if (path.empty() || doc.LoadTextPaperHeader(path.c_str())) return true;
  // A file that opens but whose header cannot be loaded has no fault here, so the reader's own
  // error stays pending; otherwise the refusal replaces it.
  if (const std::string fault = UsePaperFault(path); !fault.empty()) {
    ClearError();
    PostErrorText(fault.c_str());
  }
  return false;
}
