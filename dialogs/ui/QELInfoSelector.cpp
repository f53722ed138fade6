// The document-information dialog and its runner.
#include "dialogs/ui/QELInfoSelector.h"

#include <cstring>

#include "base/Error.h"
#include "base/PasswordDigest.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "dialogs/ui/CatalogueCombo.h"
#include "docfile/DocCatalogue.h"

// Lets the clerk change a document's type, nature, private flag and password on copies held in the
// dialog, which the runner hands back after OK. SetupWindow fills the boxes from those copies,
// TogglePrivate changes the attribute copy at once, and CmOk takes the names and the password
// last. The typed password lives in the dialog until the destructor wipes it, so the runner must
// read it while the dialog exists.
QELInfoSelector::QELInfoSelector(platform::TWindow* parent, std::int32_t type, std::int32_t nature,
                                 std::int32_t attributes, bool hasPassword, const char* ownType,
                                 const char* ownNature)
    : TDialog(parent, IDD_QEL_INFO),
      typeBox(new ComboBox(this, IDC_TYPE, kCatalogueNameSize)),
      natureBox(new ComboBox(this, IDC_NATURE, kCatalogueNameSize)),
      type(type),
      nature(nature),
      attributes(attributes),
      hasPassword(hasPassword),
      ownType(ownType != nullptr ? ownType : ""),
      ownNature(ownNature != nullptr ? ownNature : "") {
  new EditBox(this, IDC_PASSWORD, kPasswordSize);
  new EditBox(this, IDC_CONFIRM, kPasswordSize);
  Responses.AddCommand(IDC_PRIVATE, [this] { TogglePrivate(); });
}

QELInfoSelector::~QELInfoSelector() { WipeSecret(password, sizeof password); }

void QELInfoSelector::SetupWindow() {
  TDialog::SetupWindow();
  FillCatalogueCombo(*natureBox, DocCatalogue::GetNatures(), nature, ownNature.c_str());
  FillCatalogueCombo(*typeBox, DocCatalogue::GetTypes(), type, ownType.c_str());
  CheckDlgButton(IDC_PRIVATE,
                 (attributes & kPrivate) ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  for (const int id : {IDC_PASSWORD, IDC_CONFIRM}) SetDlgItemText(id, hasPassword ? kMask : "");
  CenterWindow(this);
}

void QELInfoSelector::TogglePrivate() {
  // Flips the kPrivate bit and leaves the other attribute bits alone: 6 becomes 7, and the next
  // click makes it 6 again.
  attributes ^= kPrivate;
  CheckDlgButton(IDC_PRIVATE,
                 (attributes & kPrivate) ? platform::BF_CHECKED : platform::BF_UNCHECKED);
}

void QELInfoSelector::CmOk() {
  char first[kPasswordSize] = {};
  char second[kPasswordSize] = {};
  GetDlgItemText(IDC_PASSWORD, first, sizeof first);
  GetDlgItemText(IDC_CONFIRM, second, sizeof second);
  const bool same = std::strcmp(first, second) == 0;
  if (same) {
    // With a password set, two untouched boxes both hold the mask and so compare equal; the
    // decision therefore needs hasPassword as well as the text.
    change = DecideMaskedPasswordChange(hasPassword, first);
    if (change == PasswordChange::Set) std::memcpy(password, first, sizeof password);
  }
  // Both texts are wiped before the warning, so neither local copy stays in memory while the
  // message waits.
  WipeSecret(first, sizeof first);
  WipeSecret(second, sizeof second);
  if (!same) {
    WarningBox("請將兩密碼輸入成一致，以避免密碼設定錯誤");
    return;
  }
  // The present value goes in as well, so a type of -1 can stay when the text names no listed
  // type.
  type = LookUpCatalogueName(*typeBox, DocCatalogue::GetTypes(), type);
  nature = LookUpCatalogueName(*natureBox, DocCatalogue::GetNatures(), nature);
  TDialog::CmOk();
}

bool RunQELInfoSelector(platform::TWindow* parent, std::int32_t* type, std::int32_t* nature,
                        std::int32_t* attributes, bool hasPassword, PasswordChange* change,
                        char* newPassword, const char* ownType, const char* ownNature) {
  QELInfoSelector dialog(parent, *type, *nature, *attributes, hasPassword, ownType, ownNature);
  if (dialog.Execute() != platform::IDOK) return false;
  *type = dialog.GetType();
  *nature = dialog.GetNature();
  *attributes = dialog.GetAttributes();
  *change = dialog.GetPasswordChange();
  std::memcpy(newPassword, dialog.GetNewPassword(), QELInfoSelector::kPasswordSize);
  return true;
}
