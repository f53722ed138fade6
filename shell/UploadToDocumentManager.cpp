// The uploads through the outside send program.
#include "shell/UploadToDocumentManager.h"

#include <functional>
#include <string>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/ReplaceQuestion.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "exchange/InterpellationXML.h"
#include "shell/DispatchDataUpload.h"
#include "shell/FtpUpload.h"
#include "shell/IssueNumberName.h"
#include "shell/ManagerMessage.h"
#include "shell/SendProgramRun.h"
#include "shell/UploadDispatchData.h"
#include "shell/UploadParts.h"

namespace {

/// One loaded document's part: written at the path, then listed; false stops the run.
using PartWriter =
    std::function<bool(QELFileData& document, const std::string& entry, UploadParts& parts)>;

// The run shared by both uploads: each entry is loaded into the manager's one scratch document and
// handed to `write`, which adds its part files to `parts` and shows its own message when it fails.
// After a successful start the files stay on disk, because the send program has been given the
// list that names them.
bool Upload(QELManagerCore& manager, const QELManagerCore::Selection& selected,
            const char* listName, const char* dataName, const PartWriter& write) {
  if (!manager.CheckSelection(selected)) return false;
  const std::string directory = DispatchDataUpload::MakeRunDirectory();
  if (directory.empty()) {
    ShowError();
    return false;
  }
  QELFileData& scratch = manager.GetScratch();
  // Taken before the loop, since the scratch document is reloaded for each entry and cleared
  // before the send program is looked up.
  const std::string systemPath = scratch.GetSystemPath();
  UploadParts parts(directory);
  bool sound = true;
  for (const std::string& entry : selected) {
    const std::string text = QELManagerCore::EntryText(entry);
    std::string path;
    if (!manager.LocateEntry(entry, path) || !scratch.Load(path.c_str(), false)) {
      // The warning naming the entry takes the place of the pending error.
      ClearError();
      WarningBox(ManagerMessage("無法載入文卷：%s", text).c_str());
      sound = false;
      break;
    }
    if (!write(scratch, text, parts)) {
      sound = false;
      break;
    }
  }
  scratch.Clear();
  std::string listPath;
  if (sound) {
    // Drops what the writers left pending, so that the ShowError below reports the list or the
    // program start.
    ClearError();
    // The program is started only when the list has been written.
    sound = parts.WriteList(listName, listPath) &&
            StartUploadProgram(FindSendProgram(systemPath.c_str()), dataName, listPath);
    if (!sound) {
      ShowError();
      // The list file is not one of the parts, so DeleteFiles would leave it behind.
      if (!listPath.empty()) static_cast<void>(RemoveFile(listPath.c_str(), true));
    }
  }
  if (!sound) parts.DeleteFiles();
  return sound;
}

/// The pending error, then "禁止上傳文卷：%s"; false.
bool Refuse(const std::string& entry) {
  ShowError();
  WarningBox(ManagerMessage("禁止上傳文卷：%s", entry).c_str());
  return false;
}

}  // namespace

bool UploadToDocumentManager(QELManagerCore& manager, const QELManagerCore::Selection& selected) {
  char system[PathSize];
  FirstDirectory(manager.GetScratch().GetSystemPath(), system);
  const std::string userPath =
      FtpUpload::ReadSettings(JoinedPath(system, kFtpDefaultsFile).c_str()).userPath;
  // Checked once for the whole run. Without the directory no XML file is written, but the part
  // files are still made and sent.
  const bool userPathExists = !userPath.empty() && DirectoriesExist(userPath.c_str());
  return Upload(manager, selected, "gdsend.lst", "gdsend.dat",
                [&](QELFileData& document, const std::string& entry, UploadParts& parts) {
                  // HasError is tested after the export, so an older error would refuse a good
                  // document.
                  ClearError();
                  const std::string part = parts.NextPartPath();
                  // A pending error refuses the document even when the export itself returned
                  // true.
                  if (!document.ExportEdi(part.c_str()) || HasError()) return Refuse(entry);
                  char number[QELFileData::kIssueNumberSize];
                  document.GetIssueNumber(number);
                  // Trailing blanks are stripped before the name is built: "123  " gives "123.di",
                  // and a number of nothing but blanks skips the XML file.
                  std::string issue = number;
                  while (!issue.empty() && issue.back() == ' ') issue.pop_back();
                  // The number names the XML file: only one that stays in the share does.
                  if (userPathExists && !issue.empty()) {
                    // The XML file is an extra: a number that cannot name it, or a failed export,
                    // is shown and the run goes on to the part file.
                    if (!IsPlainIssueNumber(issue)) {
                      WarningBox(ManagerMessage("傳遞資訊檔[%s]無法產生", entry).c_str());
                    } else if (!ExportXML(document, JoinedPath(userPath, issue + ".di").c_str(),
                                          true, false, nullptr)) {
                      ShowError();
                    }
                  }
                  // An XML error already shown must not linger: AddSplit posts a read error only
                  // when none is pending, and Refuse would show the old one again.
                  ClearError();
                  if (!parts.AddSplit(part, UploadParts::DocumentLabel(entry)))
                    return Refuse(entry);
                  return true;
                });
}

bool UploadReplies(QELManagerCore& manager, const QELManagerCore::Selection& selected) {
  return Upload(
      manager, selected, "olsend.lst", "olsend.dat",
      [](QELFileData& document, const std::string& entry, UploadParts& parts) {
        // It shows its own problems; the record is what the upload needs. A reply
        // written before is asked about by its name.
        static_cast<void>(ExportInterpellationXML(
            document, true, false, [](const std::string& path) { return AskReplace(path); }));
        // As above, HasError must answer for the record alone, not for the XML export before it.
        ClearError();
        const std::string part = parts.NextPartPath();
        if (!document.WriteReplyRecord(part.c_str()) || HasError()) return Refuse(entry);
        // The record is listed whole whatever its size, unlike a document's part; a reply of kind
        // 1 gets "1" before its entry, any other kind "2".
        parts.Add(part, UploadParts::ReplyLabel(document.GetKind(), entry));
        return true;
      });
}
