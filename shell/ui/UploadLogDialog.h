// The log of an upload that failed, shown line by line for reading: the FTP client's output,
// which the clerk needs to see what the server answered.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TDialog.h"

class ListBox;

class UploadLogDialog : public platform::TDialog {
 public:
  enum { IDD_UPLOAD_LOG = 3961, IDC_HEADING = 501, IDC_LINES = 502 };

  UploadLogDialog(platform::TWindow* parent, const std::string& heading, const std::string& log);

  void SetupWindow() override;

 private:
  std::string heading_;
  std::vector<std::string> lines_;
  ListBox* list_;
};

/// Shows the log until the clerk closes the window.
void ShowUploadLog(platform::TWindow* parent, const std::string& heading, const std::string& log);
