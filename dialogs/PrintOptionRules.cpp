// The print-option dialog's number rules.
#include "dialogs/PrintOptionRules.h"

#include <algorithm>

#include "base/PathName.h"

// Keeps the print and seal ranges in step when one field changes. Each step clamps its own field,
// and a later bound overrides an earlier one; a step of a print page also pulls along the seal
// pages it has passed. With pages 5 to 3 of 6, stepping the first page gives 3.
void ClampFirstPage(PrintPages& pages, int pageCount) {
  int value = std::max(pages.first, 1);
  value = std::min(value, pageCount);
  pages.first = std::min(value, pages.last);
  pages.sealFirst = std::max(pages.sealFirst, pages.first);
  pages.sealLast = std::max(pages.sealLast, pages.first);
}

void ClampLastPage(PrintPages& pages, int pageCount) {
  int value = std::max(pages.last, 1);
  value = std::max(value, pages.first);
  // The page count comes last and wins, so a count of 0 gives a last page of 0 despite the bound
  // of 1.
  pages.last = std::min(value, pageCount);
  pages.sealFirst = std::min(pages.sealFirst, pages.last);
  pages.sealLast = std::min(pages.sealLast, pages.last);
}

void ClampSealFirstPage(PrintPages& pages) {
  int value = std::max(pages.sealFirst, 1);
  value = std::max(value, pages.first);
  value = std::min(value, pages.sealLast);
  pages.sealFirst = std::min(value, pages.last);
}

void ClampSealLastPage(PrintPages& pages) {
  int value = std::max(pages.sealLast, 1);
  value = std::max(value, pages.sealFirst);
  value = std::max(value, pages.first);
  pages.sealLast = std::min(value, pages.last);
}

int ClampCount(int value) { return std::max(value, 1); }

// With a page count of 0 no range passes, as first must be at least 1. The seal pages are not
// looked at.
bool PrintEntriesValid(const PrintPages& pages, int pageCount, int copies, int transcripts) {
  return pages.first >= 1 && pages.first <= pages.last && pages.last <= pageCount && copies >= 1 &&
         transcripts >= 1;
}

void NarrowSealRange(PrintPages& pages) {
  pages.sealFirst = std::max(pages.sealFirst, pages.first);
  pages.sealLast = std::min(pages.sealLast, pages.last);
}

std::string RecipientsFileName(const char* name) {
  char base[PathSize];
  DepartFilenameAppendix(name != nullptr ? name : "", base, nullptr);
  return std::string(base) + ".txt";
}
