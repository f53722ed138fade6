// The document program's field list: its own field class and the fit of the last page onto
// the document's last-page paper.
#include "docfile/QELTextStreamList.h"

#include <new>

#include "base/Error.h"
#include "docfile/QELPaperList.h"
#include "docfile/QELTextStream.h"

LinkTextStream* QELTextStreamList::NewStream(const char* name, QRNPaperList* list) {
  auto* field = new (std::nothrow) QELTextStream(name, list);
  if (field == nullptr) PostError(ERR_NO_MEMORY);
  return field;
}

void QELTextStreamList::InvalidateLastPage(int n, bool withWordsOnly) {
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (!field.IsBound() || field.HasSourceName()) continue;
    std::int32_t first = 0, last = -1;
    field.GetPageRange(n, first, last);
    // A page without a record of its own starts after the page before it.
    if (last >= first || !withWordsOnly) field.InvalidateFrom(first);
  }
}

bool QELTextStreamList::FitLastPage(FontData* fonts) {
  LayoutAll(fonts);
  const int n = GetPageCount();
  auto* papers = dynamic_cast<QELPaperList*>(GetPaperList());
  if (n <= 1 || papers == nullptr || !papers->HasLastPaper()) return false;
  for (std::int32_t i = 0; i < GetCount(); ++i) {
    LinkTextStream& field = *FieldAt(i);
    if (!field.IsBound() || field.HasSourceName()) continue;
    std::int32_t first = 0, last = -1;
    field.GetPageRange(n, first, last);
    if (last < first) continue;
    field.InvalidateFrom(first);
    field.LayoutPage(n, papers->GetLastPaper(), fonts);
  }
  bool fits = true;
  for (std::int32_t i = 0; i < GetCount(); ++i)
    fits = fits && (FieldAt(i)->HasSourceName() || FieldAt(i)->IsLaidOut());
  if (fits) return true;
  // The failed try may have cut the page from the map: its place is still where it began.
  InvalidateLastPage(n, false);
  LayoutAll(fonts);
  return false;
}

int QELTextStreamList::RelayoutLastPage(FontData* fonts) {
  LayoutAll(fonts);
  const int n = GetPageCount();
  if (n < 2) return n;
  InvalidateLastPage(n, true);
  LayoutAll(fonts);
  return 0;
}
