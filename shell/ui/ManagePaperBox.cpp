// The document types and papers manager.
#include "shell/ui/ManagePaperBox.h"

#include <cctype>
#include <cstring>
#include <optional>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/NoteFocus.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr char kPaperPatterns[] = "*.nod;*.qrn";
constexpr char kTemplatePattern[] = "*.nod";
constexpr char kUndefined[] = "未定義";

}  // namespace

ManagePaperBox::ManagePaperBox(platform::TWindow* parent, const char* systemPath,
                               const char* directories, std::int32_t userIndex)
    : TDialog(parent, IDD_PAPERS),
      systemPath_(systemPath),
      directories_(directories),
      userIndex_(userIndex) {
  new ComboBox(this, IDC_TYPE, kTypeSize);
  for (int slot = 0; slot < 3; ++slot) new ComboBox(this, SlotId(slot), kPaperSize);
  new EditBox(this, IDC_DIRECTORIES, PathSize);
  papers_ = new ListBox(this, IDC_PAPERS);
  // Comes last because it looks up the paper boxes made above with GetDlgItem.
  ConnectControls();
}

// Maps slot 0 to the first paper, 1 to the continuation and 2 to the last, the same order as the
// lists in ShowPapers. Any other slot would read outside the table.
int ManagePaperBox::SlotId(int slot) {
  static constexpr int kIds[] = {IDC_FIRST, IDC_CONTINUATION, IDC_LAST};
  return kIds[slot];
}

void ManagePaperBox::ConnectControls() {
  using platform::TMessage;
  Responses.AddCommand(IDC_ADD_TYPE, [this] { AddType(); });
  Responses.AddCommand(IDC_DELETE_TYPE, [this] { DeleteType(); });
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  Responses.AddNotify(IDC_TYPE, platform::CBN_EDITCHANGE, [this](const TMessage&) { TypeTyped(); });
  Responses.AddNotify(IDC_TYPE, platform::CBN_SELCHANGE, [this](const TMessage&) { TypeChosen(); });
  Responses.AddNotify(IDC_PAPERS, platform::LBN_SELCHANGE,
                      [this](const TMessage&) { PaperChosenInList(); });
  Responses.AddNotify(IDC_DIRECTORIES, platform::EN_CHANGE,
                      [this](const TMessage&) { DirectoriesChanged(); });
  for (int slot = 0; slot < 3; ++slot) {
    Responses.AddNotify(SlotId(slot), platform::CBN_SELCHANGE,
                        [this](const TMessage&) { PaperChosenInBox(); });
    // The box's own focus handling stays; the dialog notes which paper a choice goes to.
    NoteFocus(GetDlgItem(SlotId(slot)), [this, slot] { activeSlot_ = slot; });
  }
}

// The cast is unchecked: `id` must name one of the four combo boxes made in the constructor.
ComboBox& ManagePaperBox::Box(int id) const { return *static_cast<ComboBox*>(GetDlgItem(id)); }

// Cuts the text so that it fits a buffer of `size` bytes with its terminator: with size 5,
// "ABCDEFG" becomes "ABCD". `size` must be at least 1, or size - 1 would wrap round.
std::string ManagePaperBox::Text(int id, unsigned size) const {
  std::string text = GetDlgItemText(id);
  if (text.size() >= size) text.resize(size - 1);
  return text;
}

void ManagePaperBox::SetupWindow() {
  TDialog::SetupWindow();
  SetDlgItemText(IDC_DIRECTORIES, directories_.c_str());
  // Set after the directory text, so that change cannot fill the lists early through
  // DirectoriesChanged; FillPapers does it once on the next line.
  ready_ = true;
  FillPapers();
  // The dialog edits a copy of the catalogue, and CmOk commits it. Without the copy there is
  // nothing to edit, so the dialog closes.
  if (!lists_.CopyCatalogue()) {
    ClearError();
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    CloseWindow(platform::IDCANCEL);
    return;
  }
  Box(IDC_TYPE).Fill(lists_.types, nullptr);
  Box(IDC_TYPE).SetSelIndex(0);
  ShowPapers(0);
  current_ = 0;
  CenterWindow(this);
}

// The boxes keep their texts while their lists change.
void ManagePaperBox::FillPapers() {
  StringList titles;
  ListDocumentTitlesKeepingRefused(GetDlgItemText(IDC_DIRECTORIES).c_str(), kPaperPatterns, titles,
                                   unconvertible_);
  papers_->ClearList();
  papers_->AddAll(titles);
  for (int slot = 0; slot < 3; ++slot) {
    ComboBox& box = Box(SlotId(slot));
    const std::string kept = box.GetWindowText();
    box.ClearList();
    box.AddAll(titles);
    box.SetWindowText(kept.c_str());
  }
}

