// The borderless window that shows the logo picture while the program starts.
#pragma once

#include <memory>

#include "platform/ui/TWindow.h"

class BaseImage;

class LogoWindow : public platform::TWindow {
 public:
  /// A pop-up window around `picture` (may be empty: a blank area).
  explicit LogoWindow(std::unique_ptr<BaseImage> picture);
  ~LogoWindow() override;

  /// The picture's width and height (0 for none).
  int PictureWidth() const;
  int PictureHeight() const;
  /// Places the window at the centre of the screen, 8 pixels larger than the picture.
  void Centre();
  void Paint(platform::DrawDevice& dc, bool erase, const platform::Rect& rect) override;

 private:
  std::unique_ptr<BaseImage> picture_;
};

/// The logo window of the start, null when none is shown.
LogoWindow* CurrentLogoWindow();
/// Shows the logo of "logo.bmp" from the program directory, else the current directory,
/// else the server directory of the settings (then kept as the run's LogoDirectory). False
/// when the window cannot be made.
bool ShowLogoWindow(const char* programDirectory);
/// Closes the logo window, when one is shown, after a short pause so it can be seen.
void CloseLogoWindow();
