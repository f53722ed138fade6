// The number rules of the print-option dialog: how each up-down step is clamped, how the
// straddle-seal range follows the print range, and the check of OK.
#pragma once

#include <string>

/// The print range and the straddle-seal range, in pages.
struct PrintPages {
  int first = 1;
  int last = 1;
  int sealFirst = 1;
  int sealLast = 1;
};

/// A stepped first page: at least 1, at most the page count, at most the last page (the
/// later rule wins). The seal pages below it are raised to it.
void ClampFirstPage(PrintPages& pages, int pageCount);
/// A stepped last page: at least 1, at least the first page, at most the page count. The
/// seal pages above it are lowered to it.
void ClampLastPage(PrintPages& pages, int pageCount);
/// A stepped seal first page: at least 1, at least the first page, at most the seal last
/// page, at most the last page.
void ClampSealFirstPage(PrintPages& pages);
/// A stepped seal last page: at least 1, at least the seal first page, at least the first
/// page, at most the last page.
void ClampSealLastPage(PrintPages& pages);
/// Copies, the start page number and transcript copies: at least 1, no upper bound.
int ClampCount(int value);

/// The entries OK accepts: 1 <= first <= last <= page count, copies and transcript copies
/// at least 1.
bool PrintEntriesValid(const PrintPages& pages, int pageCount, int copies, int transcripts);
/// At OK: a seal range wider than the print range is narrowed to it.
void NarrowSealRange(PrintPages& pages);

/// The recipients file a chosen name stands for: only its last extension is replaced by
/// ".txt" ("a.b.doc" gives "a.b.txt", "a" gives "a.txt").
std::string RecipientsFileName(const char* name);
