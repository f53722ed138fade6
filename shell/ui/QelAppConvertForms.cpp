// Command 1142: the forms of the old DOS version found in chosen directories converted into
// form files, each old file kept beside its new one with the ending ".bak". No other file is
// replaced: an old form whose new or kept name is taken is left as it is and named.
#include <cstdint>
#include <cstdio>
#include <string>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/MessageWindow.h"
#include "docfile/QRNFileData.h"
#include "platform/FileIO.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "shell/ui/QelApp.h"
#include "shell/ui/QelMDIClient.h"

namespace {

// The first 32-bit value of an old form file.
constexpr std::uint32_t kOldFormSignature = 0x10210101;

bool IsOldForm(const std::string& path) {
  const int handle = platform::OpenFile(path, platform::kOpenRead);
  if (handle < 0) return false;
  unsigned char bytes[4] = {};
  const bool read = platform::ReadFile(handle, bytes, sizeof bytes) == sizeof bytes;
  (void)platform::CloseFile(handle);
  const std::uint32_t value =
      bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  return read && value == kOldFormSignature;
}

std::string WithEnding(const std::string& path, const char* ending) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.rfind('.');
  const bool hasDot = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasDot ? path.substr(0, dot) : path) + "." + ending;
}

}  // namespace

bool QelApp::ConvertDosForm(const std::string& path, QRNFileData& form, std::string& skipped) {
  char title[DocumentTitleSize] = {};
  if (!ReadDocumentTitle(path.c_str(), title)) {
    std::snprintf(title, sizeof title, "%s", PathFileName(path).c_str());
  }
  if (conversionWindow_ != nullptr) conversionWindow_->SetText(title);
  // The conversion replaces only what it makes itself: the old file, kept as x.bak. A form
  // of the new name that is another file (beside x.odt), or a file of the kept name, holds
  // what the clerk may still need; the old form then stays as it is, and is named at the end.
  const std::string kept = WithEnding(path, "bak");
  const std::string converted = WithEnding(path, "qrn");
  const bool ownName = IsSamePath(path.c_str(), converted.c_str());
  const std::string taken = FileExists(kept.c_str())                      ? kept
                            : (!ownName && FileExists(converted.c_str())) ? converted
                                                                          : "";
  if (!taken.empty()) {
    skipped += "\n" + path + "（" + PathFileName(taken) + "已存在）";
    return true;
  }
  ClearError();
  // The form loader converts the old form as it reads it.
  if (form.Load(path.c_str()) && RenameFile(path.c_str(), kept.c_str())) {
    form.AfterLoad(form.GetFontTable());
    // A failed save puts the old form back under its own name.
    if (!form.Save(converted.c_str(), false)) (void)RenameFile(kept.c_str(), path.c_str());
  }
  const bool failed = HasError();
  if (failed) {
    ClearError();
    WarningBox((std::string("表格檔：") + title + "無法轉換").c_str());
  }
  form.Clear();
  return !failed;
}

void QelApp::CmConvertDosForms() {
  char chosen[PathSize] = {};
  std::snprintf(chosen, sizeof chosen, "%s",
                client_ != nullptr ? client_->GetTableDirectory().c_str() : "");
  if (!SelectDirectory(frame_, chosen, "選擇欲轉換的DOS表格檔目錄")) return;
  StringList directories;
  if (!SplitDirectoryList(chosen, directories)) return;
  bool cancelled = false;
  conversionWindow_ = OpenMessageWindow("轉換訊息", frame_, "尋找DOS版表格中...", &cancelled);
  QRNFileData form;
  std::string skipped;
  for (std::int32_t d = 0; d < directories.GetCount() && !cancelled; ++d) {
    const std::string directory = directories.GetAt(d);
    StringList names;
    ListFiles(directory.c_str(), "*.qrn;*.odt", names);
    for (std::int32_t n = 0; n < names.GetCount() && !cancelled; ++n) {
      platform::PumpMessages();
      if (cancelled) break;
      const std::string path = JoinedPath(directory, PathFileName(names.GetAt(n)));
      if (IsOldForm(path)) (void)ConvertDosForm(path, form, skipped);
    }
  }
  if (conversionWindow_ != nullptr) {
    if (!cancelled) conversionWindow_->Destroy();
    delete conversionWindow_;
    conversionWindow_ = nullptr;
  }
  if (!skipped.empty())
    WarningBox(("下列DOS版表格未轉換，轉換後的表格檔或備份檔名稱已有檔案：" + skipped).c_str());
}
