// The one-dimensional (Modified Huffman) run codes of ITU-T T.4: terminating codes for runs
// of 0-63 and make-up codes for multiples of 64 up to 2560, of white and of black.
#pragma once

struct T4Code {
  int run = 0;          ///< the run length the code stands for
  int bits = 0;         ///< the code's length in bits
  bool makeUp = false;  ///< a make-up code: the run continues with the next code
};

/// Finds the code of the colour that begins the 16-bit window (first bit most significant):
/// the make-up codes of the colour (including those shared by both colours) first, then
/// its terminating codes. False when none matches.
bool MatchT4Code(unsigned window, bool black, T4Code& code);
