// Drawing a text window's visible lines in a Chinese and an English font, character by
// character, as the phrase picker and the history viewer show them.
#pragma once

class GDI;
class TextWindow;

/// The fonts and code conversion the lines are drawn with.
struct LineFonts {
  int chineseFont = 0;
  int englishFont = 0;
  int footnoteType = 0;
  int displayType = 0;
};

/// From the top line of the scroll position, one line a line height: a double-byte character
/// a line height wide in the Chinese font, a single-byte one as wide as the English font makes
/// it at that size (half-width), from the horizontal scroll offset.
void DrawLinesInFonts(TextWindow& window, GDI& gdi, const LineFonts& fonts);
