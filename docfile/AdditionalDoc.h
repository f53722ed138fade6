// One attachment of a document: a file that travels with it (kept as the attachment's own
// copy in the list's folder, or only referred to where it lies), or an entry that only
// names an attachment sent on paper; with its record inside the document file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/DateTime.h"
#include "base/Object.h"

class BaseFileIO;
class Memory;

namespace platform {
class TWindow;
}

class AdditionalDoc : public Object {
 public:
  /// The version of the records this writer makes; 257 is the extended record without
  /// ExtraFlag.
  static constexpr std::int16_t kRecordVersion = 258;
  /// Width of the description and the extra texts in the record; the texts hold one less.
  static constexpr int kTextSize = 80;
  static constexpr int kPathSize = 256;

  explicit AdditionalDoc(const char* folder);
  ~AdditionalDoc() override;
  AdditionalDoc(const AdditionalDoc&) = delete;
  AdditionalDoc& operator=(const AdditionalDoc&) = delete;

  void Clear();
  /// Deletes the file when it is the attachment's own copy; afterwards no file, external.
  void ClearFile();
  void ClearPortableCopy();

  /// ERR_NO_ATTACHMENT with the path when `hasFile` and the file does not exist (nothing
  /// changes then). Takes the file into the folder unless `keepOutside`.
  [[nodiscard]] bool SetFile(const char* path, bool keepOutside, bool hasFile);
  /// SetFile, then the description whatever SetFile answered.
  [[nodiscard]] bool Assign(const char* description, const char* path, bool keepOutside,
                            bool hasFile);
  /// Copies the file into the folder under its own name, made unique there, and makes the
  /// copy the attachment's own.
  [[nodiscard]] bool TakeIntoFolder();

  void SetDescription(const char* text);
  const char* GetDescription() const { return description.c_str(); }
  const char* GetFilePath(bool* external) const;
  bool HasFile() const { return hasFile; }
  void SetHasFile(bool flag) { hasFile = flag; }
  bool GetExtraFlag() const { return extraFlag; }
  void SetExtraFlag(bool flag) { extraFlag = flag; }
  const char* GetExtraText1() const { return extraText[0].c_str(); }
  const char* GetExtraText2() const { return extraText[1].c_str(); }
  const char* GetExtraText3() const { return extraText[2].c_str(); }
  void SetExtraText1(const char* text);
  void SetExtraText2(const char* text);
  void SetExtraText3(const char* text);
  PackedDate GetFileDate() const { return fileDate; }
  PackedTime GetFileTime() const { return fileTime; }

  /// 1 doc, 2 jpg/jpeg, 3 iges, 4 mpg/mpeg, 5 wav, 6 pdf/wdl, 7 di; -1 for anything else
  /// and for an attachment without a file.
  int GetTypeRank() const;

  /// Runs the program registered for the file's extension on the file: the command split
  /// into words, the path one argument as it stands. False without a file, when no program
  /// was found or picked, or when it could not be started.
  [[nodiscard]] bool Edit(platform::TWindow* parent);
  /// The command that edits files of this extension (its "%s" standing for the file).
  /// When the registered program cannot be found, the user picks one (cancelled in a
  /// program without windows) and may register it for the extension.
  [[nodiscard]] bool ChooseEditProgram(platform::TWindow* parent, std::string& command);
  /// The program of that command.
  [[nodiscard]] bool GetEditProgram(platform::TWindow* parent, std::string& program);
  /// Hands the file to the print system; true when the job was accepted.
  [[nodiscard]] bool Print(platform::TWindow* parent);

  bool IsPdfOutdated() const;
  [[nodiscard]] bool MakePdf(platform::TWindow* parent);
  static bool FindPdfGenerator(const char* path, int& index);
  [[nodiscard]] bool LoadPortableCopy(const char* source, int generator);
  [[nodiscard]] bool SavePortableCopy(const char* target, int& generator);
  bool HasPortableCopy() const { return portableCopy != nullptr; }

  /// The extended record of version 258. With `embedExternal` the bytes of a file that the
  /// attachment only refers to are stored too.
  [[nodiscard]] bool Write(BaseFileIO& stream, bool embedExternal);
  /// The record, extended or short. Stored bytes become a file in the folder under the
  /// stored name's base name, made unique there.
  [[nodiscard]] bool Read(BaseFileIO& stream, bool extended);

 private:
  [[nodiscard]] bool ReadFileDateTime();
  [[nodiscard]] bool WriteContents(BaseFileIO& stream);
  [[nodiscard]] bool ReadContents(BaseFileIO& stream, const std::string& storedPath);
  [[nodiscard]] bool ReadPortableCopy(BaseFileIO& stream, std::int32_t length);

  bool hasFile = true;
  bool extraFlag = false;
  std::string folder;
  std::string description;
  std::string path;
  std::string extraText[3];
  PackedDate fileDate = 0;
  PackedTime fileTime = 0;
  bool external = true;
  bool portableStale = true;
  std::string generatorName;
  std::unique_ptr<Memory> portableCopy;
};
