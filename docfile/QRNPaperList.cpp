// The papers of a form by page.
#include "docfile/QRNPaperList.h"

#include <new>

#include "base/Error.h"
#include "docfile/QRNPaper.h"

QRNPaperList::~QRNPaperList() = default;

QRNPaper* QRNPaperList::PaperOfPage(int page) {
  QRNPaper* own = AssignedPaper(page);
  return own != nullptr ? own : defaultPaper.get();
}

void QRNPaperList::SetDefaultPaper(QRNPaper* paper) { defaultPaper.reset(paper); }

void QRNPaperList::SetPagePaper(int page, QRNPaper* paper) {
  QRNPaper* old = AssignedPaper(page);
  if (paper != nullptr) {
    paper->SetPageNumber(page);
    const bool added =
        old != nullptr ? pagePapers.InsertAfter(old, paper) : pagePapers.Append(paper);
    if (!added) {
      delete paper;
      return;
    }
  }
  if (old != nullptr) pagePapers.Delete(old);
}

QRNPaper* QRNPaperList::AssignedPaper(int page) {
  for (Object* o = pagePapers.First(); o != nullptr; o = pagePapers.Next(o)) {
    auto* paper = static_cast<QRNPaper*>(o);
    if (paper->GetPageNumber() == page) return paper;
  }
  return nullptr;
}

QRNPaper* QRNPaperList::EnsureDefaultPaper() {
  if (defaultPaper == nullptr) {
    defaultPaper.reset(new (std::nothrow) QRNPaper);
    if (defaultPaper == nullptr) PostError(ERR_NO_MEMORY);
  }
  return defaultPaper.get();
}
