// The document file manager: the kind of its files and the conditions on their fields.
#include "shell/QELManagerCore.h"

#include <cctype>
#include <memory>

#include "base/DateTime.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "shell/DateAlternative.h"
#include "shell/ManagedDocument.h"

namespace {

// The fields searched by the condition "發文機關": the issuing agency and the fields that
// name the units written to.
constexpr const char* kIssuerFields[] = {"發文機關", "行文單位正本", "行文單位副本", "主持人",
                                         "聯絡人",   "出席單位",     "列席單位"};
// Conditions on the first line of a field.
constexpr const char* kFirstLineFields[] = {"公文文別", "公文性質", "發文速別", "發文密等"};
constexpr int kFirstLineSize = 80;
constexpr int kDateTextSize = 256;

// The first equal name ends the search, and the comparison is of whole strings.
bool IsOneOf(const std::string& text, const auto& names) {
  for (const char* name : names)
    if (text == name) return true;
  return false;
}

// The text search of the field over the word range.
bool FoundIn(LinkTextStream* field, std::int32_t from, std::int32_t to,
             const std::string& alternative) {
  // Find reports where the match stands through these two; the condition only asks whether there
  // is one, so both are dropped.
  std::int32_t first = 0, last = 0;
  return field != nullptr && field->Find(alternative.c_str(), first, last, false, true, from, to);
}

// The null test has to stand here as well: GetCount() is called while the arguments for FoundIn
// are built, before its own test could run. The last word is count - 1 because the range includes
// both ends.
bool FoundInField(LinkTextStream* field, const std::string& alternative) {
  return field != nullptr && FoundIn(field, 0, field->GetCount() - 1, alternative);
}

}  // namespace

namespace {

// Only the comparison uses the lowered copy, so "NOD" and "nod" both give "樣版"; any other
// extension gives "文卷". The extension itself goes into the kind as the caller spelled it.
ManagedKind QELManagerKind(const char* extension) {
  std::string lower = extension != nullptr ? extension : "";
  // std::tolower is undefined for negative values, which a plain char of 0x80 and up can have,
  // hence the cast to unsigned char.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return {extension, lower == "nod" ? "樣版" : "文卷", "ZVQEL", "文件"};
}

}  // namespace

QELManagerCore::QELManagerCore(const char* directories, const char* backupDirectories,
                               const char* systemPath, const char* userCode, const char* extension)
    : FileManagerCore(directories, backupDirectories, userCode, QELManagerKind(extension),
                      std::make_unique<ManagedDocument>()) {
  // The scratch document is handed to the base class, so it can be reached only here, after the
  // base has been constructed.
  GetScratch().SetSystemPath(systemPath != nullptr ? systemPath : "");
}

// The unchecked cast relies on the constructor, which gives the base class a ManagedDocument as
// its scratch object.
QELFileData& QELManagerCore::GetScratch() { return static_cast<ManagedDocument&>(Scratch()).Get(); }

// The call names the base class on purpose: a plain Accept() would dispatch to the override below,
// which calls AcceptDocument again without end.
bool QELManagerCore::AcceptDocument(QELFileData&) { return FileManagerCore::Accept(); }

bool QELManagerCore::Accept() { return AcceptDocument(GetScratch()); }

// Each special field returns from its own branch, so only names without a rule of their own reach
// the text search at the end.
bool QELManagerCore::MatchOtherField(const std::string& field, const std::string& alternative) {
  if (field == "發文日期") {
    if (GetScratch().FindField("發文日期") == nullptr) return false;
    char text[kDateTextSize];
    GetScratch().GetMainFields().GetFieldText("發文日期", text, sizeof text, false);
    int year, month, day;
    ParseDateText(text, year, month, day);
    // A date with a negative part matches no alternative.
    return year >= 0 && month >= 0 && day >= 0 &&
           DateAlternative(alternative.c_str()).Contains(year, month, day);
  }
  // The list offers "內部檔名" for the title; "文件檔名" names it as well.
  if (field == "文件檔名") return OccursIn(GetScratch().GetName(), alternative);
  // The first line must equal the alternative: "速件" does not match a field that begins with "最速件",
  // which a text search would find.
  if (IsOneOf(field, kFirstLineFields))
    return GetScratch().FindField(field.c_str()) != nullptr &&
           FirstLine(field.c_str()) == alternative;
  if (field == "發文字") {
    char word[QELFileData::kIssueWordSize];
    // The null test comes first, so the buffer is searched only when a word was returned.
    return GetScratch().GetIssueWord(word, true) != nullptr && OccursIn(word, alternative);
  }
  if (field == "發文號") {
    char number[QELFileData::kIssueNumberSize];
    GetScratch().GetIssueNumber10(number);
    return OccursIn(number, alternative);
  }
  if (field == "發文機關") {
    for (const char* name : kIssuerFields)
      if (FoundInField(GetScratch().FindField(name), alternative)) return true;
    return false;
  }
  // The range starts empty, with its end before its start. The two finders below return the stream
  // to search and give the words to search in it; FoundIn answers false for a null stream.
  std::int32_t from = 0, to = -1;
  if (field == "主旨") {
    LinkTextStream* subject = GetScratch().FindSubjectField(from, to);
    return FoundIn(subject, from, to, alternative);
  }
  if (field == "說明") {
    LinkTextStream* description = GetScratch().FindDescriptionField(from, to);
    return FoundIn(description, from, to, alternative);
  }
  // A field that the document lacks gives null here and so does not match.
  return FoundInField(GetScratch().FindField(field.c_str()), alternative);
}

std::string QELManagerCore::FirstLine(const char* name) {
  char text[kFirstLineSize];
  GetScratch().GetMainFields().GetFieldText(name, text, sizeof text, false);
  // The line ends at the terminator or at the first byte below 0x20, so "普通件" followed by a line
  // break gives "普通件". Without the unsigned cast, bytes of Chinese text could count as negative
  // and end the line at once.
  std::size_t end = 0;
  while (text[end] != '\0' && static_cast<unsigned char>(text[end]) >= 0x20) ++end;
  return std::string(text, end);
}
