// The document file manager's list: which files are read and how far, which documents are
// hidden, and how a condition's alternatives are matched against a document.
#include <cstring>
#include <set>

#include "base/Big5View.h"
#include "base/CursorShape.h"
#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "platform/FileSystem.h"
#include "shell/DateAlternative.h"
#include "shell/QELManagerCore.h"

namespace {

// The fields searched by the condition "發文機關": the issuing agency and the fields that
// name the units written to.
constexpr const char* kIssuerFields[] = {"發文機關", "行文單位正本", "行文單位副本", "主持人",
                                         "聯絡人",   "出席單位",     "列席單位"};
// Conditions on the first line of a field.
constexpr const char* kFirstLineFields[] = {"公文文別", "公文性質", "發文速別", "發文密等"};
constexpr int kFirstLineSize = 80;
constexpr int kDateTextSize = 256;

// Whole names are compared, so a field that merely contains one of the names is not taken for it.
bool IsOneOf(const std::string& text, const auto& names) {
  for (const char* name : names)
    if (text == name) return true;
  return false;
}

// Whether the pattern stands in the text starting on a character boundary, byte for byte.
bool OccursIn(const char* text, const std::string& pattern) {
  // Stepping by characters keeps a pattern from matching the second byte of a Big5 character: "功"
  // is A5 5C, and a search for a backslash (5C) must not find it.
  const Big5View view(text);
  for (auto it = view.begin();; ++it) {
    // The test comes before the end check, so the end position is tried too and an empty pattern
    // is found even in an empty text.
    if (view.Text().substr(it.Offset()).starts_with(pattern)) return true;
    if (it == view.end()) return false;
  }
}

// The text search of the field over the word range.
bool FoundIn(LinkTextStream* field, std::int32_t from, std::int32_t to,
             const std::string& alternative) {
  std::int32_t first = 0, last = 0;
  // The null test makes an absent field a plain mismatch, so callers can pass on what a finder
  // returned.
  return field != nullptr && field->Find(alternative.c_str(), first, last, false, true, from, to);
}

bool FoundInField(LinkTextStream* field, const std::string& alternative) {
  // GetCount() needs the field before FoundIn is entered, so null is tested here too. An empty
  // field gives the range 0 to -1.
  return field != nullptr && FoundIn(field, 0, field->GetCount() - 1, alternative);
}

}  // namespace

// An index out of range is ignored, and a null field or value is stored as empty text.
void QELManagerCore::SetCondition(int index, const char* field, const char* value) {
  if (index < 0 || index >= kConditionCount) return;
  conditions[index].field = field != nullptr ? field : "";
  conditions[index].value = value != nullptr ? value : "";
}

// Each directory's files go through CollectedEntry into one sorted set, which becomes the list.
// The depth of reading is settled first, because MatchDocument consults it for each file.
std::vector<std::string> QELManagerCore::FillList() {
  fullLoad = false;
  // One condition that needs the fields is enough to have every file loaded whole; otherwise the
  // headers suffice.
  for (const ManagerCondition& condition : conditions)
    fullLoad = fullLoad || condition.NeedsFields();
  StringList dirs;
  // This return stands before the wait cursor is set; no later path leaves the function without
  // restoring the arrow.
  if (!SplitDirectoryList(directories.c_str(), dirs)) return {};
  SetCursorShape(CURSOR_WAIT);
  // The set sorts the entries and merges equal ones: two files listed under the same internal name
  // give one row. A read-only file's entry carries its mark, so it stays apart from a writable
  // file's entry of the same name.
  std::set<std::string> collected;
  for (std::int32_t d = 0; d < dirs.GetCount(); ++d) {
    const char* dir = dirs.GetAt(d);
    std::vector<platform::FileInfo> files;
    // An empty directory name or one that cannot be listed is skipped, and the remaining
    // directories are still read.
    if (dir[0] == '\0' || !platform::ListDirectory(dir, pattern, files)) continue;
    for (const platform::FileInfo& file : files) {
      if (file.directory || file.hidden) continue;
      std::string entry = CollectedEntry(dir, file.name);
      // An empty entry stands for a file to leave out, so it must not reach the set.
      if (!entry.empty()) collected.insert(std::move(entry));
    }
  }
  scratch->Clear();
  SetCursorShape(CURSOR_ARROW);
  return ListTexts(std::vector<std::string>(collected.begin(), collected.end()));
}

// An empty result means that the path could not be joined or that the document did not match.
std::string QELManagerCore::CollectedEntry(const char* directory, const std::string& fileName) {
  char path[PathSize];
  std::string entry;
  if (!JoinPath(directory, fileName.c_str(), path)) return entry;
  const bool readOnly = IsReadOnly(path);
  if (!MatchDocument(path, entry)) return std::string();
  // The mark goes before the name and takes part in the sorting, so marked entries are ordered by
  // the mark first.
  return readOnly ? kReadOnlyMark + entry : entry;
}

// The entries pass through unchanged, in the sorted order that FillList gave them.
std::vector<std::string> QELManagerCore::ListTexts(std::vector<std::string> collected) {
  return collected;
}

// The internal name is read from the scratch document, so this has to run while the matched
// document is still in it. A document without an internal name falls back to its file name.
std::string QELManagerCore::EntryFor(const char* fileName) {
  if (useInternalName && scratch->GetName()[0] != '\0') return scratch->GetName();
  char name[PathSize];
  StrCopyBounded(fileName, name, PathSize);
  // Only a short file name is put in lower case; a longer one keeps its spelling.
  if (IsShortFileName(name)) StrLower(name);
  return name;
}

