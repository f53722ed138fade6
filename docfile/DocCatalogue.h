// The program-wide catalogue of document natures and document types, each type with the
// papers a new document of it is laid on (first page, continuation, last page), and the
// fixed lists of document kinds of the XML exchange and of letters. Filled at start-up from
// the user's qelpaper.opm (the shared one while the user has none), edited in place by the
// editors, and written back to the user's own file.
#pragma once

#include <cstdint>

class BaseFileIO;
class StringList;

class DocCatalogue {
 public:
  DocCatalogue() = delete;

  /// The paper name that stands for no paper.
  static const char* const kUndefined;

  /// Sets the fixed kinds and the catalogue: from `<systemPath>\data\<userIndex>\qelpaper.opm`,
  /// else `<systemPath>\qelpaper.opm`, else (also for an empty system path) the built-in
  /// one. A file that cannot be opened or read whole leaves the built-in catalogue and
  /// answers false, with the open's error or "無法載入公文文別用紙管理檔資訊" pending. May
  /// run again: every run starts afresh.
  [[nodiscard]] static bool Load(const char* systemPath, std::int32_t userIndex);
  /// Reads a catalogue (the lines of qelpaper.opm) from the stream's position and installs
  /// it; false, with every list as it was, when a line is missing or a count does not match.
  [[nodiscard]] static bool Parse(BaseFileIO& stream);
  /// Writes the catalogue to `<systemPath>\data\<userIndex>\qelpaper.opm`, making the
  /// directory when missing and replacing the file only when it is written whole; the
  /// shared file is never written. False with the file layer's error pending (the error of
  /// a missing system directory for an empty system path).
  [[nodiscard]] static bool Save(const char* systemPath, std::int32_t userIndex);

  static std::int32_t NatureCount();
  /// Entry 0 for an index out of range ("" when there is none).
  static const char* GetNature(std::int32_t index);
  /// 0 when absent.
  static std::int32_t FindNature(const char* name);

  static std::int32_t TypeCount();
  /// The last entry for an index out of range ("" when there is none).
  static const char* GetType(std::int32_t index);
  /// The last index when absent.
  static std::int32_t FindType(const char* name);
  /// The type's papers; an index out of range gives the last type's ("" when none).
  static const char* GetFirstPaper(std::int32_t type);
  static const char* GetContinuationPaper(std::int32_t type);
  static const char* GetLastPaper(std::int32_t type);
  /// -1 when absent.
  static std::int32_t FindFirstPaper(const char* name);

  static std::int32_t XmlKindCount();
  /// Entry 0 for an index out of range.
  static const char* GetXmlKind(std::int32_t index);
  /// -1 when absent, so that an unknown type is never taken for the first kind.
  static std::int32_t FindXmlKind(const char* name);

  static std::int32_t LetterKindCount();
  /// The last entry for an index out of range.
  static const char* GetLetterKind(std::int32_t index);
  /// -1 when absent.
  static std::int32_t FindLetterKind(const char* name);

  /// The lists themselves, for the editors. The four type lists are parallel: entry i of
  /// each paper list belongs to type i.
  static StringList& GetNatures();
  static StringList& GetTypes();
  static StringList& GetFirstPapers();
  static StringList& GetContinuationPapers();
  static StringList& GetLastPapers();
};
