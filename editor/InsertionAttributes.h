// The format new text takes in the document view: the character format typed words get and
// the layout values new frames get. The view starts from the user's defaults and follows the
// text at the caret from then on.
#pragma once

#include <cstdint>

class DefaultTextFormat;

struct InsertionAttributes {
  static constexpr std::uint32_t kNoBackColour = 0xFFFFFFFF;

  // Character format of new words.
  int chineseFont = 0;
  int englishFont = 0;
  int size = 0;  ///< 0.1 mm
  int scale = 100;
  int style = 0;
  int direction = 0;
  std::uint32_t colour = 0;
  std::uint32_t backColour = kNoBackColour;

  // Layout values of new frames.
  int frameDirection = 0;
  int placement = 0;
  int lineAlignment = 0;
  int englishBreak = 0;
  int smallAlignment = 0;
  int charSpacing = 0;  ///< 0.1 mm, as are the other spacings
  int lineSpacing = 0;
  int multiLineSpacing = 0;
  int paragraphSpacing = 0;
  int firstIndent = 0;  ///< Chinese characters, as are the other indents
  int startIndent = 0;
  int endIndent = 0;
  int lineOffset = 0;
  bool avoidEdgePunctuation = false;
  bool avoidWidows = false;
  bool alignDigits = false;
  bool oneLine = false;
  bool turnEnglish = false;
  bool shrinkToFit = false;
  int multiLineLimit = 50;  ///< percent, as frame texts start
  bool notPrinted = false;  ///< new texts show on the screen only

  // Values only text along a figure has.
  bool gradualSize = false;
  bool gradualScale = false;
  int rotationMode = 0;

  // Margins of new table cells, 0.1 mm.
  int cellMarginLeft = 0;
  int cellMarginTop = 0;
  int cellMarginRight = 0;
  int cellMarginBottom = 0;

  /// Takes the user's defaults: fonts, size, colour, cell margins, the frame layout values
  /// and the edge-punctuation, widow and digit flags. Scale, style, direction, back colour,
  /// line offset and the flags the defaults do not hold stay as they are. A fixed English
  /// footnote font (not negative) replaces the default English font.
  void TakeDefaults(const DefaultTextFormat& defaults, int fixedEnglishFont);

  friend bool operator==(const InsertionAttributes&, const InsertionAttributes&) = default;
};
