// Where the caret stands: the text it is in, which kind of text that is, the character index in
// it, and for a cell's text the cell. The views keep one and ask it which kind of text the caret
// edits.
#pragma once

#include <cstdint>

class BaseTextStream;
class TableFrame;

struct CaretPlace {
  // The kinds of text the caret can be in; 0 while it has never been in one.
  static constexpr int kFieldStream = 2400;
  static constexpr int kCellStream = 2401;
  static constexpr int kLineStream = 2402;

  BaseTextStream* text = nullptr;
  int kind = 0;
  std::int32_t index = 0;
  TableFrame* cell = nullptr;  ///< the cell of a cell text at the caret

  bool InFieldText() const { return kind == kFieldStream; }
  bool InCellText() const { return kind == kCellStream; }
  bool InLineText() const { return kind == kLineStream; }
};
