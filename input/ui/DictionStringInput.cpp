// The dictionary entry chooser and its runner.
#include "input/ui/DictionStringInput.h"

#include <functional>
#include <vector>

#include "base/Big5View.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PathName.h"
#include "base/StringList.h"
#include "base/StringUtil.h"
#include "base/UnconvertibleArgument.h"
#include "base/ui/CenterWindow.h"
#include "base/ui/DirectorySelector.h"
#include "base/ui/EditBox.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/OpenDictionFileList.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"

namespace {

// Lets the user gather phrases from dictionary files into a list that is handed to the caller on
// OK. Control runs down a chain: the directory gives the titles, a title gives the open file, the
// file gives its dictionaries, and the chosen dictionary gives the phrases, so a change at one
// level must refill those below it. The dialog holds one open file at a time, and field points
// into that file, so it has to be looked up again whenever the file changes. The busy flag keeps
// the dialog's own changes to the controls from being handled as the user's.
template <class Control>
Control* Item(const platform::TDialog& dialog, int id) {
  return dynamic_cast<Control*>(dialog.GetDlgItem(id));
}

// The id must be that of a combo box made in the constructor: for anything else the cast gives
// null, and the callers use the result at once. The same holds for List and list boxes.
platform::TComboBox* Combo(const platform::TDialog& dialog, int id) {
  return Item<platform::TComboBox>(dialog, id);
}

platform::TListBox* List(const platform::TDialog& dialog, int id) {
  return Item<platform::TListBox>(dialog, id);
}

/// The index of the text in the combo box, else 0.
int IndexOr0(const platform::TComboBox& combo, const std::string& text) {
  // Empty text is not searched for and counts as not found. The 0 is only a valid index in a
  // filled combo box, so FillFields checks for an empty one first.
  const int index = text.empty() ? -1 : combo.FindExactString(text.c_str());
  return index >= 0 ? index : 0;
}

/// The title opened first: the index of `preferred` in the titles, else of the first title
/// whose file a path can reach (not one of `unconvertible`), else 0.
int FirstTitle(const platform::TComboBox& titles, const std::string& preferred,
               const StringList& unconvertible) {
  // A preferred title that is listed wins even if it is unconvertible. Otherwise, with titles A,
  // B, C and A unconvertible, the answer is 1; if all three are, it is 0.
  const int index = preferred.empty() ? -1 : titles.FindExactString(preferred.c_str());
  if (index >= 0) return index;
  for (int i = 0; i < titles.GetCount(); ++i) {
    if (unconvertible.IndexOf(titles.GetString(i).c_str()) < 0) return i;
  }
  return 0;
}

}  // namespace

// Null texts become empty ones. The result list is kept by reference and written only in CmOk, so
// it must outlive the dialog.
DictionStringInput::DictionStringInput(platform::TWindow* parent, const char* directory,
                                       const char* title, const char* fieldName, StringList& result)
    : TDialog(parent, IDD_DICTION_STRING_INPUT),
      directory(directory != nullptr ? directory : ""),
      callerTitle(title != nullptr ? title : ""),
      callerField(fieldName != nullptr ? fieldName : ""),
      result(result) {
  new EditBox(this, IDC_DIRECTORY, PathSize);
  new platform::TComboBox(this, IDC_TITLES, DictionFile::kMaxTitle + 1);
  new platform::TComboBox(this, IDC_FIELDS, DictionField::kMaxName + 1);
  // The box takes more than kMaxSearch, so overlong text can be seen as such by Search, which then
  // leaves the selection alone.
  new EditBox(this, IDC_SEARCH, kMaxSearch + 2);
  new platform::TListBox(this, IDC_PHRASES);
  new platform::TListBox(this, IDC_CHOSEN);
  // Changing a combo box's text from a handler raises further notifications: one at a time.
  const auto guarded = [this](std::function<void()> handler) {
    // The handler is copied into the response because the parameter is gone once the constructor
    // ends. A notification that arrives while another is handled is dropped, not queued. Since
    // busy is cleared here, the handlers themselves may return early.
    return [this, handler](const platform::TMessage&) {
      if (busy) return;
      busy = true;
      handler();
      busy = false;
    };
  };
  Responses.AddNotify(IDC_TITLES, platform::CBN_SELCHANGE, guarded([this] { TitleChosen(); }));
  Responses.AddNotify(IDC_TITLES, platform::CBN_EDITCHANGE, guarded([this] { TitleTyped(); }));
  // When CBN_SELCHANGE arrives the edit part still shows the previous text, so the name is read
  // from the selected line; CBN_EDITCHANGE below reads the edit part.
  Responses.AddNotify(IDC_FIELDS, platform::CBN_SELCHANGE, guarded([this] {
                        const platform::TComboBox& fields = *Combo(*this, IDC_FIELDS);
                        FieldChanged(fields.GetString(fields.GetSelIndex()));
                      }));
  Responses.AddNotify(
      IDC_FIELDS, platform::CBN_EDITCHANGE, guarded([this] {
        FieldChanged(Big5Cut(GetDlgItemText(IDC_FIELDS).c_str(), DictionField::kMaxName));
      }));
  Responses.AddNotify(IDC_SEARCH, platform::EN_CHANGE, guarded([this] { Search(); }));
  Responses.AddCommand(IDC_BROWSE, [this] { Browse(); });
  Responses.AddCommand(IDC_ADD, [this] { Add(); });
  Responses.AddCommand(IDC_ADD_ALL, [this] { AddAll(); });
  Responses.AddCommand(IDC_REMOVE, [this] { Remove(); });
  Responses.AddCommand(IDC_CLEAR, [this] { Clear(); });
  Responses.AddNotify(IDC_PHRASES, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Add(); });
  Responses.AddNotify(IDC_CHOSEN, platform::LBN_DBLCLK,
                      [this](const platform::TMessage&) { Remove(); });
}

