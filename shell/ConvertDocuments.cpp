// Converting documents from the file manager.
#include "shell/ConvertDocuments.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/Settings.h"
#include "docfile/QELFileData.h"
#include "exchange/ExportXML.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/FileTransTarget.h"
#include "shell/ManagerMessage.h"

namespace {

// Converts the documents selected in the file manager, one after another, into the format and
// directory of a TransChoice, which is read from and stored in the settings. Each entry is
// located, passes the password check and is loaded into the manager's scratch document.
// ConvertLoaded then asks its questions through the ConvertQuestions callbacks and exports. An
// entry that fails or is declined is skipped, and the rest go on.
constexpr char kConvertSection[] = "ZVQEL";
constexpr std::size_t kNameBytes = 80;

/// Whether the conversion may write `output` and what goes beside it (the recipient list of
/// an XML exchange file): each file there already is asked about.
bool MayWrite(QELFileData& document, int fileType, const std::string& output,
              const ConvertQuestions& ask) {
  std::vector<std::string> files{output};
  // The recipient list's path is derived from the output path; an empty one is passed over in the
  // loop below.
  if (fileType == DOC_FILE_XML) files.push_back(XmlRecipientListPath(document, output.c_str()));
  for (const std::string& file : files) {
    // With no `replace` callback an existing file counts as refused, so nothing is overwritten
    // unasked.
    if (!file.empty() && FileExists(file.c_str()) && (!ask.replace || !ask.replace(file)))
      return false;
  }
  return true;
}

/// Converts the loaded document; false when it was skipped.
bool ConvertLoaded(QELFileData& document, const std::string& path, const std::string& prompt,
                   const TransChoice& choice, const FileTransTarget& target,
                   const ConvertQuestions& ask) {
  if (choice.askKind) {
    // The old values are kept so that only a changed index is applied after the question.
    const QELFileData::CatalogueValue oldType = document.GetDocTypeValue();
    const QELFileData::CatalogueValue oldNature = document.GetNatureValue();
    QELFileData::CatalogueValue docType = oldType;
    QELFileData::CatalogueValue nature = oldNature;
    if (!ask.kind || !ask.kind(prompt, docType, nature)) return false;
    // Only the loaded copy changes: the file is never written back. What the clerk did not
    // pick stays as the document holds it.
    if (docType.index != oldType.index) static_cast<void>(document.SetDocType(docType.index));
    if (nature.index != oldNature.index) static_cast<void>(document.SetNature(nature.index));
  }
  std::string name = TransOutputName(path.c_str(), target);
  // The derived name is offered as the starting value and the callback edits it in place. The
  // answer is cut to 80 bytes before TransTypedName turns it into a name for the target.
  if (choice.ownName) {
    if (!ask.name || !ask.name(prompt, name)) return false;
    name = TransTypedName(Big5Cut(name.c_str(), kNameBytes), target);
  }
  char directory[PathSize];
  FirstDirectory(choice.directory.c_str(), directory);
  const std::string output = JoinedPath(directory, name);
  // This comes last of the questions because the output path depends on the name just given.
  if (!MayWrite(document, target.fileType, output, ask)) return false;
  // An older pending error would otherwise be shown as this export's. The result is true even if
  // the export fails: it says that the document was not skipped.
  ClearError();
  static_cast<void>(ExportDocumentFile(document, target.fileType, output.c_str(), false, nullptr));
  ShowError();
  return true;
}

}  // namespace

TransChoice TransChoice::Read(const QELManagerCore& manager) {
  TransChoice choice;
  char value[PathSize];
  // Without a stored directory the manager's own directories are taken; ConvertLoaded later uses
  // the first of them.
  choice.directory = GetSetting(kConvertSection, "TransDirectory", value, PathSize)
                         ? value
                         : manager.GetDirectories();
  // The setting is read as 16 bits, so it goes through a local that starts at the default of 1.
  std::int16_t index = 1;
  GetSettingInt(kConvertSection, "TransIndex", index);
  choice.index = index;
  GetSettingBool(kConvertSection, "TransInputFilename", choice.ownName);
  GetSettingBool(kConvertSection, "TransReqQELInfo", choice.askKind);
  return choice;
}

void TransChoice::Store() const {
  // These must stay the same four keys that Read uses. A failed write is dropped silently.
  static_cast<void>(SetSetting(kConvertSection, "TransDirectory", directory.c_str()));
  static_cast<void>(SetSettingInt(kConvertSection, "TransIndex", static_cast<std::int16_t>(index)));
  static_cast<void>(SetSettingBool(kConvertSection, "TransInputFilename", ownName));
  static_cast<void>(SetSettingBool(kConvertSection, "TransReqQELInfo", askKind));
}

void ConvertDocuments(QELManagerCore& manager, const QELManagerCore::Selection& selected,
                      const TransChoice& choice, const ConvertQuestions& ask) {
  const auto targets = FileTransTargets();
  // The index may come from the settings, so it is forced into the list: -1 becomes 0, and a value
  // past the end becomes the last target.
  const std::size_t index =
      static_cast<std::size_t>(std::clamp(choice.index, 0, static_cast<int>(targets.size()) - 1));
  // One document object serves every entry. Kind changes made for one are replaced by the next
  // load, and the final Clear leaves nothing of the last one behind.
  QELFileData& scratch = manager.GetScratch();
  for (const std::string& entry : selected) {
    const std::string text = QELManagerCore::EntryText(entry);
    std::string path;
    // LocateEntry must come first, since it fills the path that the password check and the load
    // use.
    if (!manager.LocateEntry(entry, path) || !manager.CheckPassword(path.c_str(), entry)) continue;
    if (!scratch.Load(path.c_str(), false)) {
      // The load's own error is dropped in favour of a warning that names the entry.
      ClearError();
      WarningBox(ManagerMessage("%s〔%s〕無法載入", manager.GetKindName(), text).c_str());
      continue;
    }
    const std::string prompt = ManagerMessage("%s：%s", manager.GetKindName(), text);
    static_cast<void>(ConvertLoaded(scratch, path, prompt, choice, targets[index], ask));
  }
  scratch.Clear();
}
