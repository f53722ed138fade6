// The document-type catalogue: the built-in lists, the catalogue file and the look-ups.
#include "docfile/DocCatalogue.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ReplaceFileContents.h"
#include "base/StringList.h"
#include "platform/StateReset.h"

const char* const DocCatalogue::kUndefined = "未定義";

namespace {

constexpr const char* kFileName = "qelpaper.opm";
constexpr const char* kLoadFailed = "無法載入公文文別用紙管理檔資訊";

// The longest line of the file in bytes; the reader splits a longer one.
constexpr int kLineLength = 79;

constexpr const char* kBuiltInNatures[] = {"一般公文", "訴願案件", "陳情案件", "人民申請",
                                           "專案管制"};

// Four names appear twice (8 and 25, 9 to 11 and 29 to 31); a search finds the first.
constexpr const char* kBuiltInTypes[] = {
    "令",
    "呈",
    "咨",
    "函",
    "公告",
    "書函",
    "簡便行文表",
    "開會通知單",
    "會銜公文會辦單",
    "交辦案件通知單",
    "交議案件通知單",
    "催辦案件通知單",
    "移文單",
    "分層負責明細表",
    "簽",
    "稿",
    "會銜稿",
    "電話記錄",
    "簽稿會核單",
    "公文紙",
    "會銜公文紙",
    "機密等級處理意見表",
    "機密等級處理建議表",
    "機密等級處理通知單",
    "其他",
    "會銜公文會辦單",
    "公文時效統計",
    "書本式分類目錄",
    "檔案目次表",
    "交辦案件通知單",
    "交議案件通知單",
    "催辦案件通知單",
    "機密文書機密等級變換或註銷建議單",
    "機密文書機密等級變換或註銷通知單",
};

constexpr const char* kXmlKinds[] = {
    "令",
    "函",
    "公告",
    "開會通知單",
    "簽",
    "簽稿會核單",
    "會銜公文會辦單",
    "公文時效統計",
    "公文欄位轉換格式",
    "檔案目錄傳輸格式表",
    "機關檔案分類表傳輸格式",
    "稿",
    "其他",
};

constexpr const char* kLetterKinds[] = {
    "函",
    "書函",
    "交辦案件通知單",
    "交議案件通知單",
    "催辦案件通知單",
    "移文單",
    "機密文書機密等級變換或註銷建議單",
    "機密文書機密等級變換或註銷通知單",
};

// The natures and the four parallel type lists: what a catalogue file holds.
struct Catalogue {
  StringList natures;
  StringList types;
  StringList firstPapers;
  StringList continuationPapers;
  StringList lastPapers;

  StringList* typeLists[4] = {&types, &firstPapers, &continuationPapers, &lastPapers};