// Runs however the dialog ends, so the file opened last is given back on cancel as well as on OK.
DictionStringInput::~DictionStringInput() { static_cast<void>(ReleaseDictionFile(file, false)); }

// The caller's file and dictionary are shown first when they exist, else the first ones.
void DictionStringInput::SetupWindow() {
  TDialog::SetupWindow();
  // Setup does not pass through the guarded handlers, so it sets the flag by hand; otherwise
  // filling the controls could start TitleTyped or FieldChanged halfway.
  busy = true;
  SetDlgItemText(IDC_DIRECTORY, directory.c_str());
  FillTitles();
  platform::TComboBox& titles = *Combo(*this, IDC_TITLES);
  if (titles.GetCount() > 0) {
    titles.SetSelIndex(FirstTitle(titles, callerTitle, unconvertible));
    // With false, a file that fails to open leaves file null without a warning, and the two fills
    // below then just empty their lists.
    OpenTitle(titles.GetString(titles.GetSelIndex()), false);
  }
  FillFields(callerField.c_str());
  FillPhrases();
  busy = false;
  CenterWindow(this);
}

void DictionStringInput::FillTitles() {
  StringList titles;
  titles.SetAddMode(StringList::ADD_SORTED);
  ListDocumentTitles(directory.c_str(), "*.dic", titles, false, &unconvertible);
  platform::TComboBox& combo = *Combo(*this, IDC_TITLES);
  combo.ClearList();
  for (std::int32_t i = 0; i < titles.GetCount(); ++i) combo.AddString(titles.GetAt(i));
}

void DictionStringInput::FillFields(const char* preferred) {
  platform::TComboBox& combo = *Combo(*this, IDC_FIELDS);
  combo.ClearList();
  // Reset before anything else, because it may still point into a file that OpenTitle has
  // released.
  field = nullptr;
  if (file == nullptr) return;
  for (std::int32_t i = 0; i < file->GetCount(); ++i) combo.AddString(file->FieldAt(i)->GetName());
  if (combo.GetCount() == 0) return;
  combo.SetSelIndex(IndexOr0(combo, preferred != nullptr ? preferred : ""));
  // The lookup goes by the selected line's name and not its index, so it does not depend on the
  // combo box keeping the file's order.
  field = file->FindField(combo.GetString(combo.GetSelIndex()).c_str());
}

void DictionStringInput::FillPhrases() {
  platform::TListBox& list = *List(*this, IDC_PHRASES);
  list.ClearList();
  if (file == nullptr || field == nullptr) return;
  for (std::int32_t i = 0; i < field->GetCount(); ++i) {
    const char* text = field->WordAt(i)->GetText();
    list.AddString(text != nullptr ? text : "");
  }
}

void DictionStringInput::OpenTitle(const std::string& title, bool keepOnFailure) {
  // The new file is opened before the old one is released, so on failure there is still a file to
  // keep. Without keepOnFailure a failure leaves file null. Either way field is not updated here:
  // callers must run FillFields once file has changed.
  DictionFile* opened = OpenDictionFile(directory.c_str(), title.c_str());
  if (opened == nullptr && keepOnFailure) {
    ClearError();
    WarningBox("詞庫檔無法讀入");
    return;
  }
  // A failure to open is already expressed by the null file, so the pending error is cleared lest
  // it be reported later for something else.
  ClearError();
  static_cast<void>(ReleaseDictionFile(file, false));
  file = opened;
}

void DictionStringInput::TitleChosen() {
  const platform::TComboBox& titles = *Combo(*this, IDC_TITLES);
  if (titles.GetSelIndex() < 0) return;
  const std::string title = titles.GetString(titles.GetSelIndex());
  // No path reaches such a file: the refusal says why, and the open file stays.
  if (RefuseUnconvertiblePick(unconvertible, title.c_str())) return;
  DictionFile* before = file;
  OpenTitle(title, true);
  // An unchanged pointer means there is nothing new to show, as after a failed opening, so the
  // current dictionary and phrases stay.
  if (file == before) return;
  FillFields(nullptr);
  FillPhrases();
}

