// The document program's field: indents are set paragraph by paragraph over the selection.
#pragma once

#include "docfile/LinkTextStream.h"

class QELTextStream : public LinkTextStream {
 public:
  using LinkTextStream::LinkTextStream;

  /// Each paragraph the selection touches takes the indents whole.
  void SetSelectionIndents(int first, int start, int end) override;
  void SetParagraphIndents(std::int32_t index, int first, int start, int end) override;
};
