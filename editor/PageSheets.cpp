/*
 * Converts between pages and running sheet numbers through a caller's cumulative count, and bounds
 * page navigation.
 */
#include "editor/PageSheets.h"

#include <algorithm>

int PagesShown(int pageCount, int lastGraphicsPage, bool backgroundEdit) {
  if (pageCount <= 0 || backgroundEdit) return pageCount;
  return std::max(pageCount, lastGraphicsPage);
}

int PageLimit(int pagesShown, int pageCountHint, bool multiAddressPrinting) {
  if (pagesShown <= 0 || multiAddressPrinting) return pagesShown;
  return std::max(pagesShown, pageCountHint);
}

int ClampPage(int page, int pagesShown, int pageCountHint) {
  const int limit = PageLimit(pagesShown, pageCountHint, false);
  // Without pages only page 1 can stand; it is where the first field will lay out.
  if (limit <= 0) return 1;
  return std::clamp(page, 1, limit);
}

// Page 1 is sheet 1 without calling the function.
int SheetOfPage(int page, const SheetsThrough& sheetsThrough) {
  return 1 + (page > 1 ? sheetsThrough(page - 1) : 0);
}

// With pages of 2, 1 and 3 sheets and limit 3, sheet 3 fails on page 1 (1 + 2 is not above 3) and
// matches page 2 (1 + 3).
int PageOfSheet(int sheet, int limit, const SheetsThrough& sheetsThrough) {
  for (int page = 1; page < limit; ++page)
    if (1 + sheetsThrough(page) > sheet) return page;
  return limit;
}

std::string PageStatusText(int sheet, int totalSheets, int pagesShown) {
  const std::string total = pagesShown > 0 ? std::to_string(totalSheets) : "?";
  return std::to_string(sheet) + "/" + total;
}
