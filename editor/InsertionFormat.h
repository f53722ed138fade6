// The insertion attributes and the texts they come from and go to: the caret's field or cell
// text gives its frame values and default format, the word at the caret its own format, and
// a new frame text takes them all.
#pragma once

class BaseTextStream;
class BaseWord;
class FrameText;
class FrameTextWord;
struct InsertionAttributes;

/// A cell's text carries two frame values more than a field's.
enum class FrameTextKind { kField, kCell };

/// Direction, placement, line and small alignment, English break, the edge-punctuation, widow,
/// digit and turn-English flags, the spacings and the multi-line limit, the indents and the
/// line offset; for a cell also shrink-to-fit and one-line.
void TakeFrameValues(InsertionAttributes& attributes, const FrameText& text, FrameTextKind kind);

/// The not-printed flag and the default character format of any text; a fixed English font
/// (not negative) stands for the English one.
void TakeCharacterDefaults(InsertionAttributes& attributes, const BaseTextStream& text,
                           int fixedEnglishFont);

/// The frame values of TakeFrameValues (both extra cell values too) and the default
/// character format onto a new frame text; a fixed English font (not negative) stands for
/// the English one.
void GiveFrameFormat(const InsertionAttributes& attributes, FrameText& text, int fixedEnglishFont);

/// The word's colour, size, scale, style and direction, and its font: the Chinese font for
/// codes from 256 on, the English one below and for a field marker; a fixed English font (not
/// negative) stands for the English one.
void TakeWordCharacterFormat(InsertionAttributes& attributes, const BaseWord& word,
                             int fixedEnglishFont);

/// The word's line offset, line and small alignment and indents, which also become the
/// text's values for new words.
void TakeWordParagraphFormat(InsertionAttributes& attributes, const FrameTextWord& word,
                             FrameText& text);
