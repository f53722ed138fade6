// What a document is laid out on: three papers (first, continuation and last pages, or odd,
// even and last pages) or one template, chosen by title from the papers and templates of a
// list of directories that the dialog also edits. Picking a first-page paper fills in the
// other two and the document type from the catalogue, until the clerk sets the document
// information through its own dialog.
#pragma once

#include <cstdint>
#include <string>

#include "base/StringList.h"
#include "dialogs/ui/QELInfoSelector.h"
#include "platform/ui/TDialog.h"

class ComboBox;
class ListBox;

class QELPaperSelector : public platform::TDialog {
 public:
  enum {
    IDD_QEL_PAPER = 218,
    IDC_BROWSE = 500,
    IDC_INFORMATION = 501,
    IDC_TITLES = 502,
    IDC_DIRECTORIES = 503,
    IDC_LAST = 504,
    IDC_SECOND = 505,
    IDC_FIRST = 506,
    IDC_FIRST_LABEL = 507,
    IDC_LAST_LABEL = 508,
    IDC_SECOND_LABEL = 509,
    IDC_PAGE_MODE = 510,
    IDC_ODD_EVEN = 511,
    IDC_FIRST_NEXT = 512,
    IDC_TITLES_LABEL = 514,
  };
  /// Room of the directory list and of a title, with the terminating zero.
  static constexpr int kDirectoriesSize = 256;
  static constexpr int kTitleSize = 80;

  /// The values the dialog works on; the caller's copy is written only at an accepted OK.
  struct Values {
    std::string directories;
    std::string papers[3];    ///< first (or template), continuation, last
    std::int32_t type = 0;    ///< -1: the catalogue lacks the document's own, `ownType`
    std::int32_t nature = 0;  ///< -1: the catalogue lacks the document's own, `ownNature`
    std::string ownType;
    std::string ownNature;
    std::int32_t attributes = 0;
    bool hasPassword = false;
    PasswordChange passwordChange = PasswordChange::Keep;
    char newPassword[QELInfoSelector::kPasswordSize] = {};
    std::int32_t pageMode = 0;  ///< 0 first/continuation/last, 1 odd/even/last
    bool templateMode = false;
  };

  QELPaperSelector(platform::TWindow* parent, const Values& values, bool newDocument);
  ~QELPaperSelector() override;

  void SetupWindow() override;
  /// Refuses an empty first paper, or a paper picked from the list whose file name has no
  /// Big5 form; otherwise takes the texts and the type by the catalogue.
  void CmOk() override;

  const Values& GetValues() const { return values; }

 private:
  void FillLists();
  void ApplyMode();
  bool IsTemplate(const std::string& title) const;
  void CatalogueFill(const std::string& title);
  void SetTarget(int number);
  void SetPaper(int number, const std::string& title);
  void SwitchToTemplate();
  void PageModeChosen(std::int32_t mode);
  void FirstPicked();
  void OtherPicked(int number);
  void TitlePicked();
  void DirectoriesChanged();
  void Browse();
  void Information();

  ComboBox* papers[3];
  ListBox* titles;
  /// The listed titles that stand for files whose names have no Big5 form: the file name
  /// with '?' for what Big5 lacks, of every folder listed while the dialog is open: refused
  /// when picked or taken.
  StringList unconvertible;
  Values values;
  bool newDocument;
  bool informationSet = false;
  int target = 1;  ///< 1, 2 or 3: the paper box that last had the focus
  bool filling = false;
};

/// Runs the dialog on the caller's values: `directories` (kDirectoriesSize bytes) and the
/// three titles (kTitleSize bytes each) as buffers; type, nature, attributes, page mode and
/// template flag by address; the password, and a type or nature the catalogue lacks (-1, the
/// document's own `ownType` or `ownNature`), as in RunQELInfoSelector. It opens in the
/// caller's mode. True only on an accepted OK (a first paper or template named), and only then
/// is anything written.
[[nodiscard]] bool RunQELPaperSelector(
    platform::TWindow* parent, char* directories, char* first, char* second, char* last,
    std::int32_t* type, std::int32_t* nature, std::int32_t* attributes, bool hasPassword,
    PasswordChange* passwordChange, char* newPassword, std::int32_t* pageMode, bool* templateFlag,
    bool newDocument, const char* ownType = nullptr, const char* ownNature = nullptr);
