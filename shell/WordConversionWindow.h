// The window shown while the outside word-processor converter runs, with a Cancel that ends
// it. The converter's run belongs to the programs without windows; a program with windows
// installs its window here at its start. Without one the conversion runs unseen and cannot
// be cancelled.
#pragma once

class WordConversionWindow {
 public:
  virtual ~WordConversionWindow() = default;
  /// Shows the window; its Cancel sets `*cancel` and takes the window away.
  virtual void Open(bool* cancel) = 0;
  /// Lets the window repaint and take its Cancel while the converter runs.
  virtual void Pump() = 0;
  /// The conversion ended: a window still shown (not `cancelled`) is closed.
  virtual void Close(bool cancelled) = 0;
};

/// Installs the window (null removes it; the caller keeps ownership); the previous one.
WordConversionWindow* SetWordConversionWindow(WordConversionWindow* window);
