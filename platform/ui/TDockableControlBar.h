// A tool bar of a frame's docking harbour: a row (or column) of gadgets — picture buttons and
// text buttons that send command ids to the frame, separators, and controls — with a caption
// shown while it floats, and hints in the frame's status bar while the mouse is over a button.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/TWindow.h"

namespace platform {

class TDockableControlBar : public TWindow {
 public:
  /// The side of a text button, in pixels.
  static constexpr int kTextButtonSide = 24;

  /// A bar of `frame` (a TFrameWindow) with the caption it shows while floating.
  TDockableControlBar(TWindow* frame, const char* big5Caption);
  ~TDockableControlBar() override;

  /// A button showing the icon resource `commandId`; a click routes `commandId` through
  /// the frame as its menu item would.
  void InsertButtonGadget(int commandId);
  /// A 24 x 24 button showing one text, sending `commandId` as a picture button does.
  void InsertTextGadget(int commandId, const char* big5Text);
  /// Replaces the text of the text button of `commandId` in place; false when there is none.
  bool SetGadgetText(int commandId, const char* big5Text);
  /// "" when there is no text button of `commandId`.
  std::string GetGadgetText(int commandId) const;
  /// An empty gap `width` pixels wide (high in a vertical bar).
  void InsertSeparatorGadget(int width);
  /// Shows a control that has this bar for its parent (made now when it is not yet), at the
  /// width it was made with (a button at its height too).
  bool InsertControlGadget(TWindow& control);
  /// Removes every gadget; the controls among them are destroyed (their objects stay the
  /// caller's).
  void RemoveGadgets();
  int GetGadgetCount() const;
  /// The command ids of the buttons, in order (0 for separators and controls).
  std::vector<int> GetGadgetCommands() const;

  /// The font of the gadgets' texts and of the controls put in later, in points; the
  /// desktop's own size while 0.
  void SetGadgetFontSize(int points);
  int GetGadgetFontSize() const { return fontPoints_; }

  /// Hints on: while the mouse is over a button, the frame's status bar shows the text the
  /// source gives for its command id.
  void SetHintMode(bool on) { hints_ = on; }
  bool GetHintMode() const { return hints_; }
  void SetHintSource(std::function<std::string(int)> source) { hintSource_ = std::move(source); }
  /// Shows the hint for a command as the mouse would (what the hover does).
  void ShowHint(int commandId);

 protected:
  [[nodiscard]] bool PerformCreate() override;

 private:
  void Clicked(int commandId);

  void ApplyGadgetFont();

  bool hints_ = true;
  int fontPoints_ = 0;
  std::function<std::string(int)> hintSource_;
};

}  // namespace platform
