// The document paper selector and its runner.
#include "dialogs/ui/QELPaperSelector.h"

#include <cstdio>
#include <cstring>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PasswordDigest.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "dialogs/ui/RewriteGuard.h"
#include "docfile/DocCatalogue.h"
#include "platform/ui/TMessage.h"

namespace {

// Lets the clerk choose either three papers or one template by title, working on a Values copy
// that the runner writes back after OK. Picks in the boxes or the title list first pass the check
// for unconvertible names, then IsTemplate decides the mode, ApplyMode adapts the controls and
// CatalogueFill may supply the type and the other papers. The member target says which box a title
// from the list goes to, filling silences handlers while the code itself rewrites controls, and
// informationSet ends the catalogue's say over the type.
constexpr const char* kPatterns = "*.qrn;*.nod";
constexpr const char* kTemplatePattern = "*.nod";
constexpr int kPaperIds[3] = {QELPaperSelector::IDC_FIRST, QELPaperSelector::IDC_SECOND,
                              QELPaperSelector::IDC_LAST};
// Shown in paper mode only.
constexpr int kPaperModeIds[] = {QELPaperSelector::IDC_PAGE_MODE, QELPaperSelector::IDC_ODD_EVEN,
                                 QELPaperSelector::IDC_FIRST_NEXT};
// Disabled in template mode.
constexpr int kPaperOnlyIds[] = {QELPaperSelector::IDC_SECOND_LABEL,
                                 QELPaperSelector::IDC_LAST_LABEL, QELPaperSelector::IDC_SECOND,
                                 QELPaperSelector::IDC_LAST, QELPaperSelector::IDC_INFORMATION};

// The size counts the terminating zero, so a title of kTitleSize 80 is cut to at most 79 bytes and
// fits the caller's buffer.
std::string Cut(const std::string& text, int size) {
  return Big5Cut(text.c_str(), static_cast<std::size_t>(size - 1));
}

std::string Absolute(const std::string& list) {
  char out[PathSize];
  AbsoluteDirectoryList(list.c_str(), out);
  return out;
}

// Null, empty and the catalogue's undefined mark all mean no paper, and callers then leave the box
// as it is.
bool IsDefined(const char* paper) {
  return paper != nullptr && paper[0] != '\0' && std::strcmp(paper, DocCatalogue::kUndefined) != 0;
}

}  // namespace

QELPaperSelector::QELPaperSelector(platform::TWindow* parent, const Values& values,
                                   bool newDocument)
    : TDialog(parent, IDD_QEL_PAPER),
      titles(new ListBox(this, IDC_TITLES)),
      values(values),
      newDocument(newDocument) {
  new EditBox(this, IDC_DIRECTORIES, kDirectoriesSize);
  for (int i = 0; i < 3; ++i) {
    papers[i] = new ComboBox(this, kPaperIds[i], kTitleSize);
    // Clicking the title list takes the focus away from the paper box, so the box notes its number
    // when it gains the focus. DefaultProcessing still has to run, or the combo box would miss its
    // own handling of the message.
    papers[i]->Responses.AddMessage(platform::WM_SETFOCUS, [this, i](const platform::TMessage&) {
      SetTarget(i + 1);
      papers[i]->DefaultProcessing();
    });
  }
  Responses.AddNotify(IDC_FIRST, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { FirstPicked(); });
  Responses.AddNotify(IDC_SECOND, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { OtherPicked(2); });
  Responses.AddNotify(IDC_LAST, platform::CBN_SELCHANGE,
                      [this](const platform::TMessage&) { OtherPicked(3); });
  Responses.AddNotify(IDC_TITLES, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { TitlePicked(); });
  Responses.AddNotify(IDC_DIRECTORIES, platform::EN_CHANGE,
                      [this](const platform::TMessage&) { DirectoriesChanged(); });
  Responses.AddCommand(IDC_FIRST_NEXT, [this] { PageModeChosen(0); });
  Responses.AddCommand(IDC_ODD_EVEN, [this] { PageModeChosen(1); });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  Responses.AddCommand(IDC_INFORMATION, [this] { Information(); });
}

