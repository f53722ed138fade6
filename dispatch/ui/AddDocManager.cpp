/*
 * Runs a dialog that edits a document's attachment list in place. The list box shows one line per
 * attachment in list order, and current_ is the index shared by both. Each command first stores
 * the typed description through CommitDescription and stops if that is refused; only then does it
 * act on the current attachment. Afterwards Fill rebuilds the lines where needed and Show sets the
 * fields and buttons to match. Changes are reported through the caller's changed flag, not through
 * the way the dialog closes.
 */
#include "dispatch/ui/AddDocManager.h"

#include <memory>

#include "base/Error.h"
#include "base/PathName.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseFileByFlag.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "dispatch/AttachmentLine.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "docfile/PdfGenerators.h"
#include "platform/FileSystem.h"
#include "platform/ui/WindowMessages.h"

namespace {

constexpr unsigned kDescriptionLimit = AdditionalDoc::kTextSize;
constexpr unsigned kPathLimit = AdditionalDoc::kPathSize;

// The path of an attachment and whether its file lies outside the document.
std::string FilePath(const AdditionalDoc& attachment, bool& external) {
  // A null path becomes an empty string here, because a std::string must not be built from a null
  // pointer.
  const char* path = attachment.GetFilePath(&external);
  return path != nullptr ? path : "";
}

}  // namespace

AddDocManager::AddDocManager(platform::TWindow* parent, AdditionalDocList& list, bool& changed)
    : TDialog(parent, IDD_ADD_DOC_MANAGER),
      list_(list),
      changed_(changed),
      lastDirectory_(platform::CurrentDirectory()) {
  lines_ = new ListBox(this, IDC_LIST);
  new EditBox(this, IDC_DESCRIPTION, kDescriptionLimit);
  new EditBox(this, IDC_PATH, kPathLimit);
  Responses.AddNotify(IDC_LIST, platform::LBN_SELCHANGE, [this](const platform::TMessage&) {
    (void)Choose();
    return platform::TResult{0};
  });
  // The file opens only if the line could become current; a refused description leaves the old
  // attachment current and opens nothing.
  Responses.AddNotify(IDC_LIST, platform::LBN_DBLCLK, [this](const platform::TMessage&) {
    if (Choose()) EditFile();
    return platform::TResult{0};
  });
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_DELETE, [this] { Delete(); });
  Responses.AddCommand(IDC_EDIT, [this] { EditFile(); });
  Responses.AddCommand(IDC_TAKE_IN, [this] { TakeIn(); });
  Responses.AddCommand(IDC_PORTABLE, [this] { MakePortable(); });
}

void AddDocManager::SetupWindow() {
  TDialog::SetupWindow();
  Fill();
  CenterWindow(this);
}

// Gives null when the list is empty or current_ is out of range, so callers test the result before
// using it.
AdditionalDoc* AddDocManager::Current() {
  return current_ >= 0 && current_ < list_.GetCount() ? list_.GetAt(current_) : nullptr;
}

// Rebuilds every line so that line i again stands for attachment i. It also moves current_ to the
// first attachment, or to -1 for an empty list, so a caller that wants another one selected must
// set current_ afterwards and call SelectLine and Show again.
void AddDocManager::Fill() {
  lines_->ClearList();
  for (std::int32_t i = 0; i < list_.GetCount(); ++i) {
    const AdditionalDoc& attachment = *list_.GetAt(i);
    bool external = true;
    lines_->AddString(
        AttachmentLine(FilePath(attachment, external).c_str(), attachment.GetDescription())
            .c_str());
  }
  current_ = list_.GetCount() > 0 ? 0 : -1;
  Show();
  SelectLine();
}

void AddDocManager::SelectLine() { lines_->SetSelIndex(current_); }

// Brings the fields, ticks and buttons in line with the current attachment; without one the fields
// are empty and the ticks cleared. The two check boxes show a state and also start a command: each
// is ticked once its work is done and can be pressed only while it is still to do.
void AddDocManager::Show() {
  AdditionalDoc* attachment = Current();
  bool external = true;
  const std::string path = attachment != nullptr ? FilePath(*attachment, external) : "";
  SetDlgItemText(IDC_PATH, path.c_str());
  SetDlgItemText(IDC_DESCRIPTION, attachment != nullptr ? attachment->GetDescription() : "");
  const bool outdated = attachment != nullptr && attachment->IsPdfOutdated();
  CheckDlgButton(IDC_TAKE_IN, attachment != nullptr && !external ? 1 : 0);
  CheckDlgButton(IDC_PORTABLE, attachment != nullptr && !outdated ? 1 : 0);
  GetDlgItem(IDC_PATH)->EnableWindow(false);
  for (const int id : {IDC_DESCRIPTION, IDC_DELETE, IDC_EDIT})
    GetDlgItem(id)->EnableWindow(attachment != nullptr);
  GetDlgItem(IDC_TAKE_IN)->EnableWindow(attachment != nullptr && external);
  // No portable copy can be made while no generator exists.
  GetDlgItem(IDC_PORTABLE)->EnableWindow(outdated && GetPdfGeneratorCount() > 0);
}

