// The papers of a form by page.
#include "docfile/QRNPaperList.h"

#include "base/ListNode.h"
#include "docfile/QRNPaper.h"

// Finds the paper of a page: its own if one is assigned, else the default. PaperOfPage and
// SetPagePaper both go through AssignedPaper, so the earliest of several papers sharing a page
// counts.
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
    // The new paper goes in right behind the old one before that is deleted, which keeps its place
    // in the order and leaves the old paper assigned if adding fails.
    const bool added =
        old != nullptr ? pagePapers.InsertAfter(old, paper) : pagePapers.Append(paper);
    if (!added) {
      delete paper;
      return;
    }
  }
  if (old != nullptr) pagePapers.Delete(old);
}

QRNPaper* QRNPaperList::AssignedPaper(int page) const {
  for (const ListNode* node = pagePapers.GetHead(); node != nullptr; node = node->next) {
    auto* paper = static_cast<QRNPaper*>(node->object);
    if (paper->GetPageNumber() == page) return paper;
  }
  return nullptr;
}
