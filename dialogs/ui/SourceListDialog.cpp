// The source list dialogs' common handling.
#include "dialogs/ui/SourceListDialog.h"

#include <cstdint>
#include <utility>

#include "base/Big5View.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/ChooseFileByFlag.h"
#include "base/ui/EditBox.h"
#include "base/ui/ListBox.h"
#include "dialogs/ui/SourceTextFilePath.h"
#include "docfile/LinkTextStream.h"
#include "docfile/TextStreamList.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"

namespace {

// Edits a list of sources through a list box that serves as the working copy. The constructor
// gathers the names on offer, SetupWindow fills both boxes, and the handlers change only the box
// of chosen sources; the caller's list stays untouched until CmOk rebuilds it. The current type
// decides which names are offered and which prefix Entry puts before a name. SourcePicked goes the
// other way and splits an entry back into type and name.
void Refill(ListBox& box, StringList& texts) {
  box.ClearList();
  for (std::int32_t i = 0; const char* text = texts.GetAt(i); ++i) box.AddString(text);
}

}  // namespace

// Appends to `out` without emptying it, and switches it to sorted adding, a mode that stays set
// for the caller.
void ListOfferedFields(TextStreamList& streams, bool needWords, StringList& out) {
  out.SetAddMode(StringList::ADD_SORTED);
  for (Object* at = streams.First(); at != nullptr; at = streams.Next(at)) {
    const auto* stream = static_cast<LinkTextStream*>(at);
    // An imported field is passed over even when it is bound; one of the document's own needs a
    // binding or a source name.
    if (stream->IsImported() || !(stream->IsBound() || stream->HasSourceName())) continue;
    if (needWords && stream->GetCount() <= 0) continue;
    // A failed add ends the listing, and the names gathered so far stay in `out`.
    if (!out.Add(stream->GetName())) return;
  }
}

SourceListDialog::SourceListDialog(platform::TWindow* parent, int resourceId, const Ids& ids,
                                   TextStreamList& streams, DictionFile* dictionaries,
                                   StringList& sources, std::string textFilePath)
    : TDialog(parent, resourceId),
      ids(ids),
      sourcesBox(new ListBox(this, ids.sources)),
      offered(new ListBox(this, ids.offered)),
      sources(sources),
      textFilePath(std::move(textFilePath)) {
  new EditBox(this, ids.name, kNameSize);
  ListOfferedFields(streams, true, fields);
  // The parameter hides the member of the same name: `this->dictionaries` is the list of names,
  // plain `dictionaries` the file, which may be null and then offers none.
  this->dictionaries.SetAddMode(StringList::ADD_SORTED);
  for (std::int32_t i = 0; dictionaries != nullptr && i < dictionaries->GetCount(); ++i) {
    if (!this->dictionaries.Add(dictionaries->FieldAt(i)->GetName())) break;
  }
  // The index is captured by value, so each radio keeps its own type number. A template without
  // the group radio has id 0 there, and TypeCount then stops the loop at three.
  for (int i = 0; i < TypeCount(); ++i)
    Responses.AddCommand(ids.types[i], [this, i] { ChooseType(i); });
  Responses.AddNotify(ids.offered, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { OfferedPicked(); });
  Responses.AddNotify(ids.offered, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { AddOffered(); });
  Responses.AddNotify(ids.sources, platform::LBN_SELCHANGE,
                      [this](const platform::TMessage&) { SourcePicked(); });
  Responses.AddNotify(ids.sources, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { DeleteSource(); });
  Responses.AddCommand(ids.add, [this] { Add(); });
  Responses.AddCommand(ids.remove, [this] { Delete(); });
  // Empties the box only; the caller's list follows at OK.
  Responses.AddCommand(ids.removeAll, [this] { sourcesBox->ClearList(); });
  Responses.AddCommand(ids.browse, [this] { Browse(); });
}

void SourceListDialog::SetupWindow() {
  TDialog::SetupWindow();
  Refill(*offered, fields);
  Refill(*sourcesBox, sources);
  // The dialog starts on type 0, text fields, so browsing stays off until ChooseType selects type
  // 2.
  GetDlgItem(ids.browse)->EnableWindow(false);
  CenterWindow(this);
}

// With type 1 current, the name ABC becomes "詞庫欄：ABC". The type must therefore be set before an
// entry is built or looked up.
std::string SourceListDialog::Entry(const std::string& name) const {
  return kPrefixes[type] + name;
}

void SourceListDialog::ListGroups(StringList& out) { out.DeleteAll(); }

