// The papers the document is laid out on, the paper commands, and the page the view shows.
#include "docfile/QRNPaper.h"
#include "editor/ui/QelEditView.h"

bool QelEditView::LoadPapers(bool /*quiet*/, bool rebind) {
  if (!document.LoadPapers(this, request.userCode.c_str(), request.userName.c_str())) return false;
  if (!document.LoadPagePapers(this, request.userCode.c_str(), request.userName.c_str())) {
    return false;
  }
  if (rebind) document.RebindPapers();
  document.RelayoutFields();
  GotoPage(currentPage, true);
  return true;
}

bool QelEditView::ChoosePapers(bool /*isNew*/) { return false; }

bool QelEditView::ChooseInsertPapers() { return false; }

int QelEditView::GetPageCountShown() {
  pagesShown = document.CountPages();
  return pagesShown;
}

void QelEditView::GotoPage(int page, bool recount) {
  const int pages = recount ? GetPageCountShown() : pagesShown;
  currentPage = page < 1 ? 1 : (pages > 0 && page > pages ? pages : page);
  if (QRNPaper* paper = document.GetPaperOfPage(currentPage)) {
    int code, width, height, orientation;
    paper->GetPaperSize(code, width, height, orientation);
    SetPaper(code, width, height, orientation);
  }
  InvalidatePage(0, 0, kWholeView, kWholeView);
}

void QelEditView::ShowPageNumber() {}

void QelEditView::RefreshPageNumber() {}

void QelEditView::CmChangePapers(int /*commandId*/) {}

void QelEditView::CmChangePapersPlain() {}

void QelEditView::CmInsertPages() {}

void QelEditView::CmEditPaper() {}
