// The window a form opens in until the form editor comes: it holds the form's file names
// and shows its caption, so the openers, the captions and the recent-file list work for
// forms as they do for documents.
#pragma once

#include <string>

#include "platform/ui/TWindow.h"

class FormStandInView : public platform::TWindow {
 public:
  /// The caption "[表格]" and the output file's directory joined with the title.
  FormStandInView(platform::TWindow* parent, const char* path, const char* title,
                  const char* outFile);

  const std::string& GetPath() const { return path_; }
  const std::string& GetCaption() const { return caption_; }
  void SetupWindow() override;

 private:
  std::string path_;
  std::string caption_;
};

/// The form caption that the opener looks for: "[表格]" and the output file's directory
/// joined with the title.
std::string FormCaption(const char* title, const char* outFile);
