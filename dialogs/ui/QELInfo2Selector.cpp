// The type-and-nature dialog and its runner.
#include "dialogs/ui/QELInfo2Selector.h"

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "dialogs/ui/CatalogueCombo.h"
#include "docfile/DocCatalogue.h"

// Lets a document's type and nature be chosen by name while the caller deals in catalogue indexes.
// The constructor takes the indexes and turns null texts into empty strings, SetupWindow fills the
// two boxes from the catalogue, and CmOk turns the names back into indexes. The runner writes both
// results together after OK.
QELInfo2Selector::QELInfo2Selector(platform::TWindow* parent, std::int32_t type,
                                   std::int32_t nature, const char* message, const char* ownType,
                                   const char* ownNature)
    : TDialog(parent, IDD_QEL_INFO2),
      typeBox(new ComboBox(this, IDC_TYPE, kCatalogueNameSize)),
      natureBox(new ComboBox(this, IDC_NATURE, kCatalogueNameSize)),
      type(type),
      nature(nature),
      message(message != nullptr ? message : ""),
      ownType(ownType != nullptr ? ownType : ""),
      ownNature(ownNature != nullptr ? ownNature : "") {}

void QELInfo2Selector::SetupWindow() {
  TDialog::SetupWindow();
  FillCatalogueCombo(*natureBox, DocCatalogue::GetNatures(), nature, ownNature.c_str());
  FillCatalogueCombo(*typeBox, DocCatalogue::GetTypes(), type, ownType.c_str());
  SetDlgItemText(IDC_MESSAGE, message.c_str());
  CenterWindow(this);
}

void QELInfo2Selector::CmOk() {
  // The present index is passed as the fallback, so a -1 survives when the box still shows the
  // document's own text.
  type = LookUpCatalogueName(*typeBox, DocCatalogue::GetTypes(), type);
  nature = LookUpCatalogueName(*natureBox, DocCatalogue::GetNatures(), nature);
  TDialog::CmOk();
}

bool RunQELInfo2Selector(platform::TWindow* parent, std::int32_t* type, std::int32_t* nature,
                         const char* message, const char* ownType, const char* ownNature) {
  // Both pointers are read before the dialog opens, so neither may be null, and Cancel leaves
  // their values alone.
  QELInfo2Selector dialog(parent, *type, *nature, message, ownType, ownNature);
  if (dialog.Execute() != platform::IDOK) return false;
  *type = dialog.GetType();
  *nature = dialog.GetNature();
  return true;
}
