// The text holding the marked block, with its kind and cell: the caret's text while the block
// is marked there, another text once the caret has moved on. Its highlight is drawn off and the
// block forgotten before a command changes the text.
#pragma once

#include "editor/CaretPlace.h"

struct PendingBlock {
  BaseTextStream* text = nullptr;
  int kind = 0;
  TableFrame* cell = nullptr;
  bool taken = false;  ///< a command moved the caret to the pending selection

  /// The block lies in the caret's text.
  void MarkAt(const CaretPlace& caret) {
    text = caret.text;
    kind = caret.kind;
    cell = caret.cell;
  }
  /// No block waits; whether one was taken stays as it was.
  void Forget() {
    text = nullptr;
    kind = 0;
    cell = nullptr;
  }
};