// A document without the private attribute is accepted for anyone. For a private one the user code
// is cut to the owner size before comparing, so a longer code can still equal the stored owner.
bool QELManagerCore::AcceptDocument(QELFileData& document) {
  return (document.GetAttributes() & QELFileData::kPrivate) == 0 ||
         Big5Cut(userCode.c_str(), QELFileData::kOwnerSize) == document.GetOwner();
}

// Reading, access and conditions are tested in that order, and the first failure settles the
// result. The entry is written only on a match.
bool QELManagerCore::MatchDocument(const char* path, std::string& entry) {
  const bool read = fullLoad ? scratch->Load(path, true) : scratch->ReadHeader(path);
  bool match = read && AcceptDocument(*scratch);
  // All conditions must hold, while within one condition a single alternative is enough.
  for (int i = 0; match && i < kConditionCount; ++i) match = MatchCondition(i);
  if (match) {
    entry = EntryFor(PathFileName(path).c_str());
    StringList& own = scratch->GetKeywords();
    for (std::int32_t i = 0; i < own.GetCount(); ++i) {
      // Keywords are gathered from matching documents only, and each is added just once to the
      // manager's own list.
      if (keywords.IndexOf(own.GetAt(i)) < 0) static_cast<void>(keywords.Add(own.GetAt(i)));
    }
  }
  // An unreadable file is left out without a message.
  if (!read) ClearError();
  // The entry and the keywords have been taken by now. Clearing on every path keeps one file's
  // data from staying behind for the next.
  scratch->Clear();
  return match;
}

// An inactive condition lets every document through; an active one without alternatives lets none
// through.
bool QELManagerCore::MatchCondition(int index) {
  const ManagerCondition& condition = conditions[index];
  if (!condition.IsActive()) return true;
  for (const std::string& alternative : condition.Alternatives()) {
    if (MatchAlternative(condition.field, alternative)) return true;
  }
  return false;
}

// The fields with a rule of their own are tested by name, and each such branch returns. What
// remains is searched as text in the field of that name.
bool QELManagerCore::MatchAlternative(const std::string& field, const std::string& alternative) {
  if (field == "建立日期")
    return DateAlternative(alternative.c_str()).Contains(scratch->GetCreationDate());
  if (field == "更新日期")
    return DateAlternative(alternative.c_str()).Contains(scratch->GetLastRevisionDate());
  if (field == "發文日期") {
    // A document without the field is refused before any text is read for it.
    if (scratch->FindField("發文日期") == nullptr) return false;
    char text[kDateTextSize];
    scratch->GetMainFields().GetFieldText("發文日期", text, sizeof text, false);
    int year, month, day;
    ParseDateText(text, year, month, day);
    // All three parts must be zero or more before the date is compared, so a negative part never
    // reaches the alternative.
    return year >= 0 && month >= 0 && day >= 0 &&
           DateAlternative(alternative.c_str()).Contains(year, month, day);
  }
  // The list offers "內部檔名" for the title; "文件檔名" names it as well.
  if (field == "文件檔名" || field == "內部檔名") return OccursIn(scratch->GetName(), alternative);
  // The alternative is looked up as an entry of the keyword list, not searched for inside the
  // keywords.
  if (field == "關鍵字") return scratch->GetKeywords().IndexOf(alternative.c_str()) >= 0;
  // The field must exist, and its first line must equal the alternative as a whole.
  if (IsOneOf(field, kFirstLineFields))
    return scratch->FindField(field.c_str()) != nullptr && FirstLine(field.c_str()) == alternative;
  if (field == "發文字") {
    char word[QELFileData::kIssueWordSize];
    return scratch->GetIssueWord(word, true) != nullptr && OccursIn(word, alternative);
  }
  if (field == "發文號") {
    char number[QELFileData::kIssueNumberSize];
    scratch->GetIssueNumber10(number);
    return OccursIn(number, alternative);
  }
  if (field == "發文機關") {
    // One hit in any of the listed fields is enough, and the search stops there.
    for (const char* name : kIssuerFields)
      if (FoundInField(scratch->FindField(name), alternative)) return true;
    return false;
  }
  // An empty range to begin with; the finder for the subject or the description supplies the words
  // to search within the stream it returns.
  std::int32_t from = 0, to = -1;
  if (field == "主旨") {
    LinkTextStream* subject = scratch->FindSubjectField(from, to);
    return FoundIn(subject, from, to, alternative);
  }
  if (field == "說明") {
    LinkTextStream* description = scratch->FindDescriptionField(from, to);
    return FoundIn(description, from, to, alternative);
  }
  return FoundInField(scratch->FindField(field.c_str()), alternative);
}

std::string QELManagerCore::FirstLine(const char* name) {
  char text[kFirstLineSize];
  scratch->GetMainFields().GetFieldText(name, text, sizeof text, false);
  // Control bytes such as a line break end the line. The unsigned comparison keeps bytes of 0x80
  // and up, which belong to Chinese characters, inside it.
  std::size_t end = 0;
  while (text[end] != '\0' && static_cast<unsigned char>(text[end]) >= 0x20) ++end;
  return std::string(text, end);
}
