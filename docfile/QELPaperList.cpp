// The document's choice of paper for a page.
#include "docfile/QELPaperList.h"

#include "docfile/QRNPaper.h"

QELPaperList::QELPaperList() = default;

QELPaperList::~QELPaperList() = default;

QRNPaper* QELPaperList::PaperOfPage(int page) {
  if (mode == kOddEven) {
    if (QRNPaper* own = AssignedPaper(page)) return own;
    if (page % 2 == 0 && hasContinuation) return GetDefaultPaper();
    return firstPaper.get();
  }
  // In this mode page 1 takes the first paper even if another is assigned to it. Odd-even mode
  // asks for an assigned paper first, so there page 1 can have its own.
  if (page < 2) return firstPaper.get();
  if (QRNPaper* own = AssignedPaper(page)) return own;
  return hasContinuation ? GetDefaultPaper() : firstPaper.get();
}

void QELPaperList::SetFirstPaper(QRNPaper* paper) { firstPaper.reset(paper); }

void QELPaperList::SetLastPaper(QRNPaper* paper) {
  lastPaper.reset(paper);
  hasLastPaper = paper != nullptr;
}
