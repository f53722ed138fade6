// The XML distribution-list output dialog and its runner.
#include "dialogs/ui/XMLTransTableSelector.h"

#include <cstdio>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseFileByFlag.h"
#include "base/ui/EditBox.h"
#include "platform/FileSystem.h"

namespace {

// Lets the user choose the form file and, if wanted, the XML file of a distribution list. Paths
// are split into directory and name boxes on opening, joined again on OK, and copied to the
// caller's buffers after that. This warning serves both names, since ReadPath is shared.
constexpr const char* kNoName = "未指定發文表單(名單)檔名";

/// An empty path stands for the current directory and no name.
void SplitPath(const std::string& path, std::string& directory, std::string& name) {
  if (path.empty()) {
    directory = platform::CurrentDirectory();
    name.clear();
    return;
  }
  char dir[PathSize];
  char file[PathSize];
  DepartPathFilename(path.c_str(), dir, file);
  directory = dir;
  name = file;
}

}  // namespace

// Null paths become empty strings here, because a std::string must not be built from a null
// pointer; SplitPath then offers the current directory.
XMLTransTableSelector::XMLTransTableSelector(platform::TWindow* parent, bool print,
                                             const char* formPath, bool xml, const char* xmlPath)
    : TDialog(parent, IDD_XML_TRANS_TABLE),
      print(print),
      xml(xml),
      formPath(formPath != nullptr ? formPath : ""),
      xmlPath(xmlPath != nullptr ? xmlPath : "") {
  for (const int id : {IDC_FORM_DIRECTORY, IDC_FORM_NAME, IDC_XML_DIRECTORY, IDC_XML_NAME})
    new EditBox(this, id, kPathSize);
  // The check boxes keep their own state; the XML boxes follow 504's.
  Responses.AddCommand(IDC_XML, [this] { EnableXml(); });
  Responses.AddCommand(IDC_FORM_BROWSE, [this] { Browse(IDC_FORM_DIRECTORY, IDC_FORM_NAME); });
  Responses.AddCommand(IDC_XML_BROWSE, [this] { Browse(IDC_XML_DIRECTORY, IDC_XML_NAME); });
}

void XMLTransTableSelector::SetupWindow() {
  // The base goes first, so that the controls exist before they are filled.
  TDialog::SetupWindow();
  std::string directory, name;
  SplitPath(formPath, directory, name);
  SetDlgItemText(IDC_FORM_DIRECTORY, directory.c_str());
  SetDlgItemText(IDC_FORM_NAME, name.c_str());
  SplitPath(xmlPath, directory, name);
  SetDlgItemText(IDC_XML_DIRECTORY, directory.c_str());
  SetDlgItemText(IDC_XML_NAME, name.c_str());
  CheckDlgButton(IDC_PRINT, print ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_XML, xml ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  // Reads the check box, so it has to follow the CheckDlgButton call for IDC_XML.
  EnableXml();
  CenterWindow(this);
}

// Disabling leaves the texts in the boxes, so clearing and setting the check box again loses
// nothing.
void XMLTransTableSelector::EnableXml() {
  const bool on = IsDlgButtonChecked(IDC_XML) == platform::BF_CHECKED;
  GetDlgItem(IDC_XML_DIRECTORY)->EnableWindow(on);
  GetDlgItem(IDC_XML_NAME)->EnableWindow(on);
}

// Works on copies of the two texts and writes them back only after a file was chosen; a cancelled
// choice leaves the boxes as they were.
void XMLTransTableSelector::Browse(int directoryId, int nameId) {
  char directory[PathSize];
  char name[PathSize];
  std::snprintf(directory, sizeof directory, "%s", GetDlgItemText(directoryId).c_str());
  DepartFilenameAppendix(Big5Cut(GetDlgItemText(nameId).c_str(), PathSize - 1).c_str(), name,
                         nullptr);
  if (!ChooseFileByFlag(this, name, directory, "研考會XML檔 (*.di)", "研考會XML檔 (*.di)|*.di"))
    return;
  SetDlgItemText(directoryId, directory);
  SetDlgItemText(nameId, name);
}

// `path` is assigned only on success. A join that fails also gives a warning and false.
bool XMLTransTableSelector::ReadPath(int directoryId, int nameId, std::string& path) {
  // Cut to 255 bytes, which leaves room for the terminating zero in kPathSize.
  const std::string directory = Big5Cut(GetDlgItemText(directoryId).c_str(), kPathSize - 1);
  const std::string name = Big5Cut(GetDlgItemText(nameId).c_str(), kPathSize - 1);
  if (name.empty()) {
    WarningBox(kNoName);
    return false;
  }
  char joined[PathSize];
  if (!JoinPath(directory.c_str(), name.c_str(), joined)) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return false;
  }
  path = joined;
  return true;
}

// Both paths are read into locals first, so a refusal of the second leaves the members untouched
// and the dialog open.
void XMLTransTableSelector::CmOk() {
  std::string form, xmlFile;
  const bool xmlOn = IsDlgButtonChecked(IDC_XML) == platform::BF_CHECKED;
  if (!ReadPath(IDC_FORM_DIRECTORY, IDC_FORM_NAME, form)) return;
  if (xmlOn && !ReadPath(IDC_XML_DIRECTORY, IDC_XML_NAME, xmlFile)) return;
  print = IsDlgButtonChecked(IDC_PRINT) == platform::BF_CHECKED;
  xml = xmlOn;
  formPath = form;
  // Without the XML file its boxes are not read: an empty name there does not stop OK, and the
  // path given at construction stays.
  if (xml) xmlPath = xmlFile;
  TDialog::CmOk();
}

bool RunXMLTransTableSelector(platform::TWindow* parent, bool* print, char* formPath, bool* xml,
                              char* xmlPath) {
  // `*print` and `*xml` are read as starting values, so both must be set before the call.
  XMLTransTableSelector dialog(parent, *print, formPath, *xml, xmlPath);
  if (dialog.Execute() != platform::IDOK) return false;
  *print = dialog.GetPrint();
  *xml = dialog.GetXml();
  std::snprintf(formPath, XMLTransTableSelector::kPathSize, "%s", dialog.GetFormPath().c_str());
  if (*xml)
    std::snprintf(xmlPath, XMLTransTableSelector::kPathSize, "%s", dialog.GetXmlPath().c_str());
  return true;
}