void ManagePaperBox::DirectoriesChanged() {
  // A directory list that does not exist, such as one still being typed, leaves the papers shown
  // as they were.
  if (ready_ && DirectoriesExist(GetDlgItemText(IDC_DIRECTORIES).c_str())) FillPapers();
}

void ManagePaperBox::Browse() {
  char directory[PathSize];
  AbsoluteDirectoryList(GetDlgItemText(IDC_DIRECTORIES).c_str(), directory);
  // The new text raises the change notice, and DirectoriesChanged refills the papers from it.
  if (SelectDirectory(this, directory, "選擇用紙目錄")) SetDlgItemText(IDC_DIRECTORIES, directory);
}

bool ManagePaperBox::PaperRefused() const {
  return RefuseUnconvertibleBoxText(*this, unconvertible_, {IDC_FIRST, IDC_CONTINUATION, IDC_LAST});
}

// Copies the three paper boxes into the type at current_. With current_ at -1 the boxes belong to
// no type and there is nothing to store, which counts as success; false means that a paper was
// refused and the lists were left alone.
bool ManagePaperBox::StoreCurrentType() {
  if (current_ < 0) return true;
  if (PaperRefused()) return false;
  static_cast<void>(lists_.StoreType(current_, Text(IDC_FIRST, kPaperSize).c_str(),
                                     Text(IDC_CONTINUATION, kPaperSize).c_str(),
                                     Text(IDC_LAST, kPaperSize).c_str()));
  return true;
}

void ManagePaperBox::ShowPapers(std::int32_t index) {
  StringList* lists[] = {&lists_.firstPapers, &lists_.continuationPapers, &lists_.lastPapers};
  for (int slot = 0; slot < 3; ++slot) {
    const char* paper = lists[slot]->GetAt(index);
    // An index without a paper blanks the box, so the text of the type shown before does not
    // linger.
    SetDlgItemText(SlotId(slot), paper != nullptr ? paper : "");
  }
}

// Runs at each change of the typed name. The boxes are stored under the old index first, as
// current_ then moves to the type now named. A name not in the list gives -1 and leaves the papers
// in the boxes, where AddType picks them up.
void ManagePaperBox::TypeTyped() {
  static_cast<void>(StoreCurrentType());
  current_ = lists_.types.IndexOf(Text(IDC_TYPE, kTypeSize).c_str());
  if (current_ >= 0) ShowPapers(current_);
}

void ManagePaperBox::TypeChosen() {
  static_cast<void>(StoreCurrentType());
  // The selected row serves directly as the index into the paper lists, so the box must keep the
  // order of lists_.types. The index is used because a combo box's edit text may still be the old
  // one at CBN_SELCHANGE.
  current_ = Box(IDC_TYPE).GetSelIndex();
  if (current_ >= 0) ShowPapers(current_);
}

// Empty when no file of the patterns bears the title; true for a template ("*.nod").
std::optional<bool> ManagePaperBox::IsTemplate(const char* title, const char* patterns) const {
  char name[PathSize];
  char directory[PathSize];
  if (!FindDocumentByTitle(GetDlgItemText(IDC_DIRECTORIES).c_str(), patterns, title, name,
                           directory) ||
      name[0] == '\0')
    return std::nullopt;
  const char* dot = std::strrchr(name, '.');
  // Only the first letter after the last dot counts, in either case: "memo.NOD" gives true and
  // "memo.qrn" false. The cast keeps bytes above 127 from reaching tolower as negative values.
  return dot != nullptr && std::tolower(static_cast<unsigned char>(dot[1])) == 'n';
}

// A template stands for all three papers: the other two boxes say so and wait for a form.
void ManagePaperBox::StartTemplate(const char* title) {
  templateMode_ = true;
  // The other two boxes are about to be disabled, so the next paper picked in the list has to go
  // to the first one.
  activeSlot_ = 0;
  SetDlgItemText(IDC_FIRST, title);
  for (const int id : {IDC_CONTINUATION, IDC_LAST}) {
    // Clearing the selection also empties a combo box's edit text, so it has to come before the
    // text is set.
    Box(id).SetSelIndex(-1);
    SetDlgItemText(id, kUndefined);
    GetDlgItem(id)->EnableWindow(false);
  }
}

// Only makes the two boxes usable again; their texts stay until a paper is chosen for them.
void ManagePaperBox::EndTemplate() {
  for (const int id : {IDC_CONTINUATION, IDC_LAST}) GetDlgItem(id)->EnableWindow(true);
  templateMode_ = false;
}

