// Turning pages by key and by command, and going to a sheet.
#include <cstdint>

#include "dialogs/ui/DisplayPageSelector.h"
#include "docfile/LinkTextStream.h"
#include "editor/PageKeyScroll.h"
#include "editor/PageSheets.h"
#include "editor/ui/QelEditView.h"

// Turns pages in a fixed order: selections are hidden unless a setting keeps them, GotoPage shows
// the new page, then the caret follows or text editing ends. Keys first scroll within the page and
// turn it only when no scroll position is left; the commands turn it at once.
int QelEditView::PageHeight() const {
  int width, height;
  GetPageSize(width, height);
  return height;
}

void QelEditView::ScrollToTop(int top) { ScrollTo(VisiblePart().left, top); }

int QelEditView::NavigationLimit() {
  // Counted afresh: typing since the last page change may have added or removed pages.
  return PageLimit(GetPageCountShown(), document.GetPapers().PageCountHint(), multiAddressPrinting);
}

void QelEditView::LeavePage() {
  if (!settings.peii) HideSelections();
}

LinkTextStream* QelEditView::CaretField() const {
  // A field caret stream is always one of the document's fields.
  return Caret().InFieldText() ? static_cast<LinkTextStream*>(Caret().text) : nullptr;
}

void QelEditView::FollowCaretToPage() {
  LinkTextStream* field = CaretField();
  std::int32_t first = 0;
  // The range starts out empty (0 to -1), so a caret outside any field ends text editing just as a
  // field without text on this page does.
  std::int32_t last = -1;
  if (field != nullptr) field->GetPageRange(currentPage, first, last);
  if (last < first) {
    EndTextEditing();
    return;
  }
  SetCaretIndex(first);
  ShowCaret(false);
}

void QelEditView::PageUp(bool byKey) {
  if (byKey) {
    if (const auto top = PageUpScrollTop(VisiblePart())) {
      ScrollToTop(*top);
      return;
    }
  }
  if (currentPage <= 1) return;
  LeavePage();
  GotoPage(currentPage - 1, true);
  FollowCaretToPage();
  if (byKey) {
    // Paging back by key lands at the foot of the earlier page, so reading continues upwards.
    if (const auto top = BottomShownTop(VisiblePart(), PageHeight())) ScrollToTop(*top);
  }
}

void QelEditView::PageDown(bool byKey) {
  if (byKey) {
    if (const auto top = PageDownScrollTop(VisiblePart(), PageHeight())) {
      ScrollToTop(*top);
      return;
    }
  }
  LeavePage();
  const int limit = NavigationLimit();
  // A limit of 0 stops nothing. With limit 3 on page 3, the call returns, unless
  // multiAddressPrinting is on: then currentPage becomes 0 and GotoPage shows page 1, whether or
  // not another recipient was merged.
  if (limit > 0 && currentPage >= limit) {
    if (!multiAddressPrinting) return;
    if (!MergeNextRecipient()) EndPrintSession();
    currentPage = 0;
  }
  GotoPage(currentPage + 1, true);
  // Layout must reach this page before FollowCaretToPage asks for its range; currentPage is
  // already the new page, so one further page is laid out.
  if (LinkTextStream* field = CaretField())
    field->LayoutToPage(currentPage + 1, document.GetFontData());
  FollowCaretToPage();
  if (byKey) {
    if (const auto top = TopShownTop(VisiblePart())) ScrollToTop(*top);
  }
}

void QelEditView::CmPreviousPage() { PageUp(false); }

void QelEditView::CmNextPage() { PageDown(false); }

void QelEditView::CmGotoPage() {
  LeavePage();
  if (LinkTextStream* field = CaretField()) {
    // The whole field is laid out before the limit is taken, so that its later pages count.
    field->LayoutAll(document.GetFontData());
    RefreshPageNumber();
  }
  const int limit = NavigationLimit();
  if (limit <= 1) return;
  std::int32_t sheet = currentSheet;
  if (!RunDisplayPageSelector(this, &sheet, document.CountSheets(limit))) return;
  // The selector works in sheets, so the chosen sheet is turned back into a page within the limit.
  const int page =
      PageOfSheet(sheet, limit, [this](int pages) { return document.CountSheets(pages); });
  if (page == currentPage) return;
  GotoPage(page, true);
  FollowCaretToPage();
}
