// Converting documents from the file manager.
#include "shell/ConvertDocuments.h"

#include <algorithm>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/FileTransTarget.h"
#include "shell/ManagerMessage.h"

namespace {

constexpr char kConvertSection[] = "ZVQEL";
constexpr std::size_t kNameBytes = 80;

/// Converts the loaded document; false when it was skipped.
bool ConvertLoaded(QELFileData& document, const std::string& path, const std::string& prompt,
                   const TransChoice& choice, const FileTransTarget& target,
                   const ConvertQuestions& ask) {
  if (choice.askKind) {
    int docType = document.GetDocType();
    int nature = document.GetNature();
    if (!ask.kind || !ask.kind(prompt, docType, nature)) return false;
    // Only the loaded copy changes: the file is never written back.
    static_cast<void>(document.SetDocType(docType));
    static_cast<void>(document.SetNature(nature));
  }
  std::string name = TransOutputName(path.c_str(), target);
  if (choice.ownName) {
    if (!ask.name || !ask.name(prompt, name)) return false;
    name = TransTypedName(Big5Cut(name.c_str(), kNameBytes), target);
  }
  char directory[PathSize];
  FirstDirectory(choice.directory.c_str(), directory);
  ClearError();
  static_cast<void>(ExportDocumentFile(document, target.fileType,
                                       JoinedPath(directory, name).c_str(), false, nullptr));
  ShowError();
  return true;
}

}  // namespace

TransChoice TransChoice::Read(const QELManagerCore& manager) {
  TransChoice choice;
  char value[PathSize];
  choice.directory = GetSetting(kConvertSection, "TransDirectory", value, PathSize)
                         ? value
                         : manager.GetDirectories();
  std::int16_t index = 1;
  GetSettingInt(kConvertSection, "TransIndex", index);
  choice.index = index;
  GetSettingBool(kConvertSection, "TransInputFilename", choice.ownName);
  GetSettingBool(kConvertSection, "TransReqQELInfo", choice.askKind);
  return choice;
}

void TransChoice::Store() const {
  static_cast<void>(SetSetting(kConvertSection, "TransDirectory", directory.c_str()));
  static_cast<void>(SetSettingInt(kConvertSection, "TransIndex", static_cast<std::int16_t>(index)));
  static_cast<void>(SetSettingBool(kConvertSection, "TransInputFilename", ownName));
  static_cast<void>(SetSettingBool(kConvertSection, "TransReqQELInfo", askKind));
}

void ConvertDocuments(QELManagerCore& manager, const QELManagerCore::Selection& selected,
                      const TransChoice& choice, const ConvertQuestions& ask) {
  const auto targets = FileTransTargets();
  const std::size_t index =
      static_cast<std::size_t>(std::clamp(choice.index, 0, static_cast<int>(targets.size()) - 1));
  QELFileData& scratch = manager.GetScratch();
  for (const std::string& entry : selected) {
    const std::string text = QELManagerCore::EntryText(entry);
    std::string path;
    if (!manager.LocateEntry(entry, path) || !manager.CheckPassword(path.c_str(), entry)) continue;
    if (!scratch.Load(path.c_str(), false)) {
      ClearError();
      WarningBox(ManagerMessage("%s〔%s〕無法載入", manager.GetKindName(), text).c_str());
      continue;
    }
    const std::string prompt = ManagerMessage("%s：%s", manager.GetKindName(), text);
    static_cast<void>(ConvertLoaded(scratch, path, prompt, choice, targets[index], ask));
  }
  scratch.Clear();
}
