// The dispatch-data upload over a manager's selection.
#include "shell/UploadDispatchData.h"

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "docfile/QELFileData.h"
#include "shell/DispatchDataUpload.h"

namespace {

/// The settings with the defaults shipped in the first system directory.
FtpSettings ReadUploadSettings(QELFileData& scratch) {
  char directory[PathSize];
  // Only the first directory of the system path is looked in for the defaults file.
  FirstDirectory(scratch.GetSystemPath(), directory);
  return FtpUpload::ReadSettings(JoinedPath(directory, kFtpDefaultsFile).c_str());
}

}  // namespace

FtpUpload::Result UploadDispatchData(QELManagerCore& manager,
                                     const QELManagerCore::Selection& selected) {
  // Both refusals come before the run directory is made, so they leave nothing on disk.
  if (manager.GetExtension() != "qel" || !manager.CheckSelection(selected)) return {};
  QELFileData& scratch = manager.GetScratch();
  const FtpSettings settings = ReadUploadSettings(scratch);
  // An empty list would name the current directory, which is never ours to write.
  const bool userPathExists =
      !settings.userPath.empty() && DirectoriesExist(settings.userPath.c_str());
  const std::string runDirectory = DispatchDataUpload::MakeRunDirectory();
  if (runDirectory.empty()) {
    ShowError();
    return {};
  }
  DispatchDataUpload upload(scratch, runDirectory);
  for (const std::string& entry : selected) {
    std::string path;
    // An entry that cannot be located does not end the loop; the rest of the selection is still
    // written.
    if (manager.LocateEntry(entry, path))
      upload.WriteTransferInfo(path.c_str(), QELManagerCore::EntryText(entry), userPathExists,
                               settings.userPath.c_str());
  }
  // The scratch document is the manager's own and was lent to the writer for the loop, so it is
  // emptied before the upload starts.
  scratch.Clear();
  if (upload.GetCommands().empty()) return {};
  const FtpUpload::Result result = upload.Upload(settings);
  // A client that never started is reported with its command line, to be run by hand; one that ran
  // and failed is reported by pointing to its log.
  if (!result.started) {
    WarningBox(("無法啟動上傳程式\n於MS-DOS畫面下直接執行下列命令\n" + result.commandLine).c_str());
  } else if (!result.uploaded) {
    WarningBox("公文管理發文資料上傳失敗，請參看上傳記錄");
  }
  return result;
}
