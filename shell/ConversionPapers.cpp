// Loading a conversion's papers, and naming the one found nowhere.
#include "shell/ConversionPapers.h"

#include <vector>

#include "base/Error.h"
#include "docfile/ExchangeFieldsOnCells.h"
#include "docfile/PapersInUse.h"
#include "docfile/QELFileData.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "shell/DocFileType.h"

namespace {

/// A document without papers or a template: its fields have no cells to be bound to.
constexpr char kNoPaperText[] = "文卷未指定公文用紙";

}  // namespace

const QRNPaper* MissingPaper(QELPaperList& papers) {
  // An entry with an empty name asks for no paper and is passed over; a name with an empty path is
  // one that was not found.
  for (const QRNPaper* paper : PapersInUse(papers))
    if (*paper->GetName() != '\0' && *paper->GetPath() == '\0') return paper;
  return nullptr;
}

std::string MissingPaperLine(const QRNPaper& paper) {
  const char* searched = paper.GetSearchedDirectories();
  return std::string("找不到表格檔：") + paper.GetName() + "（用紙目錄：" +
         (*searched != '\0' ? searched : "未設定") +
         "）；請將用紙放入用紙目錄，或以 USE_PAPER 指定載有用紙目錄與首頁用紙的標記文字檔";
}

bool BindFieldsToPapers(QELFileData& doc, const char* userCode, const char* userName) {
  // Clearing first means that an error pending afterwards comes from these loads.
  ClearError();
  // Both loads run before either result is tested, so a failure of the main papers does not keep
  // the page papers from loading.
  const bool papers = doc.LoadPapers(nullptr, userCode, userName);
  const bool pagePapers = doc.LoadPagePapers(nullptr, userCode, userName);
  if (papers && pagePapers) return true;
  std::string first, continuation, last;
  // The more specific explanation replaces whatever the loads posted. If the document names a
  // paper and none is missing, neither branch runs and the load's own error stays pending.
  if (!doc.GetPaperNames(first, continuation, last) && first.empty()) {
    ClearError();
    PostErrorText(kNoPaperText);
  } else if (const QRNPaper* missing = MissingPaper(doc.GetMainPapers())) {
    ClearError();
    PostErrorText(MissingPaperLine(*missing).c_str());
  }
  return false;
}

void PlaceImportedFields(QELFileData& doc, int inFormat) {
  if (inFormat != DOC_FILE_QEL && inFormat != DOC_FILE_TEMPLATE)
    static_cast<void>(PutExchangeFieldsOnCells(doc));
}

bool WritesFieldsThroughPapers(const QELFileData& doc, int outFormat) {
  // Word output depends on the papers only when the document has a template; the three text and
  // frame list formats depend on them in every case.
  return outFormat == DOC_FILE_TEXT || outFormat == DOC_FILE_PLAIN_TEXT ||
         outFormat == DOC_FILE_FRAME_LIST || (outFormat == DOC_FILE_WORD && doc.HasTemplate());
}