  [[nodiscard]] bool IsParallel() const {
    for (const StringList* list : typeLists)
      if (list->GetCount() != types.GetCount()) return false;
    return true;
  }
};

struct Lists {
  Catalogue catalogue;
  StringList xmlKinds;
  StringList letterKinds;
};

Lists& TheLists() {
  static Lists lists;
  return lists;
}

void EmptyAll() {
  Lists& lists = TheLists();
  for (StringList* list : {&lists.catalogue.natures, &lists.xmlKinds, &lists.letterKinds})
    list->DeleteAll();
  for (StringList* list : lists.catalogue.typeLists) list->DeleteAll();
}

[[maybe_unused]] const bool kDocCatalogueResetRegistered =
    platform::RegisterStateReset("document-type catalogue", &EmptyAll);

template <std::size_t N>
[[nodiscard]] bool Fill(StringList& list, const char* const (&texts)[N]) {
  list.DeleteAll();
  for (const char* text : texts)
    if (!list.Add(text)) return false;
  return true;
}

// Replaces the contents of `target` with those of `source`, keeping the list objects that
// the editors hold.
void Install(Catalogue& target, Catalogue& source) {
  target.natures.DeleteAll();
  target.natures.AddAll(source.natures);
  for (int i = 0; i < 4; ++i) {
    target.typeLists[i]->DeleteAll();
    target.typeLists[i]->AddAll(*source.typeLists[i]);
  }
}

[[nodiscard]] bool FillBuiltIn(Catalogue& catalogue) {
  if (!Fill(catalogue.natures, kBuiltInNatures) || !Fill(catalogue.types, kBuiltInTypes))
    return false;
  for (StringList* papers :
       {&catalogue.firstPapers, &catalogue.continuationPapers, &catalogue.lastPapers}) {
    papers->DeleteAll();
    for (std::size_t i = 0; i < std::size(kBuiltInTypes); ++i)
      if (!papers->Add(DocCatalogue::kUndefined)) return false;
  }
  return true;
}

// One line of the file; false when the stream has none left. The buffer holds the longest
// line with its line end, so that a line of kLineLength bytes reads as one.
[[nodiscard]] bool ReadCatalogueLine(BaseFileIO& stream, std::string& line) {
  char buffer[kLineLength + 2];
  if (!stream.ReadLine(buffer, sizeof buffer, true)) return false;
  line = buffer;
  return true;
}

[[nodiscard]] bool ReadCount(BaseFileIO& stream, long& count) {
  std::string line;
  if (!ReadCatalogueLine(stream, line)) return false;
  count = std::strtol(line.c_str(), nullptr, 10);
  return true;
}

[[nodiscard]] bool ParseInto(BaseFileIO& stream, Catalogue& catalogue) {
  long natures = 0;
  if (!ReadCount(stream, natures)) return false;
  std::string line;
  // Each line is read before it is counted, so a count larger than the file fails at the
  // file's end and never sizes anything.
  for (long i = 0; i < natures; ++i)
    if (!ReadCatalogueLine(stream, line) || !catalogue.natures.Add(line.c_str())) return false;
  if (catalogue.natures.GetCount() != natures) return false;

  long types = 0;
  if (!ReadCount(stream, types)) return false;
  for (long i = 0; i < types; ++i) {
    for (int field = 0; field < 4; ++field) {
      if (!ReadCatalogueLine(stream, line)) return false;
      const char* text = field > 0 && line.empty() ? DocCatalogue::kUndefined : line.c_str();
      if (!catalogue.typeLists[field]->Add(text)) return false;
    }
  }
  return catalogue.types.GetCount() == types && catalogue.IsParallel();
}

// A text as one line of the file: up to its first line break, cut to the longest line on a
// character boundary, so that the file reads back as written.
std::string AsLine(const char* text) {
  std::string line(text != nullptr ? text : "");
  line = line.substr(0, line.find_first_of("\r\n"));
  return line.substr(0, Big5View(line).CutLength(kLineLength));
}

[[nodiscard]] bool WriteCatalogue(BaseFileIO& stream, Catalogue& catalogue) {
  char number[16];
  std::snprintf(number, sizeof number, "%d", catalogue.natures.GetCount());
  bool written = stream.WriteLine(number);
  for (std::int32_t i = 0; written && i < catalogue.natures.GetCount(); ++i)
    written = stream.WriteLine(AsLine(catalogue.natures.GetAt(i)).c_str());
  std::snprintf(number, sizeof number, "%d", catalogue.types.GetCount());
  written = written && stream.WriteLine(number);
  for (std::int32_t i = 0; written && i < catalogue.types.GetCount(); ++i) {
    for (int field = 0; written && field < 4; ++field) {
      std::string line = AsLine(catalogue.typeLists[field]->GetAt(i));
      if (field > 0 && line.empty()) line = DocCatalogue::kUndefined;
      written = stream.WriteLine(line.c_str());
    }
  }
  return written;
}

// "<systemPath>\data\<userIndex>": false when the path would be too long.
[[nodiscard]] bool UserDirectory(const char* systemPath, std::int32_t userIndex, char* out) {
  char data[PathSize];
  char index[16];
  std::snprintf(index, sizeof index, "%d", userIndex);
  return JoinPath(systemPath, "data", data) && JoinPath(data, index, out);
}

// The catalogue file to read: the user's own, else the shared one; empty when neither is.
std::string FileToRead(const char* systemPath, std::int32_t userIndex) {
  char directory[PathSize];
  char path[PathSize];
  if (UserDirectory(systemPath, userIndex, directory) && JoinPath(directory, kFileName, path) &&
      FileExists(path))
    return path;
  if (JoinPath(systemPath, kFileName, path) && FileExists(path)) return path;
  return {};
}

// Reads the file into a scratch catalogue and installs it only when all of it is sound.
[[nodiscard]] bool LoadFile(const std::string& path) {
  File file(path.c_str());
  if (!file.Open("r")) return false;
  if (!DocCatalogue::Parse(file)) {
    static_cast<void>(file.Close());
    PostErrorText(kLoadFailed);
    return false;
  }
  return file.Close();
}

const char* TextAt(StringList& list, std::int32_t index) {
  const char* text = list.GetAt(index);
  return text != nullptr ? text : "";
}

// Entry 0 for an index out of range.
const char* AtOrFirst(StringList& list, std::int32_t index) {
  return TextAt(list, index >= 0 && index < list.GetCount() ? index : 0);
}

// The last entry for an index out of range.
const char* AtOrLast(StringList& list, std::int32_t index) {
  return TextAt(list, index >= 0 && index < list.GetCount() ? index : list.GetCount() - 1);
}

}  // namespace

