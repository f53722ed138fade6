// A scrollable list of single-line texts in the fixed font, with scroll bars that appear only
// when the texts do not fit: the base of the palettes, the phrase picker and the backup list.
#pragma once

#include <cstdint>

#include "base/StringList.h"
#include "base/ui/BaseWindow.h"

class TextWindow : public BaseWindow {
 public:
  /// Bits of the bar flags.
  enum : std::uint8_t { kHorizontalBar = 0x01, kVerticalBar = 0x02 };

  TextWindow(platform::TWindow* parent, const char* title);
  ~TextWindow() override;

  /// Appends a copy of the text; a text that starts with a line feed adds nothing and only
  /// refreshes the scroll bars. Otherwise nothing is refreshed, so that many lines can be
  /// added with one refresh. A null text is ignored.
  void AddLine(const char* text);
  /// AddLine for each text, then UpdateScrollBars.
  void AddLines(StringList& texts);
  StringList& GetLines() { return lines; }
  int GetLineCount() const { return lines.GetCount(); }
  /// The text of a line; the empty text outside the lines.
  const char* GetLine(int index);
  /// The horizontal scroll offset in pixels and the first visible line.
  void GetScrollPosition(int& offset, int& top) const;
  /// Deletes the texts and scrolls back to the start.
  void ClearLines();
  /// The left indent of every line in pixels.
  void SetIndent(int pixels);
  /// Shows or removes each scroll bar as the texts need, sets their ranges and thumbs, and
  /// invalidates the window. Nothing before the window exists.
  void UpdateScrollBars();

  std::uint8_t GetBarFlags() const { return barFlags; }
  /// The height of a line: the system fixed font's.
  static int LineHeight();

  /// Draws the visible lines in black from the top line, at the indent less the offset.
  void Draw(GDI& gdi) override;
  /// Fits the scroll bars to the lines added before the window existed.
  void SetupWindow() override;
  /// The navigation keys scroll as the scroll bars do.
  void KeyInput(int character, KeyCode keyCode) override;

 private:
  void EvSize(const platform::TMessage& msg);
  void VerticalScroll(unsigned code, int thumb);
  void HorizontalScroll(unsigned code, int thumb);
  /// The new position of a bar after a scroll code.
  int ScrollTarget(int bar, unsigned code, int thumb, int line, int page) const;
  void ShowBar(std::uint8_t flag, unsigned style, bool show);
  int ClientHeight();
  int ClientWidth();

  StringList lines;
  std::int32_t widest = 0;
  std::int32_t horizontalOffset = 0;
  std::int32_t topLine = 0;
  std::int32_t indent = 0;
  std::uint8_t barFlags = 0;
};
