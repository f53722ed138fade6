/*
 * Loads the format for new text from a set of defaults, field by field. Attributes without an
 * assignment here, such as shrinkToFit, oneLine and notPrinted, keep the values they had before
 * the call.
 */
#include "editor/InsertionAttributes.h"

#include "text/DefaultTextFormat.h"

void InsertionAttributes::TakeDefaults(const DefaultTextFormat& defaults, int fixedEnglishFont) {
  chineseFont = defaults.chineseFont;
  // Zero is a usable font index, so only a negative argument falls back to the default English
  // font: 0 selects font 0, -1 takes defaults.englishFont.
  englishFont = fixedEnglishFont >= 0 ? fixedEnglishFont : defaults.englishFont;
  size = defaults.size;
  colour = static_cast<std::uint32_t>(defaults.textColor);

  cellMarginLeft = defaults.marginLeft;
  cellMarginTop = defaults.marginTop;
  cellMarginRight = defaults.marginRight;
  cellMarginBottom = defaults.marginBottom;

  frameDirection = defaults.direction;
  placement = defaults.placement;
  lineAlignment = defaults.lineAlignment;
  englishBreak = defaults.englishBreak;
  smallAlignment = defaults.smallAlignment;
  charSpacing = defaults.charSpacing;
  lineSpacing = defaults.lineSpacing;
  paragraphSpacing = defaults.paragraphSpacing;
  firstIndent = defaults.paragraphIndent;
  startIndent = defaults.lineStartIndent;
  endIndent = defaults.lineEndIndent;
  avoidEdgePunctuation = defaults.avoidLineStartPunctuation;
  avoidWidows = defaults.avoidWidows;
  alignDigits = defaults.alignDigits;
}
