// Pages and sheets of the document view. A page's paper may count for several printed
// sheets, so the view shows a running sheet number beside the page; navigation is limited
// by the pages the document shows and the least its papers make.
#pragma once

#include <functional>
#include <string>

/// The sheets of pages 1 to n (0 for n < 1); a page whose paper counts no sheets of its
/// own counts one.
using SheetsThrough = std::function<int(int pages)>;

/// The pages the view shows: the document's page count and, once that is known (above 0)
/// outside background-edit mode, at least the last page that holds graphics.
int PagesShown(int pageCount, int lastGraphicsPage, bool backgroundEdit);

/// The last page navigation may reach: the pages shown, raised to the papers' least page
/// count once known, unless multi-address printing runs; 0 while unknown.
int PageLimit(int pagesShown, int pageCountHint, bool multiAddressPrinting);

/// The page a move to `page` lands on: 1 to the limit (PageLimit without multi-address
/// printing); page 1 while no pages are shown.
int ClampPage(int page, int pagesShown, int pageCountHint);

/// The running sheet number of the page: 1 plus the sheets of the pages before it.
int SheetOfPage(int page, const SheetsThrough& sheetsThrough);

/// The page a chosen sheet is on: the first page i below the limit whose running sheet
/// count 1 + sheets of pages 1..i exceeds the sheet, else the limit.
int PageOfSheet(int sheet, int limit, const SheetsThrough& sheetsThrough);

/// The status bar's page text: the sheet, "/" and the total sheets, or "?" for the total
/// when no pages are shown.
std::string PageStatusText(int sheet, int totalSheets, int pagesShown);
