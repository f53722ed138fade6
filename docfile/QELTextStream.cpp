// The document program's field.
#include "docfile/QELTextStream.h"

void QELTextStream::SetSelectionIndents(int first, int start, int end) {
  if (!hasSelection || GetCount() == 0) return;
  const std::int32_t selectionEnd = selEnd;
  std::int32_t paragraph = ParagraphStart(selStart);
  while (paragraph < GetCount()) {
    SetParagraphIndents(paragraph, first, start, end);
    const std::int32_t next = ParagraphEnd(paragraph) + 1;
    // A paragraph beginning exactly at selectionEnd still counts: with paragraphs 0-9 and 10-19, a
    // selection from 3 to 10 indents both. The first test stops the loop if the position fails to
    // advance.
    if (next <= paragraph || next > selectionEnd) break;
    paragraph = next;
  }
}

void QELTextStream::SetParagraphIndents(std::int32_t index, int first, int start, int end) {
  FrameText::SetParagraphIndents(index, first, start, end);
}
