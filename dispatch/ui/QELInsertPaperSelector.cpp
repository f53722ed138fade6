/*
 * Edits a sorted list of texts, each naming a page and the paper it is printed on. The constructor
 * copies the caller's entries, add and delete change only that copy, and Refill shows it again
 * after each change. OK replaces the caller's list with the copy. Page and paper have no store
 * besides the entry text, so they are parsed out of it whenever they are needed.
 */
#include "dispatch/ui/QELInsertPaperSelector.h"

#include <cstdint>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/SpinStep.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ComboBox.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "base/ui/UnconvertibleBoxText.h"
#include "base/ui/ValueEdit.h"
#include "docfile/PaperLabels.h"
#include "platform/ui/TUpDown.h"

namespace {

// A text limit n lets the control hold n - 1 bytes.
constexpr unsigned kFieldLimit = 80;
constexpr int kMaxChars = 79;
// Page 1 cannot take an inserted paper, so this is the lower bound given to the spin control;
// ReadPage refuses a typed 1.
constexpr int kFirstInsertedPage = 2;

int EntryPage(const char* entry) { return ReadInsertedPaperLabel(entry).page; }

std::string EntryPaper(const char* entry) { return ReadInsertedPaperLabel(entry).name; }

}  // namespace

// The same text serves as the line shown and as the key by which DeleteEntries finds an entry, so
// both must be built here.
std::string InsertPaperEntry(int page, const std::string& paper) {
  return InsertedPaperLabel(page, paper);
}

// A null directory list becomes an empty text, because a std::string must not be built from a null
// pointer.
QELInsertPaperSelector::QELInsertPaperSelector(platform::TWindow* parent,
                                               const char* paperDirectories, StringList& entries,
                                               bool& accepted)
    : TDialog(parent, IDD_INSERT_PAPER),
      paperDirectories_(paperDirectories != nullptr ? paperDirectories : ""),
      callerEntries_(entries),
      accepted_(accepted) {
  // The mode is set before the copy, so that the caller's entries are already added under it.
  entries_.SetAddMode(StringList::ADD_SORTED);
  entries_.AddAll(entries);
  new EditBox(this, IDC_PAGE, kFieldLimit);
  new platform::TUpDown(this, IDC_PAGE_STEP);
  paper_ = new ComboBox(this, IDC_PAPER, kFieldLimit);
  list_ = new ListBox(this, IDC_ENTRIES);
  AttachUpDown(*this, IDC_PAGE_STEP, [this](int delta) { StepPage(delta); });
  Responses.AddNotify(IDC_ENTRIES, platform::LBN_SELCHANGE, [this](const platform::TMessage&) {
    ShowCaretEntry();
    return platform::TResult{0};
  });
  Responses.AddCommand(IDC_ADD, [this] { AddOrReplace(); });
  Responses.AddCommand(IDC_DELETE, [this] { DeleteEntries(); });
}

void QELInsertPaperSelector::SetupWindow() {
  TDialog::SetupWindow();
  StringList papers;
  papers.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitles(paperDirectories_.c_str(), "*.qrn", papers, false, &unconvertible_);
  // The text in the combo box is saved before Fill and written back after it, so filling the list
  // does not change what the box shows.
  const std::string shown = GetDlgItemText(IDC_PAPER);
  paper_->Fill(papers, shown.c_str());
  SetDlgItemText(IDC_PAPER, shown.c_str());
  list_->Fill(entries_, nullptr);
  CenterWindow(this);
  ResetUpDown(*this, IDC_PAGE_STEP);
}

void QELInsertPaperSelector::StepPage(int delta) {
  const std::int64_t page =
      SpinStep(ReadInteger(*this, IDC_PAGE, kMaxChars), delta, kFirstInsertedPage);
  SetDlgItemText(IDC_PAGE, std::to_string(page).c_str());
}