bool AddDocManager::CommitDescription() {
  AdditionalDoc* attachment = Current();
  if (attachment == nullptr) return true;
  const std::string text = GetDlgItemText(IDC_DESCRIPTION).substr(0, kDescriptionLimit - 1);
  if (const char* refusal = DescriptionRefusal(text)) {
    // The command stops here: it must not act on another attachment than the clerk chose.
    SelectLine();
    WarningBox(refusal);
    return false;
  }
  // Unchanged text returns before changed_ is set, so merely moving between lines does not mark
  // the document as changed.
  if (text == attachment->GetDescription()) return true;
  attachment->SetDescription(text.c_str());
  changed_ = true;
  bool external = true;
  const std::string line =
      AttachmentLine(FilePath(*attachment, external).c_str(), attachment->GetDescription());
  // The new line goes in before the old one is removed, which pushes the old one down by one. With
  // current_ at 2, the new line takes 2, the old moves to 3, and 3 is deleted.
  lines_->InsertString(line.c_str(), current_);
  lines_->DeleteString(current_ + 1);
  SelectLine();
  return true;
}

bool AddDocManager::Choose() {
  // Taken first: a committed description rewrites the old line, and the selection with it.
  const int chosen = lines_->GetSelIndex();
  if (!CommitDescription()) return false;
  current_ = chosen;
  SelectLine();
  Show();
  return true;
}

void AddDocManager::Add() {
  if (!CommitDescription()) return;
  char name[PathSize] = "";
  char directory[PathSize] = "";
  // The buffer is zero-filled and at most PathSize - 1 bytes are copied, so the directory stays
  // terminated.
  lastDirectory_.copy(directory, PathSize - 1);
  if (!ChooseFileByFlag(this, name, directory, "所有檔案 (*.*)", "所有檔案(*.*)|*.*")) return;
  char path[PathSize] = "";
  if (!JoinPath(directory, name, path)) return;
  lastDirectory_ = directory;
  // Earlier errors are cleared so that the HasError test below sees only what SetFile raised.
  ClearError();
  auto attachment = std::make_unique<AdditionalDoc>(list_.GetFolder());
  // The attachment refers to the file where it lies; taking it in is a command of its own.
  if (!attachment->SetFile(path, true, true) || HasError()) {
    PostError(ERR_NO_ATTACHMENT, path);
    (void)ShowError();
    return;
  }
  // The attachment is not in the list yet, hence the + 1: with two attachments present, the third
  // gets number 3.
  attachment->SetDescription(NewAttachmentDescription(list_.GetCount() + 1).c_str());
  // The unique_ptr keeps ownership until Append succeeds, so a failed append frees the attachment
  // on return.
  if (!list_.Append(attachment.get())) {
    (void)ShowError();
    return;
  }
  attachment.release();  // the list owns it now
  // Fill selects the first line, so current_ is then moved to the last index, where the new
  // attachment stands.
  Fill();
  current_ = list_.GetCount() - 1;
  SelectLine();
  Show();
  changed_ = true;
}

void AddDocManager::Delete() {
  if (!CommitDescription()) return;
  AdditionalDoc* attachment = Current();
  if (attachment == nullptr) return;
  // The pointer must not be used after this call; Fill then selects the first remaining
  // attachment.
  list_.Delete(attachment);
  Fill();
  changed_ = true;
}

void AddDocManager::EditFile() {
  if (!CommitDescription()) return;
  AdditionalDoc* attachment = Current();
  if (attachment != nullptr && attachment->Edit(this)) changed_ = true;
}

void AddDocManager::TakeIn() {
  if (!CommitDescription()) {
    Show();  // the box goes back to what the attachment is
    return;
  }
  AdditionalDoc* attachment = Current();
  if (attachment == nullptr) return;
  ClearError();
  if (!attachment->TakeIntoFolder()) (void)ShowError();
  Show();
  changed_ = true;
}

void AddDocManager::MakePortable() {
  if (!CommitDescription()) {
    Show();
    return;
  }
  AdditionalDoc* attachment = Current();
  if (attachment == nullptr || !attachment->IsPdfOutdated()) return;
  // Fill resets current_ to the first line, so the position is kept here and restored after the
  // rebuild.
  const std::int32_t position = current_;
  if (!attachment->MakePdf(this)) {
    Show();
    return;
  }
  Fill();
  current_ = position;
  SelectLine();
  Show();
  changed_ = true;
}

// A refused description keeps the dialog open, so the text can be corrected.
void AddDocManager::CmOk() {
  if (!CommitDescription()) return;
  TDialog::CmOk();
}

bool RunAddDocManager(platform::TWindow* parent, AdditionalDocList& list) {
  bool changed = false;
  AddDocManager dialog(parent, list, changed);
  // The result of Execute is ignored because edits are already in the list, even when the dialog
  // is cancelled.
  static_cast<void>(dialog.Execute());
  return changed;
}
