/*
 * Copies the format of new text between an InsertionAttributes record and the texts and words
 * around it. TakeFrameValues and TakeCharacterDefaults read a text's own settings into the record;
 * the two word functions overwrite part of it with what a single word carries, so the word's
 * format prevails when they are called last. GiveFrameFormat goes the other way and puts the
 * record onto a frame text. Each function writes only some of the fields and leaves the others as
 * an earlier call set them, so the order of calls decides the result.
 */
#include "editor/InsertionFormat.h"

#include "editor/InsertionAttributes.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

void TakeFrameValues(InsertionAttributes& attributes, const FrameText& text, FrameTextKind kind) {
  attributes.frameDirection = text.GetDirection();
  attributes.placement = text.GetPlacement();
  attributes.lineAlignment = text.GetLineAlign();
  attributes.englishBreak = text.GetEnglishBreak();
  attributes.smallAlignment = text.GetSmallAlign();
  attributes.avoidEdgePunctuation = text.IsAvoidEdgePunct();
  attributes.avoidWidows = text.IsWidowControl();
  attributes.alignDigits = text.IsDigitAlign();
  attributes.turnEnglish = text.IsTurnEnglish();
  attributes.multiLineSpacing = text.GetMultiLineSpacing();
  attributes.multiLineLimit = text.GetMultiLineLimit();
  attributes.charSpacing = text.GetCharSpacing();
  attributes.lineSpacing = text.GetLineSpacing();
  attributes.paragraphSpacing = text.GetParagraphSpacing();
  attributes.firstIndent = text.GetFirstIndent();
  attributes.startIndent = text.GetStartIndent();
  attributes.endIndent = text.GetEndIndent();
  attributes.lineOffset = text.GetLineOffset();
  // For a field, shrink-to-fit and one-line keep whatever the record held before, and
  // GiveFrameFormat writes them to a new text all the same.
  if (kind != FrameTextKind::kCell) return;
  attributes.shrinkToFit = text.IsShrinkToFit();
  attributes.oneLine = text.IsOneLine();
}

void TakeCharacterDefaults(InsertionAttributes& attributes, const BaseTextStream& text,
                           int fixedEnglishFont) {
  attributes.notPrinted = text.IsNotPrinted();
  // The call fills the record's fields in place, so the fixed English font has to be stored after
  // it or it would be overwritten.
  text.GetDefaultFormat(attributes.chineseFont, attributes.englishFont, attributes.size,
                        attributes.scale, attributes.style, attributes.direction, attributes.colour,
                        attributes.backColour);
  if (fixedEnglishFont >= 0) attributes.englishFont = fixedEnglishFont;
}

void GiveFrameFormat(const InsertionAttributes& attributes, FrameText& text, int fixedEnglishFont) {
  text.SetDirection(attributes.frameDirection);
  text.SetPlacement(attributes.placement);
  text.SetLineAlign(attributes.lineAlignment);
  text.SetEnglishBreak(attributes.englishBreak);
  text.SetSmallAlign(attributes.smallAlignment);
  text.SetAvoidEdgePunct(attributes.avoidEdgePunctuation);
  text.SetWidowControl(attributes.avoidWidows);
  text.SetDigitAlign(attributes.alignDigits);
  text.SetTurnEnglish(attributes.turnEnglish);
  text.SetMultiLineSpacing(attributes.multiLineSpacing);
  text.SetMultiLineLimit(attributes.multiLineLimit);
  text.SetCharSpacing(attributes.charSpacing);
  text.SetLineSpacing(attributes.lineSpacing);
  text.SetParagraphSpacing(attributes.paragraphSpacing);
  text.SetFirstIndent(attributes.firstIndent);
  text.SetStartIndent(attributes.startIndent);
  text.SetEndIndent(attributes.endIndent);
  text.SetLineOffset(attributes.lineOffset);
  text.SetShrinkToFit(attributes.shrinkToFit);
  text.SetOneLine(attributes.oneLine);
  // The record is const here, so the fixed font is chosen in the argument and the record keeps its
  // own English font. Font 0 counts as a fixed font; only a negative number means there is none.
  text.SetDefaultFormat(
      attributes.chineseFont, fixedEnglishFont >= 0 ? fixedEnglishFont : attributes.englishFont,
      attributes.size, attributes.scale, attributes.style, attributes.direction, attributes.colour);
}

// Only one of the two fonts comes from the word. The other keeps its earlier value, as do the back
// colour and the not-printed flag.
void TakeWordCharacterFormat(InsertionAttributes& attributes, const BaseWord& word,
                             int fixedEnglishFont) {
  attributes.colour = word.GetColor();
  const int code = word.GetCode();
  if (code >= BaseWord::kImage && code != BaseWord::kFrameName)
    attributes.chineseFont = word.GetFont();
  else
    attributes.englishFont = word.GetFont();
  // Standing after the branch, this replaces the font just read from an English word and also
  // applies when the word set the Chinese font.
  if (fixedEnglishFont >= 0) attributes.englishFont = fixedEnglishFont;
  attributes.size = word.GetSize();
  attributes.scale = word.GetScale();
  attributes.style = word.GetStyle();
  attributes.direction = word.GetDirection();
}

void TakeWordParagraphFormat(InsertionAttributes& attributes, const FrameTextWord& word,
                             FrameText& text) {
  attributes.lineOffset = word.GetLineOffset();
  attributes.lineAlignment = word.GetLineAlign();
  attributes.smallAlignment = word.GetSmallAlign();
  attributes.firstIndent = word.GetFirstIndent();
  attributes.startIndent = word.GetStartIndent();
  attributes.endIndent = word.GetEndIndent();
  // The text is given the values just stored, so the record and the text's own settings agree when
  // the function returns.
  text.SetLineOffset(attributes.lineOffset);
  text.SetLineAlign(attributes.lineAlignment);
  text.SetSmallAlign(attributes.smallAlignment);
  text.SetFirstIndent(attributes.firstIndent);
  text.SetStartIndent(attributes.startIndent);
  text.SetEndIndent(attributes.endIndent);
}
