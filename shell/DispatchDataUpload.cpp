// The dispatch-data upload: one document's transfer list and the run over the gathered lists.
#include "shell/DispatchDataUpload.h"

#include <utility>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/OutsidePrograms.h"
#include "base/PathName.h"
#include "base/ReplaceFileContents.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "platform/FileSystem.h"
#include "platform/RunFolder.h"
#include "shell/IssueNumberName.h"
#include "shell/ManagerMessage.h"

namespace {

void Warn(const std::string& text) { WarningBox(text.c_str()); }

std::string WithoutFinalBlanks(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

DispatchDataUpload::DispatchDataUpload(QELFileData& scratch, std::string runDirectory)
    : scratch(scratch), runDirectory(std::move(runDirectory)) {}

std::string DispatchDataUpload::MakeRunDirectory() {
  const std::string temp = TempDirectoryInUse();
  // Held until the program ends, when the log has been shown; a later start sweeps it, and
  // so it does when the program dies in the middle of a run, script and all.
  platform::RunFolder folder(temp, "upload");
  folder.KeepUntilExit();
  if (folder.Path().empty()) PostError(ERR_MAKE_DIR, temp.c_str());
  return folder.Path();
}

bool DispatchDataUpload::CheckDocument(const std::string& entry) {
  if (scratch.GetXmlKind() >= 10) {
    Warn(ManagerMessage("[%s]文別無法轉換為研考會XML資料檔", entry));
    return false;
  }
  if (scratch.HasMultiLineLayout()) {
    Warn(ManagerMessage("[%s]文中含有多行編排內容，不可轉電子交換", entry));
    return false;
  }
  return true;
}

bool DispatchDataUpload::WriteTransferInfo(const char* path, const std::string& entry,
                                           bool userPathExists, const char* userPath) {
  if (!scratch.Load(path, false)) {
    ClearError();
    Warn(ManagerMessage("無法載入文卷：%s", entry));
    return false;
  }
  char number[QELFileData::kIssueNumberSize];
  scratch.GetIssueNumber(number);
  const std::string issueNumber = WithoutFinalBlanks(number);
  if (!CheckDocument(entry)) return false;
  // The number names the list, the XML file, the script and the script's lines: a "/",
  // "..", blank or line end in it would write elsewhere or add commands.
  if (!IsPlainIssueNumber(issueNumber)) {
    Warn(ManagerMessage("傳遞資訊檔[%s]無法產生", entry));
    return false;
  }
  lastIssueNumber = issueNumber;
  if (userPathExists) {
    const std::string xmlPath = JoinedPath(userPath, lastIssueNumber + ".di");
    if (!ExportXML(scratch, xmlPath.c_str(), true, false, nullptr)) ShowError();
  }
  bool skipReceiver = false;
  GetSettingBool("ZVQEL", "SkipReceiver", skipReceiver);
  const std::vector<RecipientRecord> records = CollectRecipients(scratch, skipReceiver);
  const std::string listName = lastIssueNumber + ".lst";
  if (TakeSentList(lastIssueNumber, listName)) return true;
  std::vector<std::string> lines;
  if (!TransferLines(scratch, records, lines)) {
    Warn("發文日期格式不正確");
    static_cast<void>(scratch.SetDistribution(false, nullptr, nullptr, nullptr));
    return false;
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  const std::string listPath = JoinedPath(runDirectory, listName);
  if (!ReplaceFileContents(listPath.c_str(), text)) {
    ClearError();
    Warn(ManagerMessage("傳遞資訊檔[%s]無法產生", entry));
    return false;
  }
  AddList(listName);
  return true;
}

bool DispatchDataUpload::TakeSentList(const std::string& number, const std::string& listName) {
  char sendDirectory[PathSize];
  GetDaxFilePath(sendDirectory);
  if (sendDirectory[0] == '\0') return false;
  const std::string sent = JoinedPath(JoinedPath(sendDirectory, number), listName);
  if (!IsRegularFileNoLink(sent.c_str())) return false;
  const std::string copy = JoinedPath(runDirectory, listName);
  if (!CopyFileTo(sent.c_str(), copy.c_str())) {
    ClearError();
    return false;
  }
  AddList(listName);
  return true;
}

void DispatchDataUpload::AddList(const std::string& listName) {
  commands.push_back("del " + listName);
  commands.push_back("put " + listName);
  tempFiles.push_back(listName);
}

FtpUpload::Result DispatchDataUpload::Upload(const FtpSettings& settings) {
  const FtpUpload::Result result =
      FtpUpload::Run(settings, runDirectory, lastIssueNumber + ".bat", commands);
  if (result.started) {
    for (const std::string& name : tempFiles)
      static_cast<void>(RemoveFile(JoinedPath(runDirectory, name).c_str(), true));
  }
  return result;
}
