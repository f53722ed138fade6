// Writes alternating white and black runs into a 1-bit row cleared to white: white runs
// only advance, black runs set their bits. Nothing is written past the row's width.
#pragma once

class RowRuns {
 public:
  RowRuns(unsigned char* target, int pixels, bool startBlack = false)
      : row(target), width(pixels), black(startBlack) {}

  /// Writes a run of the current colour, then switches the colour.
  void Put(int length);
  /// The pixels covered so far (may pass the width).
  int Written() const { return position; }
  bool IsBlack() const { return black; }

 private:
  unsigned char* row;
  int width;
  bool black;
  int position = 0;
};