// Sets the member first, because Entry and the lines below work from it.
void SourceListDialog::ChooseType(int chosen) {
  type = chosen;
  for (int i = 0; i < TypeCount(); ++i)
    CheckDlgButton(ids.types[i], i == type ? platform::BF_CHECKED : platform::BF_UNCHECKED);
  if (type == 0) {
    Refill(*offered, fields);
  } else if (type == 1) {
    Refill(*offered, dictionaries);
  } else if (type == 3) {
    // Asked for anew each time the type is chosen, so an override of ListGroups may give a
    // different list each time.
    StringList groups;
    ListGroups(groups);
    Refill(*offered, groups);
  } else {
    // Text files have no list of names; theirs are typed or browsed for.
    offered->ClearList();
  }
  GetDlgItem(ids.browse)->EnableWindow(type == 2);
  GetDlgItem(ids.name)->SetFocus();
}

void SourceListDialog::OfferedPicked() {
  const int index = offered->GetSelIndex();
  if (index >= 0) SetDlgItemText(ids.name, offered->GetString(index).c_str());
}

// Takes the offered name straight to the chosen sources, leaving the name edit as it is. No check
// is made for an entry already there.
void SourceListDialog::AddOffered() {
  const int index = offered->GetSelIndex();
  if (index >= 0) sourcesBox->AddString(Entry(offered->GetString(index)).c_str());
}

void SourceListDialog::Add() {
  // Cut to 255 bytes, which leaves one of kNameSize for the terminating zero.
  const std::string name = Big5Cut(GetDlgItemText(ids.name).c_str(), kNameSize - 1);
  if (name.empty()) return;
  sourcesBox->AddString(Entry(name).c_str());
  SetDlgItemText(ids.name, "");
  GetDlgItem(ids.name)->EnableWindow(true);
}

// Deletes by the typed name and the current type, not by the selection. After SourcePicked both
// describe the selected entry; if the type is changed afterwards, the same name stands for another
// entry.
void SourceListDialog::Delete() {
  const std::string name = GetDlgItemText(ids.name);
  if (name.empty()) return;
  const int index = sourcesBox->FindExactString(Entry(name).c_str());
  if (index >= 0) sourcesBox->DeleteString(index);
}

void SourceListDialog::SourcePicked() {
  const int index = sourcesBox->GetSelIndex();
  if (index < 0) return;
  const std::string entry = sourcesBox->GetString(index);
  // The last type takes every entry whose prefix is none of the others'.
  const std::string prefix = entry.substr(0, kPrefixSize);
  // For "詞庫欄：ABC" the prefix differs at 0 and matches at 1, giving type 1. An unknown prefix ends
  // at 2, or at 3 where groups are offered.
  int entryType = 0;
  while (entryType < TypeCount() - 1 && prefix != kPrefixes[entryType]) ++entryType;
  ChooseType(entryType);
  // An entry no longer than the prefix gives an empty name.
  SetDlgItemText(ids.name, entry.size() > kPrefixSize ? entry.c_str() + kPrefixSize : "");
}

// Goes by the selected line, so neither the name edit nor the current type matters here.
void SourceListDialog::DeleteSource() {
  const int index = sourcesBox->GetSelIndex();
  if (index >= 0) sourcesBox->DeleteString(index);
}

// Splits the name already typed into directory and file name to start the chooser there, then
// joins what comes back in the same two buffers. The name edit changes only if a file was chosen
// and the joined path could be made.
void SourceListDialog::Browse() {
  char directory[PathSize];
  char name[PathSize];
  DepartPathFilename(Big5Cut(GetDlgItemText(ids.name).c_str(), PathSize - 1).c_str(), directory,
                     name);
  char base[PathSize];
  DepartFilenameAppendix(name, base, nullptr);
  if (!ChooseFileByFlag(this, base, directory, "文字檔 (*.txt;*.doc)",
                        "文字檔 (*.txt;*.doc)|*.txt;*.doc"))
    return;
  char path[PathSize];
  if (JoinPath(directory, base, path)) SetDlgItemText(ids.name, path);
}

void SourceListDialog::CmOk() {
  StringList chosen;
  bool complete = true;
  // Stops at the first add that fails, so an incomplete list never reaches the swap.
  for (int i = 0; complete && i < sourcesBox->GetCount(); ++i)
    complete = chosen.Add(sourcesBox->GetString(i).c_str());
  if (!complete) {
    ClearError();
    WarningBox(ErrorMessage(ERR_NO_MEMORY));
    TDialog::CmCancel();
    return;
  }
  // The caller's old entries move into `chosen` and go with it when the function returns.
  sources.SwapContents(chosen);
  WriteSourceTextFilePath(textFilePath);
  // Set only on this path, after the list has been replaced, so IsAccepted stays false after the
  // memory failure above.
  accepted = true;
  TDialog::CmOk();
}
