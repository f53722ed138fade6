// The document program's field list: its fields are QELTextStreams, and it fits the end of
// the text onto the document's last-page paper.
#pragma once

#include "text/TextStreamList.h"

class QELTextStreamList : public TextStreamList {
 public:
  using TextStreamList::TextStreamList;

  [[nodiscard]] LinkTextStream* NewStream(const char* name, QRNPaperList* list) override;
  /// Whether the last page's text fits onto the last-page paper; when it does not, the
  /// fields are laid out again on the ordinary papers.
  bool FitLastPage(FontData* fonts);
  /// Lays the last page out again; the page count when below 2, else 0.
  int RelayoutLastPage(FontData* fonts);

 private:
  /// The first word of page n of each bound field (embedded ones aside) becomes stale; with
  /// withWordsOnly only in the fields holding words on that page.
  void InvalidateLastPage(int n, bool withWordsOnly);
};
