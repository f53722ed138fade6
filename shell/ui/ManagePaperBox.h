// The document types and papers manager: the catalogue's types with their first-page,
// continuation and last-page papers (or a new-document template in place of the papers),
// edited on the dialog's own copies and saved to the user's catalogue on confirm.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/StringList.h"
#include "platform/ui/TDialog.h"
#include "shell/PaperTypeLists.h"

class ComboBox;
class ListBox;

class ManagePaperBox : public platform::TDialog {
 public:
  enum {
    IDD_PAPERS = 221,
    IDC_DELETE_TYPE = 500,
    IDC_BROWSE = 501,
    IDC_TYPE = 502,
    IDC_PAPERS = 503,
    IDC_DIRECTORIES = 504,
    IDC_LAST = 505,
    IDC_CONTINUATION = 506,
    IDC_FIRST = 507,
    IDC_ADD_TYPE = 508,
  };
  /// The paper boxes' texts and the type box's, as the catalogue keeps them.
  static constexpr unsigned kPaperSize = 80;
  static constexpr unsigned kTypeSize = 40;

  ManagePaperBox(platform::TWindow* parent, const char* systemPath, const char* directories,
                 std::int32_t userIndex);

  void SetupWindow() override;
  void CmOk() override;

 private:
  void ConnectControls();
  static int SlotId(int slot);
  ComboBox& Box(int id) const;
  std::string Text(int id, unsigned size) const;
  void FillPapers();
  void DirectoriesChanged();
  void Browse();
  /// When a paper box holds a listed paper whose file name has no Big5 form: the refusal,
  /// and true. Nothing is then taken from the boxes.
  [[nodiscard]] bool PaperRefused() const;
  /// The three boxes' papers into the current type's; false, nothing stored, when one is
  /// refused (PaperRefused).
  [[nodiscard]] bool StoreCurrentType();
  void ShowPapers(std::int32_t index);
  void TypeTyped();
  void TypeChosen();
  void PaperChosenInList();
  void PaperChosenInBox();
  void StartTemplate(const char* title);
  void EndTemplate();
  std::optional<bool> IsTemplate(const char* title, const char* patterns) const;
  void AddType();
  void DeleteType();
  void RefillTypes();

  PaperTypeLists lists_;
  std::string systemPath_;
  std::string directories_;
  std::int32_t userIndex_;
  std::int32_t current_ = -1;
  int activeSlot_ = 0;  ///< 0 first, 1 continuation, 2 last page
  bool templateMode_ = false;
  bool choosing_ = false;
  bool ready_ = false;
  ListBox* papers_;
  /// The listed titles that stand for files whose names have no Big5 form: the file name
  /// with '?' for what Big5 lacks, of every folder listed while the dialog is open: refused
  /// when picked or stored.
  StringList unconvertible_;
};

/// Runs the manager over the catalogue; the papers come from the directory list.
void RunManagePaperBox(platform::TWindow* parent, const char* systemPath, const char* directories,
                       std::int32_t userIndex);
