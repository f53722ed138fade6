// A form: one page of ruled tables, figures, images, graph files and embedded objects laid on
// a paper, with a header of its title, stamps, access control, keywords, revision log and
// printer settings; and its binary file (*.qrn).
#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "base/LinkList.h"
#include "base/StringList.h"
#include "content/DocData.h"

class BaseFileIO;
class FontData;
class GDI;

namespace platform {
class TWindow;
}

class QRNFileData : public DocData {
 public:
  /// "ZAVON" and a NUL, then the format word, at the start of every form file.
  static constexpr std::uint32_t kFormatWord = 0x55102101;
  /// The first int32 of an old table form, which is converted before it is read.
  static constexpr std::uint32_t kOldTableForm = 0x10210101;
  /// The version written, and the oldest one whose bytes follow the current layout.
  static constexpr int kVersion = 777;
  /// Versions from here on are refused as of a newer format, from kBadVersion as malformed.
  static constexpr int kBadVersion = 784;
  /// Width of the 80-byte texts of the file (79 bytes and the terminator).
  static constexpr int kTextSize = 80;
  static constexpr int kOwnerSize = 10;
  /// The most bytes a typed password may have.
  static constexpr int kPasswordLength = 20;
  /// Bit 0 of the attributes: only the owner and the listed readers may open the form.
  static constexpr int kPrivate = 1;

  QRNFileData();
  ~QRNFileData() override;

  /// Empties the content, readers, keywords and revisions; no password, attributes 0. The
  /// name, paper and printer settings, stamps, creator and editor texts and the footnote
  /// settings stay.
  void Clear();

  void SetName(const char* text);
  const char* GetName() const { return name.c_str(); }
  void SetPaperSize(int sizeCode, int width, int height, int orientation);
  /// Width and height from the built-in paper table unless the size code is -1.
  void GetPaperSize(int& sizeCode, int& width, int& height, int& orientation) const;
  void SetPrinterSettings(int printer, int paper, int orientation, int bin);
  void GetPrinterSettings(int& printer, int& paper, int& orientation, int& bin) const;
  void SetFootnoteType(int footnote, int display);
  int GetFootnoteType() const { return footnoteType; }
  int GetDisplayType() const { return displayType; }
  void SetAttributes(int word) { attributes = word & 0xFFFF; }
  int GetAttributes() const { return attributes; }
  /// Keeps only the stored form of the clear text (base/PasswordDigest.h); null or empty
  /// removes the password. False, with the password as it was, when no salt can be had.
  [[nodiscard]] bool SetPassword(const char* clearText);
  bool HasPassword() const;
  /// The 20 stored bytes of the password.
  const unsigned char* GetPasswordField() const { return password; }
  const char* GetOwner() const { return owner.c_str(); }
  /// The editor texts and the owner code; an empty creator takes the editor's texts.
  void SetCreatorTexts(const char* unit, const char* userName, const char* userCode);
  const char* GetCreator() const { return creatorUnit.c_str(); }
  const char* GetCreatorName() const { return creatorName.c_str(); }
  StringList& GetReaders() { return readers; }
  StringList& GetKeywords() { return keywords; }
  /// UpdateInfo records, oldest first.
  LinkList& GetRevisions() { return revisions; }
  PackedDate GetCreationDate() const { return creationDate; }
  PackedTime GetCreationTime() const { return creationTime; }
  PackedDate GetLastRevisionDate();
  PackedTime GetLastRevisionTime();
  /// Forms keep no font data of their own.
  FontData* GetFontTable() const { return nullptr; }

  void DrawPaper(GDI& gdi, int dx, int dy);
  /// The content copied into the target.
  [[nodiscard]] bool CopyGraphics(DocData& target, FontData* fonts);

  /// The whole file at the stream's position; the revision log is stamped with the editor
  /// texts first.
  [[nodiscard]] bool WriteStream(BaseFileIO& stream, bool embedFonts);
  /// Clears, then reads a file at the stream's position (only its header when asked); on
  /// failure the form is cleared again and the reason is pending.
  [[nodiscard]] bool ReadStream(BaseFileIO& stream, bool headerOnly);
  /// Replaces the file; with embedFonts the save is refused and the file left alone.
  [[nodiscard]] bool Save(const char* path, bool embedFonts);
  /// Reads the file; an old table form is converted first through a private temporary file.
  [[nodiscard]] bool Load(const char* path);
  [[nodiscard]] bool LoadHeader(const char* path);
  /// Appends another form's content moved by (dx, dy); this form's header, paper and
  /// printer settings stay as they were.
  [[nodiscard]] bool ReadFromFile(const char* path, int dx, int dy);
  /// The content bounds stored in the header of a form file of version 769 or later.
  [[nodiscard]] static bool Probe(const char* path, int& x1, int& y1, int& x2, int& y2);
  /// Whether the user may open the form; a listed reader of a private form gets open mode 3
  /// when the caller passed 0.
  [[nodiscard]] bool CheckAccess(platform::TWindow* parent, const char* userCode,
                                 const char* userName, int* openMode);
  /// The text file naming the form's fields for outside callers.
  [[nodiscard]] bool WriteFrameList(const char* listPath, const char* formPath);

 private:
  struct ReadOptions {
    bool headerOnly = false;
    /// Another form's content appended: its title, header and paper block are skipped.
    bool other = false;
    int dx = 0;
    int dy = 0;
  };
  [[nodiscard]] bool WriteHeader(BaseFileIO& stream);
  [[nodiscard]] bool WriteBody(BaseFileIO& stream);
  [[nodiscard]] bool ReadForm(BaseFileIO& stream, const ReadOptions& options);
  [[nodiscard]] bool ReadHeader(BaseFileIO& stream, int version, const ReadOptions& options);
  [[nodiscard]] bool ReadAccessHeader(BaseFileIO& stream, std::int32_t& left);
  [[nodiscard]] bool ReadPrinterBlock(BaseFileIO& stream, int version, const ReadOptions& options);
  /// What a fresh read starts from: stamps now, no access data, the footnote setting.
  void ResetHeader();

 protected:
  // --- printer names (QRNFileDataStream.cpp) ---
  /// Three 80-byte names, the orientation and the two reserved words.
  static constexpr int kPrinterNamesSize = 3 * kTextSize + 3 * 2;
  /// The printer, paper and bin names of the stored indices with the print orientation
  /// between paper and bin, then two reserved words: the block that form files and paper
  /// records share.
  [[nodiscard]] bool WritePrinterNames(BaseFileIO& stream);
  /// That block read and mapped onto the printer table into the four printer settings;
  /// false, nothing changed, when the stream holds less than the whole block.
  [[nodiscard]] bool ReadPrinterNames(BaseFileIO& stream);
  // --- end of printer names ---

 private:
  std::string name;
  std::int32_t paperSize = 0;
  std::int32_t orientation = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t printer = -1;
  std::int32_t printerPaper = -1;
  std::int32_t printOrientation = -1;
  std::int32_t bin = -1;
  PackedDate creationDate;
  PackedTime creationTime;
  std::string creatorUnit;
  std::string creatorName;
  std::int32_t footnoteType = 0;
  std::int32_t displayType = 4;
  StringList readers;
  StringList keywords;
  LinkList revisions{true};
  std::int32_t attributes = 0;
  std::string editorUnit;
  std::string editorName;
  std::string owner;
  unsigned char password[kPasswordLength] = {};
};
