// The XML document-kind dialog and its runner.
#include "dialogs/ui/QELInfo3Selector.h"

#include <string>

#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "dialogs/ui/CatalogueCombo.h"
#include "docfile/DocCatalogue.h"

namespace {

// Chooses an XML document kind and, for the kind equal to this text, a letter kind as well. The
// constructor copies both catalogue lists and settles missing indexes, picking an XML kind
// switches the letter box on or off, and CmOk turns the names back into indexes. The runner writes
// both after OK.
constexpr const char* kLetter = "函";

void CopyKinds(StringList& list, std::int32_t count, const char* (*get)(std::int32_t)) {
  for (std::int32_t i = 0; i < count; ++i) {
    // Stopping at the first refused entry keeps list positions equal to catalogue indexes;
    // skipping it would shift the later ones.
    if (!list.Add(get(i))) return;
  }
}

}  // namespace

QELInfo3Selector::QELInfo3Selector(platform::TWindow* parent, std::int32_t letterKind,
                                   std::int32_t xmlKind)
    : TDialog(parent, IDD_QEL_INFO3),
      letterBox(new ComboBox(this, IDC_LETTER_KIND, kCatalogueNameSize)),
      xmlBox(new ComboBox(this, IDC_XML_KIND, kCatalogueNameSize)),
      letterKind(letterKind < 0 ? 0 : letterKind),
      xmlKind(xmlKind) {
  CopyKinds(letterKinds, DocCatalogue::LetterKindCount(), DocCatalogue::GetLetterKind);
  CopyKinds(xmlKinds, DocCatalogue::XmlKindCount(), DocCatalogue::GetXmlKind);
  // Without an XML kind the dialog starts on the letter, with the first letter kind. The members
  // are meant here, not the parameters of the same name.
  if (this->xmlKind < 0) {
    this->xmlKind = xmlKinds.IndexOf(kLetter);
    this->letterKind = 0;
  }
  Responses.AddNotify(IDC_XML_KIND, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { XmlKindPicked(); });
}

void QELInfo3Selector::SetupWindow() {
  TDialog::SetupWindow();
  FillCatalogueCombo(*xmlBox, xmlKinds, xmlKind);
  FillCatalogueCombo(*letterBox, letterKinds, letterKind);
  // Sets the box directly, so letterKindCounts keeps its starting value until an XML kind is
  // picked.
  letterBox->EnableWindow(xmlBox->GetWindowText() == kLetter);
  CenterWindow(this);
}

void QELInfo3Selector::XmlKindPicked() {
  const int index = xmlBox->GetSelIndex();
  if (index < 0) return;
  const std::string text = xmlBox->GetString(index);
  // At CBN_SELCHANGE the edit part does not yet hold the new choice, so the text is taken from the
  // list and put there.
  xmlBox->SetWindowText(text.c_str());
  EnableLetterKind(text == kLetter);
}

void QELInfo3Selector::EnableLetterKind(bool letter) {
  letterBox->EnableWindow(letter);
  letterKindCounts = letter;
}

void QELInfo3Selector::CmOk() {
  letterKind = LookUpCatalogueName(*letterBox, letterKinds, letterKind);
  xmlKind = LookUpCatalogueName(*xmlBox, xmlKinds, xmlKind);
  // Comes after the lookup so that a name left in the disabled box does not count.
  if (!letterKindCounts) letterKind = 0;
  TDialog::CmOk();
}

bool RunQELInfo3Selector(platform::TWindow* parent, std::int32_t* letterKind,
                         std::int32_t* xmlKind) {
  QELInfo3Selector dialog(parent, *letterKind, *xmlKind);
  if (dialog.Execute() != platform::IDOK) return false;
  *letterKind = dialog.GetLetterKind();
  *xmlKind = dialog.GetXmlKind();
  return true;
}
