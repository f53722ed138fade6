// The choice of a conversion: the target format, the directory of the converted files, and
// whether each document is asked its own file name and its kind and nature.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/TDialog.h"
#include "shell/ConvertDocuments.h"

class ComboBox;
class EditBox;

class SelectFileTransTypeDialog : public platform::TDialog {
 public:
  enum {
    IDD_SELECT_FILE_TRANS_TYPE = 217,
    IDC_TARGET = 501,
    IDC_DIRECTORY = 502,
    IDC_OWN_NAME = 503,
    IDC_BROWSE = 504,
    IDC_ASK_KIND = 505
  };

  SelectFileTransTypeDialog(platform::TWindow* parent, const std::vector<std::string>& targets,
                            const TransChoice& choice);

  void SetupWindow() override;
  /// Takes the controls' values; the directory as typed, without a test.
  void CmOk() override;

  /// The choice accepted by OK; the one given until then.
  const TransChoice& GetChoice() const { return choice_; }

 private:
  void Browse();

  std::vector<std::string> targets_;
  TransChoice choice_;
  ComboBox* targetBox_;
  EditBox* directoryEdit_;
};

/// Runs dialog 217 over the target texts; true on OK, and only then `choice` is changed.
[[nodiscard]] bool RunSelectFileTransType(platform::TWindow* parent,
                                          const std::vector<std::string>& targets,
                                          TransChoice& choice);
