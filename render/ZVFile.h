// A graph file (圖檔): a page record placed on a document page or in the text as a character.
// It keeps its records in memory in the newest layout, with its fonts mapped to this
// machine's, stores itself inside documents in the layout of the document's version, and
// plays its records into any drawing interface, scaled from its natural to its display size.
#pragma once

#include <cstdint>

#include "base/Memory.h"
#include "base/Object.h"

class BaseFileIO;
class GDI;
class ZVRecordReader;
struct FontAttr;

class ZVFile : public Object {
 public:
  ZVFile() = default;
  ~ZVFile() override;

  void Clear();
  std::int32_t GetBodySize() const { return body.GetSize(); }
  /// The records: the newest layout, font records with a tenth value, the end record last.
  Memory& GetBody() { return body; }

  void SetPosition(int x, int y);
  void GetPosition(int& x, int& y) const;
  /// The display size.
  void SetSize(int width, int height);
  void GetSize(int& width, int& height) const;
  /// Display size = natural size.
  void ResetSize();
  void SetOrigin(int x, int y);
  void GetOrigin(int& x, int& y) const;
  void SetNaturalSize(int width, int height);
  void GetNaturalSize(int& width, int& height) const;
  void GetRect(int& x1, int& y1, int& x2, int& y2) const;
  /// True when the element lies wholly inside the rectangle (edges may touch).
  bool IsInside(int x1, int y1, int x2, int y2) const;
  void Move(int dx, int dy);
  void SetOpaque(bool flag);
  bool IsOpaque() const { return (flags & kOpaque) != 0; }
  bool IsInvalid() const { return false; }

  /// A page-record file of any version read, its fonts mapped to this machine's.
  bool Load(const char* path);
  /// An old-form file converted with its font numbers as stored (an importer maps them).
  bool LoadOld(const char* path);
  /// A page record at the stream's position; `mapFonts` maps the stored font tables.
  bool Read(BaseFileIO& stream, bool mapFonts);
  /// The old form, the stream just after its version.
  bool ConvertOld(BaseFileIO& stream, bool mapFonts);
  /// Records of that version into the body. Font indexes go through the maps (the low 16
  /// bits of each entry) when both are given; `indexFlag` makes the tenth value of each font
  /// record -1, else it is the stored index. False with error 17 (graph file) and an empty
  /// body unless the records end with the end record within `bytes`.
  bool LoadRecords(BaseFileIO& stream, std::int32_t bytes, int chineseCount,
                   const std::uint32_t* chineseMap, int allCount, const std::uint32_t* allMap,
                   int version, bool indexFlag);

  /// The element record after its type word, in the layout of that document version;
  /// `extra` receives the extra value of version 256 (0 otherwise).
  [[nodiscard]] bool ReadFromDocument(BaseFileIO& stream, int chineseCount,
                                      const std::uint32_t* chineseMap, int allCount,
                                      const std::uint32_t* allMap, int documentVersion,
                                      bool indexFlag, int* extra = nullptr);
  /// The element record, type word first, in the layout of that document version.
  [[nodiscard]] bool WriteToDocument(BaseFileIO& stream, int documentVersion);
  /// Geometry and flags, and a copy of the other's body when it has one.
  bool CopyFrom(const ZVFile& other);

  /// Plays the records at the position shifted by (dx, dy).
  void Draw(GDI& gdi, int dx, int dy);

  /// The layout of the records inside a document of that version.
  static int BodyVersion(int documentVersion);

 private:
  static constexpr std::uint8_t kOpaque = 1;

  bool ReadFileAt(const char* path, bool old);
  bool ReadGeometry(BaseFileIO& stream, int documentVersion, int* extra);
  bool WriteGeometry(BaseFileIO& stream, int documentVersion);
  /// Measures (out null) or writes the body in a layout; false unless it ends well.
  bool WriteBody(BaseFileIO* out, int version, std::int32_t& size);
  bool FailRecords();
  void PlayRecord(GDI& gdi, ZVRecordReader& reader, int dx, int dy, bool& pathOpen);
  /// Fill, clip and object records: both corners played, then put in order.
  void PlayRect(GDI& gdi, ZVRecordReader& reader, int x1, int y1, int x2, int y2);
  void PlayImage(GDI& gdi, ZVRecordReader& reader, int left, int top, int boxWidth, int boxHeight);
  int PlayX(int x, int dx) const;
  int PlayY(int y, int dy) const;

  std::int16_t originX = 0;
  std::int16_t originY = 0;
  std::int16_t naturalWidth = 0;
  std::int16_t naturalHeight = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::uint8_t flags = 0;
  // Reading the records of a const element moves only the stream's position.
  mutable Memory body;
};

/// Scales a character format drawn in a box of natural size into one of display size:
/// width, height, rotation and slant as the stretched cell shows them.
void ScaleFontAttr(int naturalWidth, int naturalHeight, int displayWidth, int displayHeight,
                   FontAttr& attr);

/// The font names that old-form page records number their fonts by: 40 Chinese and 2
/// English ones; null outside the lists.
int OldChineseFontCount();
int OldEnglishFontCount();
const char* OldChineseFontName(int index);
const char* OldEnglishFontName(int index);
