// Resetting templates from the template manager.
#include "shell/ResetTemplates.h"

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/Error.h"
#include "docfile/QELFileData.h"
#include "docfile/QELPaperList.h"
#include "shell/DocFileType.h"
#include "shell/DocumentFileDispatch.h"
#include "shell/ManagerMessage.h"

namespace {

/// The papers of single pages as "第<page>頁 <name>" and back: each found anew by its name.
void RebuildPagePapers(QELFileData& document) {
  std::vector<std::string> labels;
  std::string label;
  QELPaperList& papers = document.GetMainPapers();
  for (bool more = papers.FirstPageLabel(label); more; more = papers.NextPageLabel(label))
    labels.push_back(label);
  document.ClearPagePapers();
  const std::size_t leadBytes = std::string("第").size();
  for (const std::string& text : labels) {
    const std::size_t blank = text.find(' ');
    if (text.size() <= leadBytes || blank == std::string::npos) continue;
    const int page = std::atoi(text.c_str() + leadBytes);
    static_cast<void>(document.AddPagePaper(page, text.c_str() + blank + 1));
  }
}

/// Binds the loaded template to fresh papers; false, with the reason pending, when they do
/// not load. A template based on another template is left alone (true, nothing done).
bool RebindPapers(QELFileData& document, const char* userCode, const char* userName,
                  bool& basedOnTemplate) {
  std::string first, continuation, last;
  basedOnTemplate = document.GetPaperNames(first, continuation, last);
  if (basedOnTemplate) return true;
  ClearError();
  // Emptied first, so that the three are looked up again rather than kept.
  document.AssignPapers(false, "", "", "");
  document.AssignPapers(false, first.c_str(), continuation.c_str(), last.c_str());
  RebuildPagePapers(document);
  const bool papers = document.ReloadPapers(nullptr, userCode, userName);
  const bool pages = document.ReloadPagePapers(nullptr, userCode, userName);
  return papers && pages && !HasError();
}

}  // namespace

void ResetTemplates(QELManagerCore& manager, const QELManagerCore::Selection& selected,
                    const char* userCode, const char* userName) {
  if (!manager.CheckSelection(selected)) return;
  QELFileData& scratch = manager.GetScratch();
  for (const std::string& entry : selected) {
    const std::string text = QELManagerCore::EntryText(entry);
    std::string path;
    if (!manager.LocateEntry(entry, path) || !manager.CheckPassword(path.c_str(), entry)) continue;
    scratch.SetPaperPath(manager.GetDirectories().c_str());
    if (!scratch.Load(path.c_str(), false)) {
      ClearError();
      WarningBox(ManagerMessage("%s〔%s〕無法載入", manager.GetKindName(), text).c_str());
      continue;
    }
    bool basedOnTemplate = false;
    if (!RebindPapers(scratch, userCode, userName, basedOnTemplate)) {
      ShowError();
      WarningBox(ManagerMessage("%s〔%s〕公文用紙無法載入", manager.GetKindName(), text).c_str());
      continue;
    }
    if (basedOnTemplate) continue;
    ClearError();
    static_cast<void>(ExportDocumentFile(scratch, DOC_FILE_TEMPLATE, path.c_str(), false, nullptr));
    ShowError();
  }
  scratch.Clear();
}
