// The Yes/No/Cancel question that places itself beside a rectangle of the screen, so that
// it does not hide the text it asks about.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class PromptYesNoDialog : public platform::TDialog {
 public:
  enum : int { IDD_PROMPT_YES_NO = 111, IDC_NO = 500, IDC_YES = 501, IDC_QUESTION = 502 };

  /// The rectangle (left, top, right, bottom) is in screen pixels. Yes and OK set `answer`
  /// to true, No to false; both set `answered`, which Cancel leaves alone.
  PromptYesNoDialog(platform::TWindow* parent, const char* text, int left, int top, int right,
                    int bottom, bool yesIsDefault, bool* answer, bool* answered);

  void SetupWindow() override;

 private:
  void Answer(bool yes);
  /// Below the rectangle, else above it; centred on it, kept inside the screen's edges.
  void PlaceBesideRectangle();

  std::string text;
  int left;
  int top;
  int right;
  int bottom;
  bool yesIsDefault;
  bool* answer;
  bool* answered;
};