void DictionStringInput::TitleTyped() {
  // This runs at each change of the text, so an unfinished title must not raise a warning: while
  // it names no file that opens, both lists are simply empty.
  OpenTitle(Big5Cut(GetDlgItemText(IDC_TITLES).c_str(), DictionFile::kMaxTitle), false);
  FillFields(nullptr);
  FillPhrases();
}

void DictionStringInput::FieldChanged(const std::string& name) {
  if (file == nullptr) return;
  field = file->FindField(name.c_str());
  // Sorted before the refill, so the phrases are listed in text order. An unknown name gives a
  // null field, for which FillPhrases leaves the list empty.
  if (field != nullptr) field->Sort(DictionField::SORT_BY_TEXT);
  FillPhrases();
}

void DictionStringInput::Browse() {
  char chosen[PathSize] = "";
  // std::string::copy writes no terminator; the zeroed buffer and the limit of PathSize - 1
  // provide it.
  directory.copy(chosen, PathSize - 1);
  if (!SelectDirectory(this, chosen, "選擇詞庫檔目錄")) return;
  // Browse is a command and so not guarded. The flag is set only after the selector was accepted,
  // so the cancel path has nothing to reset.
  busy = true;
  directory = chosen;
  SetDlgItemText(IDC_DIRECTORY, chosen);
  FillTitles();
  platform::TComboBox& titles = *Combo(*this, IDC_TITLES);
  std::string first;
  if (titles.GetCount() > 0) {
    titles.SetSelIndex(FirstTitle(titles, "", unconvertible));
    first = titles.GetString(titles.GetSelIndex());
  }
  // A directory without titles must not leave the previous directory's file open, so it is
  // released and file becomes null before the fills empty the lists.
  if (first.empty()) {
    static_cast<void>(ReleaseDictionFile(file, false));
    file = nullptr;
  } else {
    OpenTitle(first, false);
  }
  FillFields(nullptr);
  FillPhrases();
  busy = false;
}

void DictionStringInput::Search() {
  const std::string text = GetDlgItemText(IDC_SEARCH);
  if (text.size() > kMaxSearch) return;
  platform::TListBox& list = *List(*this, IDC_PHRASES);
  // The first line containing the text is selected, whatever its case: "ab" finds "xAby". Without
  // a match the selection stays where it was.
  for (int i = 0; i < list.GetCount(); ++i) {
    int position = 0;
    if (FindTextNoCase(list.GetString(i).c_str(), text.c_str(), &position)) {
      list.SetSelIndex(i);
      return;
    }
  }
}

void DictionStringInput::Choose(const std::string& text, bool sameLength) {
  platform::TListBox& chosen = *List(*this, IDC_CHOSEN);
  // FindString also accepts a line that merely begins with the text. With sameLength the lengths
  // must agree too: when "abcd" is chosen, adding "abc" compares 4 with 3 and still inserts it.
  const int present = chosen.FindString(text.c_str());
  if (present >= 0 &&
      (!sameLength || chosen.GetStringLen(present) == static_cast<int>(text.size()))) {
    return;
  }
  // Finds the place that keeps the list in byte order: "b" goes to index 1 between "a" and "c",
  // and a text greater than all goes to the end. This holds because lines enter the list only
  // here.
  int at = 0;
  while (at < chosen.GetCount() && chosen.GetString(at) <= text) ++at;
  chosen.InsertString(text.c_str(), at);
}

void DictionStringInput::Add() {
  const platform::TListBox& phrases = *List(*this, IDC_PHRASES);
  const int index = phrases.GetSelIndex();
  if (index >= 0) Choose(phrases.GetString(index), true);
}

void DictionStringInput::AddAll() {
  const platform::TListBox& phrases = *List(*this, IDC_PHRASES);
  for (int i = 0; i < phrases.GetCount(); ++i) Choose(phrases.GetString(i), false);
}

void DictionStringInput::Remove() {
  platform::TListBox& chosen = *List(*this, IDC_CHOSEN);
  std::vector<int> selected = chosen.GetSelIndexes();
  for (auto index = selected.rbegin(); index != selected.rend(); ++index) {
    chosen.DeleteString(*index);
  }
}

void DictionStringInput::Clear() { List(*this, IDC_CHOSEN)->ClearList(); }

void DictionStringInput::CmOk() {
  const platform::TListBox& chosen = *List(*this, IDC_CHOSEN);
  // The phrases are added to whatever the caller's list already holds, and only now, so a
  // cancelled dialog leaves that list untouched.
  for (int i = 0; i < chosen.GetCount(); ++i) {
    if (!result.Add(chosen.GetString(i).c_str())) break;
  }
  CloseWindow(platform::IDOK);
}

bool RunDictionStringInput(platform::TWindow* parent, const char* directory, const char* title,
                           const char* fieldName, StringList& result) {
  DictionStringInput dialog(parent, directory, title, fieldName, result);
  // True means that OK was pressed, not that anything was chosen: with an empty chosen list the
  // result simply gains nothing.
  return dialog.Execute() == platform::IDOK;
}