bool DocCatalogue::Load(const char* systemPath, std::int32_t userIndex) {
  Lists& lists = TheLists();
  if (!Fill(lists.xmlKinds, kXmlKinds) || !Fill(lists.letterKinds, kLetterKinds)) return false;
  Catalogue builtIn;
  if (!FillBuiltIn(builtIn)) return false;
  Install(lists.catalogue, builtIn);
  if (systemPath == nullptr || *systemPath == '\0') return true;
  const std::string path = FileToRead(systemPath, userIndex);
  return path.empty() || LoadFile(path);
}

bool DocCatalogue::Parse(BaseFileIO& stream) {
  Catalogue parsed;
  if (!ParseInto(stream, parsed)) return false;
  Install(TheLists().catalogue, parsed);
  return true;
}

bool DocCatalogue::Save(const char* systemPath, std::int32_t userIndex) {
  Catalogue& catalogue = TheLists().catalogue;
  if (!catalogue.IsParallel()) {
    // A type without its three papers could not be read back.
    PostError(ERR_BAD_DATA);
    return false;
  }
  if (systemPath == nullptr || *systemPath == '\0') {
    // Without a system directory there is no user directory to write to.
    PostError(ERR_NO_SYSTEM_DIR);
    return false;
  }
  char directory[PathSize];
  char path[PathSize];
  if (!UserDirectory(systemPath, userIndex, directory) || !JoinPath(directory, kFileName, path)) {
    PostError(ERR_BAD_FILENAME, systemPath);
    return false;
  }
  if (!MakeDirectory(directory)) return false;
  return ReplaceFileContents(
      path, [&catalogue](BaseFileIO& stream) { return WriteCatalogue(stream, catalogue); });
}

std::int32_t DocCatalogue::NatureCount() { return TheLists().catalogue.natures.GetCount(); }

const char* DocCatalogue::GetNature(std::int32_t index) {
  return AtOrFirst(TheLists().catalogue.natures, index);
}

std::int32_t DocCatalogue::FindNature(const char* name) {
  const std::int32_t index = TheLists().catalogue.natures.IndexOf(name);
  return index >= 0 ? index : 0;
}

std::int32_t DocCatalogue::TypeCount() { return TheLists().catalogue.types.GetCount(); }

const char* DocCatalogue::GetType(std::int32_t index) {
  return AtOrLast(TheLists().catalogue.types, index);
}

std::int32_t DocCatalogue::FindType(const char* name) {
  StringList& types = TheLists().catalogue.types;
  const std::int32_t index = types.IndexOf(name);
  return index >= 0 ? index : types.GetCount() - 1;
}

const char* DocCatalogue::GetFirstPaper(std::int32_t type) {
  return AtOrLast(TheLists().catalogue.firstPapers, type);
}

const char* DocCatalogue::GetContinuationPaper(std::int32_t type) {
  return AtOrLast(TheLists().catalogue.continuationPapers, type);
}

const char* DocCatalogue::GetLastPaper(std::int32_t type) {
  return AtOrLast(TheLists().catalogue.lastPapers, type);
}

std::int32_t DocCatalogue::FindFirstPaper(const char* name) {
  return TheLists().catalogue.firstPapers.IndexOf(name);
}

std::int32_t DocCatalogue::XmlKindCount() { return TheLists().xmlKinds.GetCount(); }

const char* DocCatalogue::GetXmlKind(std::int32_t index) {
  return AtOrFirst(TheLists().xmlKinds, index);
}

std::int32_t DocCatalogue::FindXmlKind(const char* name) {
  return TheLists().xmlKinds.IndexOf(name);
}

std::int32_t DocCatalogue::LetterKindCount() { return TheLists().letterKinds.GetCount(); }

const char* DocCatalogue::GetLetterKind(std::int32_t index) {
  return AtOrLast(TheLists().letterKinds, index);
}

std::int32_t DocCatalogue::FindLetterKind(const char* name) {
  return TheLists().letterKinds.IndexOf(name);
}

StringList& DocCatalogue::GetNatures() { return TheLists().catalogue.natures; }
StringList& DocCatalogue::GetTypes() { return TheLists().catalogue.types; }
StringList& DocCatalogue::GetFirstPapers() { return TheLists().catalogue.firstPapers; }
StringList& DocCatalogue::GetContinuationPapers() {
  return TheLists().catalogue.continuationPapers;
}
StringList& DocCatalogue::GetLastPapers() { return TheLists().catalogue.lastPapers; }