// A refused title, or one for which no file is found, changes nothing. A template takes over all
// three boxes, while a form goes only to the box that last had the focus and ends the template
// state.
void ManagePaperBox::PaperChosenInList() {
  const int chosen = papers_->GetSelIndex();
  if (chosen < 0) return;
  std::string title = papers_->GetString(chosen);
  if (RefuseUnconvertiblePick(unconvertible_, title.c_str())) return;
  if (title.size() >= kPaperSize) title.resize(kPaperSize - 1);
  const std::optional<bool> isTemplate = IsTemplate(title.c_str(), kPaperPatterns);
  if (!isTemplate) return;
  if (*isTemplate) {
    StartTemplate(title.c_str());
    return;
  }
  if (templateMode_) EndTemplate();
  SetDlgItemText(SlotId(activeSlot_), title.c_str());
}

void ManagePaperBox::PaperChosenInBox() {
  // Setting texts and selections below can raise further notices, which this flag turns away. Each
  // return after it is set must clear it, or later choices would be ignored.
  if (choosing_) return;
  choosing_ = true;
  ComboBox& box = Box(SlotId(activeSlot_));
  const int chosen = box.GetSelIndex();
  // Read from the list, because the edit text may not have followed the selection yet; the edit
  // text serves only when no row is selected.
  const std::string text = chosen >= 0 ? box.GetString(chosen) : box.GetWindowText();
  if (RefuseUnconvertiblePick(unconvertible_, text.c_str())) {
    choosing_ = false;
    return;
  }
  if (activeSlot_ == 0) SetDlgItemText(IDC_FIRST, text.c_str());
  // Only "*.nod" is searched, so a title without such a file counts as a form. A form ends the
  // template state, or else goes to the active box. A template starts that state; when it is
  // already on, the first box's text set above is all that changes.
  if (!IsTemplate(text.c_str(), kTemplatePattern).value_or(false)) {
    if (templateMode_) {
      EndTemplate();
    } else {
      SetDlgItemText(SlotId(activeSlot_), text.c_str());
    }
  } else if (!templateMode_) {
    StartTemplate(text.c_str());
  }
  choosing_ = false;
}

void ManagePaperBox::AddType() {
  if (PaperRefused()) return;
  std::int32_t index = -1;
  const PaperTypeLists::Result result = lists_.AddType(
      Text(IDC_TYPE, kTypeSize).c_str(), Text(IDC_FIRST, kPaperSize).c_str(),
      Text(IDC_CONTINUATION, kPaperSize).c_str(), Text(IDC_LAST, kPaperSize).c_str(), index);
  if (result != PaperTypeLists::Result::Done) {
    // After a memory failure the boxes count as belonging to no type, so StoreCurrentType will not
    // write them into the lists.
    if (result == PaperTypeLists::Result::NoMemory) current_ = -1;
    ClearError();
    WarningBox(PaperTypeLists::Message(result));
    return;
  }
  // The boxes now show the papers of the added type, so later edits are stored under its index.
  current_ = index;
  RefillTypes();
}

void ManagePaperBox::DeleteType() {
  const PaperTypeLists::Result result = lists_.DeleteType(Text(IDC_TYPE, kTypeSize).c_str());
  if (result != PaperTypeLists::Result::Done) {
    WarningBox(PaperTypeLists::Message(result));
    return;
  }
  // The old index may now belong to the type that followed the deleted one, and StoreCurrentType
  // would overwrite that type's papers with those still in the boxes.
  current_ = -1;
  RefillTypes();
}

// Rebuilds the rows from lists_.types, so that row numbers match the indexes TypeChosen relies on,
// and puts back the typed name that clearing may remove.
void ManagePaperBox::RefillTypes() {
  ComboBox& box = Box(IDC_TYPE);
  const std::string kept = box.GetWindowText();
  box.ClearList();
  box.AddAll(lists_.types);
  box.SetWindowText(kept.c_str());
}

// The lists become the catalogue only once they are saved; a failure keeps the dialog open
// with the edits, for another try.
void ManagePaperBox::CmOk() {
  // Papers edited since the last change of type are still only in the boxes, so they are stored
  // before the commit. A refused paper keeps the dialog open.
  if (!StoreCurrentType()) return;
  ClearError();
  if (!lists_.Commit(systemPath_.c_str(), userIndex_)) {
    static_cast<void>(ShowError());
    return;
  }
  CloseWindow(platform::IDOK);
}

void RunManagePaperBox(platform::TWindow* parent, const char* systemPath, const char* directories,
                       std::int32_t userIndex) {
  ManagePaperBox dialog(parent, systemPath, directories, userIndex);
  // The closing code is not needed, since CmOk has already committed the lists before it closes.
  static_cast<void>(dialog.Execute());
}