QELPaperSelector::~QELPaperSelector() { WipeSecret(values.newPassword, sizeof values.newPassword); }

void QELPaperSelector::SetupWindow() {
  TDialog::SetupWindow();
  {
    // Setting the text raises EN_CHANGE; the guard makes DirectoriesChanged ignore it, and
    // FillLists runs once below after the paper texts are in place.
    RewriteGuard guard(filling);
    SetDlgItemText(IDC_DIRECTORIES, values.directories.c_str());
  }
  for (int i = 0; i < 3; ++i) papers[i]->SetWindowText(values.papers[i].c_str());
  FillLists();
  SetTarget(1);
  ApplyMode();
  CheckDlgButton(values.pageMode == 0 ? IDC_FIRST_NEXT : IDC_ODD_EVEN, platform::BF_CHECKED);
  CenterWindow(this);
}

// Offers one sorted list in the title list and in all three boxes. The directories come from the
// edit box, not from values, so the list follows what the clerk has typed.
void QELPaperSelector::FillLists() {
  RewriteGuard guard(filling);
  StringList found;
  found.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitlesKeepingRefused(GetDlgItemText(IDC_DIRECTORIES).c_str(), kPatterns, found,
                                   unconvertible);
  titles->Fill(found, nullptr);
  for (ComboBox* box : papers) {
    // The text is saved before Fill and written back after it, since a chosen title may be absent
    // from the new directories and must survive the refill.
    const std::string shown = Cut(box->GetWindowText(), kTitleSize);
    box->Fill(found, shown.c_str());
    box->SetWindowText(shown.c_str());
  }
}

void QELPaperSelector::ApplyMode() {
  const bool paper = !values.templateMode;
  for (const int id : kPaperModeIds) {
    GetDlgItem(id)->Show(paper ? platform::SW_SHOWNORMAL : platform::SW_HIDE);
    GetDlgItem(id)->EnableWindow(paper);
  }
  for (const int id : kPaperOnlyIds) GetDlgItem(id)->EnableWindow(paper);
  SetDlgItemText(IDC_TITLES_LABEL, "現有公文用紙及樣版：");
  if (!paper) {
    SetDlgItemText(IDC_FIRST_LABEL, "公文樣版：");
    // A template uses the first box alone, so titles from the list must go there from now on.
    SetTarget(1);
    return;
  }
  SetDlgItemText(IDC_FIRST_LABEL, values.pageMode == 0 ? "首頁用紙：" : "奇頁用紙：");
  SetDlgItemText(IDC_SECOND_LABEL, values.pageMode == 0 ? "續頁用紙：" : "偶頁用紙：");
}

// A title counts as a template when a *.nod file is found for it in the directories now in the
// edit box, so the answer can change with that text.
bool QELPaperSelector::IsTemplate(const std::string& title) const {
  if (title.empty()) return false;
  char name[PathSize];
  char directory[PathSize];
  return FindDocumentByTitle(Absolute(GetDlgItemText(IDC_DIRECTORIES)).c_str(), kTemplatePattern,
                             title.c_str(), name, directory);
}

void QELPaperSelector::CatalogueFill(const std::string& title) {
  // Once the clerk has confirmed the information dialog, its type wins over the catalogue's; a
  // template takes no further papers.
  if (informationSet || values.templateMode) return;
  const std::int32_t type = DocCatalogue::FindFirstPaper(title.c_str());
  if (type < 0) return;
  values.type = type;
  const char* second = DocCatalogue::GetContinuationPaper(type);
  const char* last = DocCatalogue::GetLastPaper(type);
  if (IsDefined(second)) SetPaper(2, second);
  if (IsDefined(last)) SetPaper(3, last);
}

void QELPaperSelector::SetTarget(int number) { target = number; }

void QELPaperSelector::SetPaper(int number, const std::string& title) {
  ComboBox* box = papers[number - 1];
  // Deselecting a Windows combo box also clears its edit field, so the text is written afterwards.
  box->SetSelIndex(-1);
  box->SetWindowText(Cut(title, kTitleSize).c_str());
}

