// The upload log window.
#include "shell/ui/UploadLogDialog.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ListBox.h"

UploadLogDialog::UploadLogDialog(platform::TWindow* parent, const std::string& heading,
                                 const std::string& log)
    : TDialog(parent, IDD_UPLOAD_LOG),
      heading_(heading),
      lines_(LogLines(log)),
      list_(new ListBox(this, IDC_LINES)) {}

void UploadLogDialog::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_HEADING, heading_.c_str());
  for (const std::string& line : lines_) list_->AddString(line.c_str());
  CenterWindow(this);
}

std::vector<std::string> UploadLogDialog::LogLines(const std::string& log) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : log) {
    if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void ShowUploadLog(platform::TWindow* parent, const std::string& heading, const std::string& log) {
  UploadLogDialog dialog(parent, heading, log);
  static_cast<void>(dialog.Execute());
}
