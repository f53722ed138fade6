#include "editor/FieldPageWords.h"

#include "docfile/LinkTextStream.h"
#include "text/BaseWord.h"

void FieldPageWords::Check(LinkTextStream& stream, int shownPage) {
  std::int32_t pageFirst = 0, pageLast = -1;
  stream.GetPageRange(shownPage, pageFirst, pageLast);
  const std::int32_t words = stream.GetCount();
  // Edits on the page shift its end by the change of the count, edits before it both ends.
  const bool shifted = first == pageFirst || pageFirst - words == first - count;
  const bool same =
      field == &stream && page == shownPage && shifted && pageLast - words == last - count;
  field = &stream;
  page = shownPage;
  count = words;
  first = pageFirst;
  last = pageLast;
  if (same) return;
  for (std::int32_t i = pageFirst; i <= pageLast && i < words; ++i) {
    const BaseWord& word = *stream.GetWord(i);
    int x = 0, y = 0, w = 0, h = 0;
    word.GetPosition(x, y);
    word.GetBounds(w, h);
    stream.AddWordDirtyRect(word, x, y, x + w - 1, y + h - 1);
  }
}
