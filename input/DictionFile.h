// A phrase dictionary file (*.dic): its title, the path it was read from, the number of
// holders that share it through the open-file list, and its dictionaries in file order,
// which it owns. Beside the binary file it reads and writes the text form.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/LinkList.h"

class BaseFileIO;
class DictionField;
struct DictionSnapshot;

class DictionFile : public LinkList {
 public:
  /// The version this program writes; any higher one is read as this one.
  static constexpr int kVersion = 257;
  /// The longest title in bytes.
  static constexpr int kMaxTitle = 79;

  /// Empty title and path, no holders, no dictionaries.
  DictionFile();
  /// Deletes every dictionary.
  ~DictionFile() override;

  /// The dictionary at an index; null outside 0..count-1.
  DictionField* FieldAt(std::int32_t index);
  /// The first dictionary whose name equals the given one cut to 79 bytes; null when none.
  DictionField* FindField(const char* name);
  /// The dictionary of that name, appended as a new empty one when there is none; null with
  /// ERR_NO_MEMORY when it cannot be made.
  DictionField* FindOrAddField(const char* name);

  void ResetCounters();
  /// DictionField::Sort on every dictionary.
  void SortAll(int kind);

  /// Cut to kMaxTitle bytes on a character boundary.
  void SetTitle(const char* title);
  const char* GetTitle() const { return title.c_str(); }
  /// At most 255 bytes.
  void SetPath(const char* path);
  const char* GetPath() const { return path.c_str(); }
  void SetRefCount(std::int32_t count) { refCount = count; }
  std::int32_t GetRefCount() const { return refCount; }

  /// Keeps the path and reads the file into this object in place of its dictionaries. A
  /// wrong magic or kind posts ERR_BAD_FORMAT, bad counts and lengths ERR_BAD_DATA "詞庫";
  /// on any failure no dictionary is left (the title stays as read). What was read is kept
  /// beside, for Save to tell this program's changes from another program's save.
  [[nodiscard]] bool Read(const char* path);
  /// Replaces the file at the path with this object in version 257. A failed write leaves
  /// the old file as it was; a read-only file is refused (ERR_CREATE_FILE).
  [[nodiscard]] bool Write(const char* path);
  /// Writes the file at the path (null or empty: the object's own path, which saving
  /// elsewhere does not change), replacing a read-only file too.
  /// Saving a file read from its own path writes only what this program changed since it read
  /// or saved it: nothing when it changed nothing; when another program saved the file
  /// meanwhile (its stamp or digest differs), that save is read and taken into this object
  /// first (ApplyOtherSave), under the file's lock (ERR_CREATE_FILE when it cannot be had).
  [[nodiscard]] bool Save(const char* path = nullptr);
  /// Reads the object's own path again when it is set and the file exists; true otherwise.
  [[nodiscard]] bool Reload();

  /// Writes every dictionary in the text form, replacing the file at the path.
  [[nodiscard]] bool ExportText(const char* path);
  /// Adds the dictionaries of a text file: each marker line names a dictionary (taken or
  /// appended), whose missing phrases follow. Reading stops at a line that is no marker where
  /// one is due, which only the first line can be; what was read before a failure stays.
  [[nodiscard]] bool ImportText(const char* path);

 private:
  [[nodiscard]] bool ReadContent(BaseFileIO& stream);
  [[nodiscard]] bool WriteContent(BaseFileIO& stream);
  /// Replaces the file at the full path, a read-only one too.
  [[nodiscard]] bool Replace(const char* full);
  /// Whether the object differs from what it last read or saved at its own path; true for an
  /// object that has not read its file.
  bool IsChanged();
  /// The save to the object's own path; see Save.
  [[nodiscard]] bool SaveOwn(const char* full);
  /// Takes in what another program saved at the full path since this object read it.
  void TakeOtherSave(const char* full);
  /// Keeps the object's content with the stamp and digest of the file at the full path.
  void KeepAsSaved(const char* full);

  std::string title;
  std::string path;
  std::int32_t refCount = 0;
  /// The file as this object last read or saved it at its own path; null before.
  std::unique_ptr<DictionSnapshot> asRead;
};