// Empties all three boxes, so a caller must put the template's title in afterwards; ApplyMode has
// by then set target to 1.
void QELPaperSelector::SwitchToTemplate() {
  values.templateMode = true;
  ApplyMode();
  for (int number = 1; number <= 3; ++number) SetPaper(number, "");
}

void QELPaperSelector::PageModeChosen(std::int32_t mode) {
  values.pageMode = mode;
  CheckDlgButton(IDC_FIRST_NEXT, mode == 0 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  CheckDlgButton(IDC_ODD_EVEN, mode == 1 ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  ApplyMode();
}

void QELPaperSelector::FirstPicked() {
  const int index = papers[0]->GetSelIndex();
  if (index < 0) return;
  const std::string title = papers[0]->GetString(index);
  if (RefuseUnconvertiblePick(unconvertible, title.c_str())) return;
  papers[0]->SetWindowText(title.c_str());
  const bool isTemplate = IsTemplate(title);
  if (isTemplate && !values.templateMode) {
    // SwitchToTemplate would also empty the first box, which already holds the picked title; here
    // just the other two are emptied.
    values.templateMode = true;
    SetPaper(2, "");
    SetPaper(3, "");
    ApplyMode();
  } else if (!isTemplate && values.templateMode) {
    values.templateMode = false;
    ApplyMode();
    SetTarget(1);
  }
  CatalogueFill(title);
}

void QELPaperSelector::OtherPicked(int number) {
  const int index = papers[number - 1]->GetSelIndex();
  if (index < 0) return;
  const std::string title = papers[number - 1]->GetString(index);
  if (RefuseUnconvertiblePick(unconvertible, title.c_str())) return;
  if (IsTemplate(title) && !values.templateMode) {
    SwitchToTemplate();
    SetPaper(1, title);
  }
  // After a switch to template mode target is 1, but CatalogueFill then returns at once because of
  // that mode. With target still at box 2 or 3 the catalogue is not asked.
  if (target == 1) CatalogueFill(title);
}

void QELPaperSelector::TitlePicked() {
  const int index = titles->GetSelIndex();
  if (filling || index < 0) return;
  const std::string title = titles->GetString(index);
  if (RefuseUnconvertiblePick(unconvertible, title.c_str())) return;
  const bool isTemplate = IsTemplate(title);
  if (isTemplate && !values.templateMode) {
    SwitchToTemplate();
  } else if (!isTemplate && values.templateMode) {
    values.templateMode = false;
    ApplyMode();
    SetTarget(1);
  }
  // With target 2 a paper goes into the second box and the type stays; after a change of mode
  // target is 1, so the title goes into the first box.
  SetPaper(target, title);
  if (target == 1) CatalogueFill(title);
}

void QELPaperSelector::DirectoriesChanged() {
  if (filling) return;
  if (DirectoriesExist(GetDlgItemText(IDC_DIRECTORIES).c_str())) {
    FillLists();
    return;
  }
  // While a path is being typed it names no directory yet: only the list goes, the papers
  // chosen stay.
  RewriteGuard guard(filling);
  titles->ClearList();
}

void QELPaperSelector::Browse() {
  char directory[PathSize];
  std::snprintf(directory, sizeof directory, "%s",
                Absolute(GetDlgItemText(IDC_DIRECTORIES)).c_str());
  if (!SelectDirectory(this, directory, values.templateMode ? "選擇樣版目錄" : "選擇用紙目錄"))
    return;
  // No guard here: the EN_CHANGE that follows lets DirectoriesChanged refill the lists from the
  // new directory.
  SetDlgItemText(IDC_DIRECTORIES, directory);
}

void QELPaperSelector::Information() {
  char text[QELInfoSelector::kPasswordSize] = {};
  PasswordChange change = PasswordChange::Keep;
  const bool confirmed =
      RunQELInfoSelector(this, &values.type, &values.nature, &values.attributes, values.hasPassword,
                         &change, text, values.ownType.c_str(), values.ownNature.c_str());
  // Keep must not undo an earlier visit: after a new password is set, a second visit shows the
  // mask, and leaving it untouched keeps the earlier Set and its text in values. A removal copies
  // an empty text over it.
  if (confirmed && change != PasswordChange::Keep) {
    values.passwordChange = change;
    values.hasPassword = change == PasswordChange::Set;
    std::memcpy(values.newPassword, text, sizeof text);
  }
  WipeSecret(text, sizeof text);
  if (!confirmed) return;
  // From here on CatalogueFill and CmOk no longer derive the type from the first paper.
  informationSet = true;
  // A type the catalogue lacks, kept as the document holds it, has no papers there.
  if (!newDocument || values.type < 0) return;
  // Just a new document takes the papers of the chosen type; an existing one keeps its own.
  const char* first = DocCatalogue::GetFirstPaper(values.type);
  if (!IsDefined(first)) return;
  SetPaper(1, first);
  values.templateMode = IsTemplate(first);
  ApplyMode();
  if (values.templateMode) return;
  const char* second = DocCatalogue::GetContinuationPaper(values.type);
  const char* last = DocCatalogue::GetLastPaper(values.type);
  if (IsDefined(second)) SetPaper(2, second);
  if (IsDefined(last)) SetPaper(3, last);
}

void QELPaperSelector::CmOk() {
  const std::string first = Cut(papers[0]->GetWindowText(), kTitleSize);
  if (first.empty()) {
    WarningBox("請選擇首頁用紙");
    return;
  }
  // The continuation and last boxes are not taken in template mode.
  if (RefuseUnconvertibleBoxText(*this, unconvertible, {IDC_FIRST}) ||
      (!values.templateMode &&
       RefuseUnconvertibleBoxText(*this, unconvertible, {IDC_SECOND, IDC_LAST})))
    return;
  // The type is looked up again here because a typed title has not gone through a pick. A first
  // paper the catalogue does not know gives a new document type 3, while an existing one keeps its
  // type.
  if (target == 1 && !informationSet && !values.templateMode) {
    const std::int32_t type = DocCatalogue::FindFirstPaper(first.c_str());
    if (type >= 0) {
      values.type = type;
    } else if (newDocument) {
      values.type = 3;
    }
  }
  // Made absolute first and cut afterwards, because the absolute form can be longer than the typed
  // one.
  values.directories = Cut(Absolute(GetDlgItemText(IDC_DIRECTORIES)), kDirectoriesSize);
  values.papers[0] = first;
  for (int i = 1; i < 3; ++i) {
    values.papers[i] = values.templateMode ? "" : Cut(papers[i]->GetWindowText(), kTitleSize);
  }
  TDialog::CmOk();
}

bool RunQELPaperSelector(platform::TWindow* parent, char* directories, char* first, char* second,
                         char* last, std::int32_t* type, std::int32_t* nature,
                         std::int32_t* attributes, bool hasPassword, PasswordChange* passwordChange,
                         char* newPassword, std::int32_t* pageMode, bool* templateFlag,
                         bool newDocument, const char* ownType, const char* ownNature) {
  QELPaperSelector::Values values;
  values.directories = directories;
  values.papers[0] = first;
  values.papers[1] = second;
  values.papers[2] = last;
  values.type = *type;
  values.nature = *nature;
  values.ownType = ownType != nullptr ? ownType : "";
  values.ownNature = ownNature != nullptr ? ownNature : "";
  values.attributes = *attributes;
  values.hasPassword = hasPassword;
  values.pageMode = *pageMode;
  values.templateMode = *templateFlag;
  QELPaperSelector dialog(parent, values, newDocument);
  if (dialog.Execute() != platform::IDOK) return false;
  const QELPaperSelector::Values& out = dialog.GetValues();
  std::snprintf(directories, QELPaperSelector::kDirectoriesSize, "%s", out.directories.c_str());
  char* const titles[3] = {first, second, last};
  for (int i = 0; i < 3; ++i)
    std::snprintf(titles[i], QELPaperSelector::kTitleSize, "%s", out.papers[i].c_str());
  *type = out.type;
  *nature = out.nature;
  *attributes = out.attributes;
  *passwordChange = out.passwordChange;
  // The dialog's destructor wipes this password, so it is copied while the dialog still lives.
  std::memcpy(newPassword, out.newPassword, QELInfoSelector::kPasswordSize);
  *pageMode = out.pageMode;
  *templateFlag = out.templateMode;
  return true;
}
