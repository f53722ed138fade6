// The papers of a form by page.
#include "docfile/QRNPaperList.h"

#include "docfile/QRNPaper.h"

QRNPaperList::~QRNPaperList() = default;

QRNPaper* QRNPaperList::PaperOfPage(int page) {
  QRNPaper* own = AssignedPaper(page);
  return own != nullptr ? own : defaultPaper.get();
}

void QRNPaperList::SetDefaultPaper(QRNPaper* paper) { defaultPaper.reset(paper); }

void QRNPaperList::SetPagePaper(int page, QRNPaper* paper) {
  if (paper == nullptr)
    pagePapers.erase(page);
  else
    pagePapers[page].reset(paper);
}

QRNPaper* QRNPaperList::AssignedPaper(int page) const {
  const auto found = pagePapers.find(page);
  return found != pagePapers.end() ? found->second.get() : nullptr;
}
