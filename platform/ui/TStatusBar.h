// The status bar at the bottom of a decorated frame: the message text at the left, and text
// fields of fixed widths at the right in the order they were inserted.
#pragma once

#include <memory>
#include <string>

namespace platform {

class TStatusBar {
 public:
  TStatusBar();
  ~TStatusBar();
  TStatusBar(const TStatusBar&) = delete;
  TStatusBar& operator=(const TStatusBar&) = delete;

  /// Adds an empty text field `widthInChars` average characters of the bar's font wide, to
  /// the right of those before; its index (0 for the first).
  int InsertTextGadget(int widthInChars);
  int GetGadgetCount() const;
  /// Sets the Big5 text of the field at `index`; nothing for an index without a field.
  void SetGadgetText(int index, const char* big5Text);
  /// The text of the field; empty for an index without a field.
  std::string GetGadgetText(int index) const;

  /// The message text at the left (Big5).
  void SetText(const char* big5Text);
  std::string GetText() const;

  /// The bar and its Qt widgets; defined inside platform/ui only (StatusBarImpl_p.h).
  struct Impl;

 private:
  friend Impl& ImplOf(const TStatusBar& bar);
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