// Follows the caret and not the selection, since several lines can be selected at once while the
// edits show only one entry.
void QELInsertPaperSelector::ShowCaretEntry() {
  const int caret = list_->GetCaretIndex();
  if (caret < 0 || caret >= list_->GetCount()) return;
  const std::string entry = list_->GetString(caret);
  SetDlgItemText(IDC_PAGE, std::to_string(EntryPage(entry.c_str())).c_str());
  SetDlgItemText(IDC_PAPER, EntryPaper(entry.c_str()).c_str());
}

// Page 1 gets its own message; 0, negative numbers and values above INT32_MAX get the general one.
// The upper check keeps the cast to int lossless, and page is written only on success.
bool QELInsertPaperSelector::ReadPage(int& page) {
  const long read = ReadInteger(*this, IDC_PAGE, kMaxChars);
  if (read == 1) {
    WarningBox("插頁不能放在首頁上");
    return false;
  }
  if (read < 1 || read > INT32_MAX) {
    WarningBox(ErrorMessage(ERR_BAD_INPUT));
    return false;
  }
  page = static_cast<int>(read);
  return true;
}

// A page that is already listed gets the new paper instead of a second entry: with page 3 on paper
// A, adding page 3 with paper B rewrites that entry. The refusals leave the list untouched.
void QELInsertPaperSelector::AddOrReplace() {
  int page = 0;
  if (!ReadPage(page)) return;
  const std::string paper = GetDlgItemText(IDC_PAPER).substr(0, kMaxChars);
  if (paper.empty() || RefuseUnconvertibleBoxText(*this, unconvertible_, {IDC_PAPER})) return;
  const std::string entry = InsertPaperEntry(page, paper);
  bool replaced = false;
  for (std::int32_t i = 0; i < entries_.GetCount() && !replaced; ++i) {
    // Only the page is compared; the paper may differ, which is the case of a replacement.
    if (EntryPage(entries_.GetAt(i)) != page) continue;
    replaced = true;
    if (!entries_.SetAt(i, entry.c_str())) return;
  }
  if (!replaced && !entries_.Add(entry.c_str())) return;
  Refill();
}

// Selected lines are deleted if there are any; otherwise the entry spelled by the two edits is. In
// that second case page and paper must both match, so page 3 with paper B does not delete page 3
// with paper A.
void QELInsertPaperSelector::DeleteEntries() {
  const std::vector<int> selected = list_->GetSelIndexes();
  if (selected.empty()) {
    if (list_->GetCount() == 0) return;
    // No warning here: a page that add refuses simply matches no entry.
    const long page = ReadInteger(*this, IDC_PAGE, kMaxChars);
    if (page < 1 || page > INT32_MAX) return;
    const std::string paper = GetDlgItemText(IDC_PAPER).substr(0, kMaxChars);
    if (paper.empty()) return;
    const std::int32_t index =
        entries_.IndexOf(InsertPaperEntry(static_cast<int>(page), paper).c_str());
    if (index < 0) return;
    entries_.DeleteAt(index);
  } else {
    for (const int line : selected) {
      const std::int32_t index = entries_.IndexOf(list_->GetString(line).c_str());
      if (index >= 0) entries_.DeleteAt(index);
    }
  }
  Refill();
}

void QELInsertPaperSelector::Refill() {
  list_->Fill(entries_, nullptr);
  if (platform::TWindow* page = GetDlgItem(IDC_PAGE)) page->SetFocus();
}

void QELInsertPaperSelector::CmOk() {
  accepted_ = true;
  // The old entries go first; otherwise those deleted in the dialog would survive in the caller's
  // list.
  callerEntries_.DeleteAll();
  callerEntries_.AddAll(entries_);
  TDialog::CmOk();
}

bool RunQELInsertPaperSelector(platform::TWindow* parent, const char* paperDirectories,
                               StringList& entries) {
  bool accepted = false;
  QELInsertPaperSelector dialog(parent, paperDirectories, entries, accepted);
  static_cast<void>(dialog.Execute());
  return accepted;
}
