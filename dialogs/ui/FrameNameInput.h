// The field name to give and the field style template to apply with it (dialog 257). The
// first entry of the template list is "<不套用>", no template; the templates' names follow in
// sorted order.
#pragma once

#include <string>

#include "platform/ui/TDialog.h"

class FrameNameInput : public platform::TDialog {
 public:
  enum {
    IDD_FRAME_NAME = 257,
    IDC_NAME = 500,
    IDC_TEMPLATES = 501,
  };
  /// Bytes of the caller's name and template-name buffers, their zeros included.
  static constexpr int kNameSize = 80;

  /// `userIndex` picks the per-user template folder <base>\data\<n>.
  FrameNameInput(platform::TWindow* parent, const char* systemDirectory, const char* name,
                 int userIndex);

  /// What OK accepted: the name, and the template's name ("" for none).
  const std::string& GetName() const { return name; }
  const std::string& GetTemplateName() const { return templateName; }

  void SetupWindow() override;
  void CmOk() override;

 private:
  void TakeSelection();

  std::string systemDirectory;
  std::string name;
  std::string templateName;
  int userIndex;
};

/// True on OK (or a double click on an entry); then the name and the chosen template's name
/// ("" for none) are in the caller's 80-byte buffers.
[[nodiscard]] bool RunFrameNameInput(platform::TWindow* parent, const char* systemDirectory,
                                     char* name, char* templateName, int userIndex);
