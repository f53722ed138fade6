// One paper: a form loaded as the form of a page. The text engine sees it as the lists of
// cells of each field name framed on it.
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/LinkList.h"
#include "docfile/QRNFileData.h"

class GDI;
class StringList;
class TextFrameList;

namespace platform {
class TWindow;
}

class QRNPaper : public QRNFileData {
 public:
  QRNPaper() = default;
  QRNPaper(const QRNPaper&) = delete;
  QRNPaper& operator=(const QRNPaper&) = delete;

  /// The paper owns the list from here on; false (error 1, the list deleted) when it cannot
  /// be added, or for a null list.
  [[nodiscard]] bool AddFrameList(TextFrameList* list);
  /// The field name of the first frame list, which becomes the iteration position; null
  /// when the paper has none.
  const char* FirstFieldName();
  /// The field name of the list after the position, which moves there; null at the end.
  const char* NextFieldName();
  /// The frame list of the name (byte equality); null when there is none.
  TextFrameList* FindFrameList(const char* name);

  // --- loading from form files (QRNPaperLoad.cpp) ---
  /// A paper of the page, located by name over the ';'-separated directory list.
  QRNPaper(int page, const char* directories, const char* name);
  ~QRNPaper() override;
  /// Takes the name and locates the form file whose stored title (or file name) it is, among
  /// the "*.qrn" files of the directories; true when the path changed (the paper is then
  /// unloaded and must pass the access check again). An embedded paper asked for by its own
  /// name stays as it is.
  bool SetFileByName(const char* directories, const char* name);
  /// Loads the form and its frame lists once; with requireFields a paper without named cells
  /// is refused. False with the reason pending, the paper unloaded.
  [[nodiscard]] bool Load(platform::TWindow* parent, const char* userCode, const char* userName,
                          bool requireFields);
  /// Loads again from disk, unless the paper's content came from the document.
  [[nodiscard]] bool Reload(platform::TWindow* parent, const char* userCode, const char* userName,
                            bool requireFields);
  /// Frame lists and form emptied; the path, name, page and access stay.
  void Unload();
  /// One frame list per field name of the named cells, each in the order of the cell numbers.
  [[nodiscard]] bool BuildFrameLists(bool requireFields);
  const char* GetPath() const { return path.c_str(); }
  /// Where the file was looked for when the paper was last located: the directory list
  /// searched by name, or the one directory a file name was taken in.
  const char* GetSearchedDirectories() const { return searchedDirectories.c_str(); }
  int GetPageNumber() const { return paperPage; }
  int GetSheetCount() const { return sheetCount; }
  bool IsLocked() const { return embedded; }
  bool IsLoaded() const { return loaded; }
  // --- end of loading from form files ---

  // --- operations (QRNPaperOps.cpp) ---
  /// Takes the file name as the name and the file in the first directory of the list as the
  /// path; true when that changed it (an empty name gives no path). The paper is then
  /// unloaded and must pass the access check again; an embedded paper always is.
  bool SetFile(const char* directories, const char* fileName);
  /// The directory of the path and the name.
  void GetFileNames(std::string& directory, std::string& fileName) const;
  /// The paper of the document's background-edit mode: one page-sized cell named
  /// "＠幕後編輯", held in memory only. False (the paper unloaded) when it cannot be made.
  [[nodiscard]] bool MakeBackgroundEditPaper();
  /// Whether the file was written since the paper was loaded from it; never for an
  /// embedded or unloaded paper, a paper without a file or one whose file name starts with
  /// '?'.
  bool ChangedOnDisk() const;
  /// Every field name, the list switched to sorted adding.
  void GetFieldNames(StringList& names);
  /// Some field has a cell with a positive field number.
  bool HasNumberedFrames();
  /// The field after (before) the named one in the order of the fields' lowest field
  /// numbers, wrapping round; unnumbered fields take no part. The name itself when no field
  /// is numbered.
  const char* NextNumberedField(const char* fieldName);
  const char* PreviousNumberedField(const char* fieldName);
  /// Fills the rectangle of every framed cell, moved by (dx, dy), with the colour.
  void DrawFieldFrames(GDI& gdi, std::uint32_t colour, int dx, int dy);
  // --- end of operations ---

  // --- records (QRNPaperRecord.cpp) ---
  /// The record version written; records of 256 and 257 hold only the page and the name.
  static constexpr int kRecordVersion = 259;
  static constexpr int kOldestRecordVersion = 256;
  /// From this version on a record carries the embedded flag and the printer names.
  static constexpr int kPrinterRecordVersion = 258;
  /// The fewest bytes a record of the version takes (that of a paper not embedded).
  static int MinimumRecordSize(int version);
  /// The record: page, name, whether the form travels with it and, when it does, the whole
  /// form file; then the printer settings. Only a loaded paper is embedded: an unloaded one
  /// has no content to carry and stays a reference to its file.
  [[nodiscard]] bool Write(BaseFileIO& stream, bool embed, bool embedFonts);
  /// Reads a record of the version, locating the paper by the name over the directories; an
  /// embedded form is read whole and, under a name, builds its frame lists (a form without
  /// fields refused when they are required). Its printer settings then take precedence over
  /// those of the form file. False with the reason pending.
  [[nodiscard]] bool Read(BaseFileIO& stream, const char* directories, int version,
                          bool requireFields);
  void SetPageNumber(int page) { paperPage = static_cast<std::int16_t>(page); }
  // --- end of records ---

 private:
  // --- operations (QRNPaperOps.cpp) ---
  /// The tab-order search; step 1 forward, -1 backward.
  const char* StepNumberedField(const char* fieldName, int step);
  // --- end of operations ---

  LinkList frameLists{true};
  Object* position = nullptr;
  // --- loading from form files (QRNPaperLoad.cpp) ---
  std::int16_t paperPage = 0;
  std::string path;
  std::string searchedDirectories;
  bool loaded = false;
  bool embedded = false;
  bool accessPassed = false;
  bool printerOverride = false;
  int sheetCount = 1;
  PackedDate fileDate = 0;
  PackedTime fileTime = 0;
  // --- end of loading from form files ---
};
