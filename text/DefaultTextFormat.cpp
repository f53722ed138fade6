/*
 * Keeps the defaults for new content and stores them as a version, the local font tables and one
 * record of fixed layout. Write and ReadRecord must name the fields in the same order, since
 * nothing in the record marks them. Read goes through the version, the tables and the record, then
 * maps the font numbers to local ones and replaces layout choices that are out of range. Any
 * failure ends in Reset, so the object never keeps a half-read state.
 */
#include "text/DefaultTextFormat.h"

#include "base/BaseFileIO.h"
#include "base/ChineseNumber.h"
#include "base/Error.h"
#include "base/ReplaceFileContents.h"
#include "render/FontTables.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"
#include "text/StoredFontTables.h"
#include "text/TemplateFiles.h"

namespace {

// The record after the font tables: three line triples (8 bytes each), fonts, size and
// colour (10), fifteen layout values (30), four flags, three print values (6); then the two
// print flags from version 257 on.
constexpr int kRecordSize = 3 * 8 + 10 + 15 * 2 + 4 + 3 * 2;
// The record is 24 + 10 + 30 + 4 + 6 = 74 bytes, or 76 with these two.
constexpr int kPrintFlagsSize = 2;

/// Little-endian values taken in order from a record read whole.
class RecordReader {
 public:
  // Nothing checks the end of the bytes: the caller must hold as many as it takes.
  explicit RecordReader(const unsigned char* bytes) : p(bytes) {}
  std::int32_t Short() {
    // The cast to 16 bits restores the sign: FF FF gives -1, and 29 00 gives 41.
    const auto value = static_cast<std::int16_t>(p[0] | p[1] << 8);
    p += 2;
    return value;
  }
  std::int32_t Long() {
    // The low half is taken in a statement of its own, because the operands of | have no fixed
    // order. Passing it through 16 unsigned bits keeps its sign out of the high half: 00 80 01 00
    // gives 0x00018000.
    const std::uint32_t low = static_cast<std::uint16_t>(Short());
    return static_cast<std::int32_t>(low | static_cast<std::uint32_t>(Short()) << 16);
  }
  bool Flag() { return *p++ != 0; }

 private:
  const unsigned char* p;
};

/// A stored value outside 0..last takes the default.
std::int32_t InRange(std::int32_t value, int last, int fallback) {
  // An outside value is replaced, not clamped: with last 5 and fallback 0, both 6 and -1 give 0.
  return value >= 0 && value <= last ? value : fallback;
}

bool WriteTriple(BaseFileIO& stream, std::int32_t width, std::int32_t style, std::int32_t color) {
  // Takes 2 + 2 + 4 = 8 bytes, matching the triple read in ReadRecord.
  return stream.WriteShort(static_cast<std::int16_t>(width)) &&
         stream.WriteShort(static_cast<std::int16_t>(style)) && stream.WriteLong(color);
}

bool WriteShorts(BaseFileIO& stream, std::initializer_list<std::int32_t> values) {
  for (const std::int32_t value : values) {
    // Only the low 16 bits are stored, so a value must fit a signed short to come back the same.
    if (!stream.WriteShort(static_cast<std::int16_t>(value))) return false;
  }
  return true;
}

bool WriteFlags(BaseFileIO& stream, std::initializer_list<bool> flags) {
  for (const bool flag : flags) {
    if (!stream.WriteBool(flag)) return false;
  }
  return true;
}

}  // namespace

DefaultTextFormat::DefaultTextFormat() { Reset(); }

// The fields have no initialisers of their own, so a new field must be set here to have a value
// after construction or a failed read.
void DefaultTextFormat::Reset() {
  tableBorderWidth = tableLineWidth = graphLineWidth = 3;
  tableBorderStyle = tableBorderColor = 0;
  tableLineStyle = tableLineColor = 0;
  graphLineStyle = graphLineColor = 0;
  chineseFont = GetDefaultChineseFont();
  englishFont = GetDefaultEnglishFont();
  size = 41;
  textColor = 0;
  marginLeft = marginTop = marginRight = marginBottom = 10;
  charSpacing = 2;
  lineSpacing = paragraphSpacing = 25;
  lineStartIndent = lineEndIndent = paragraphIndent = 0;
  direction = FrameText::kLeftToRight;
  placement = FrameText::kPlaceCentre;
  lineAlignment = 4;
  englishBreak = FrameText::kBreakSyllables;
  smallAlignment = FrameTextWord::kDefaultSmallAlign;
  shrinkWhenFull = avoidLineStartPunctuation = true;
  avoidWidows = alignDigits = false;
  pageNumberStyle = 1;
  fileNameMark = copyMark = 0;
  printAttachments = printSeamSeal = false;
}

bool DefaultTextFormat::Write(BaseFileIO& stream) const {
  // The && chain fixes the order of the writes and stops at the first failure. A field added here
  // also needs its place in ReadRecord and its bytes in kRecordSize. The font numbers are local
  // ones, and the tables written ahead of them let a reader map them to its own.
  return stream.WriteShort(kVersion) && StoredFontTables::WriteLocal(stream) &&
         WriteTriple(stream, tableBorderWidth, tableBorderStyle, tableBorderColor) &&
         WriteTriple(stream, tableLineWidth, tableLineStyle, tableLineColor) &&
         WriteTriple(stream, graphLineWidth, graphLineStyle, graphLineColor) &&
         WriteShorts(stream, {chineseFont, englishFont, size}) && stream.WriteLong(textColor) &&
         WriteShorts(stream,
                     {marginLeft, marginTop, marginRight, marginBottom, charSpacing, lineSpacing,
                      paragraphSpacing, lineStartIndent, lineEndIndent, paragraphIndent, direction,
                      placement, lineAlignment, englishBreak, smallAlignment}) &&
         WriteFlags(stream,
                    {shrinkWhenFull, avoidLineStartPunctuation, avoidWidows, alignDigits}) &&
         WriteShorts(stream, {pageNumberStyle, fileNameMark, copyMark}) &&
         WriteFlags(stream, {printAttachments, printSeamSeal});
}

bool DefaultTextFormat::Save(const char* path) {
  return ReplaceFileContents(path, [this](BaseFileIO& stream) { return Write(stream); });
}

bool DefaultTextFormat::ReadRecord(BaseFileIO& stream, bool printFlags) {
  // Reads 76 bytes with the print flags and 74 without; asking an old file for 76 would fail at
  // its end.
  const int n = kRecordSize + (printFlags ? kPrintFlagsSize : 0);
  unsigned char bytes[kRecordSize + kPrintFlagsSize] = {};
  // The whole record is read before a field is set, so a short read changes none.
  if (stream.Read(bytes, n) != n) return false;
  RecordReader record(bytes);
  auto triple = [&record](std::int32_t& width, std::int32_t& style, std::int32_t& color) {
    width = record.Short();
    style = record.Short();
    color = record.Long();
  };
  triple(tableBorderWidth, tableBorderStyle, tableBorderColor);
  triple(tableLineWidth, tableLineStyle, tableLineColor);
  triple(graphLineWidth, graphLineStyle, graphLineColor);
  chineseFont = record.Short();
  englishFont = record.Short();
  size = record.Short();
  textColor = record.Long();
  // The order of this list is the file order and must stay that of the list in Write.
  for (std::int32_t* value :
       {&marginLeft, &marginTop, &marginRight, &marginBottom, &charSpacing, &lineSpacing,
        &paragraphSpacing, &lineStartIndent, &lineEndIndent, &paragraphIndent, &direction,
        &placement, &lineAlignment, &englishBreak, &smallAlignment})
    *value = record.Short();
  for (bool* flag : {&shrinkWhenFull, &avoidLineStartPunctuation, &avoidWidows, &alignDigits})
    *flag = record.Flag();
  pageNumberStyle = record.Short();
  fileNameMark = record.Short();
  copyMark = record.Short();
  // Without print flags the && stops before Flag, so nothing is taken past the 74 bytes and both
  // fields become false.
  printAttachments = printFlags && record.Flag();
  printSeamSeal = printFlags && record.Flag();
  return true;
}

// The layout indexes tables by these: a stored value outside its range takes the default.
void DefaultTextFormat::KeepInRange() {
  // For example, a stored direction of 6 lies past free placement (5) and becomes left to right,
  // and a placement of 4 becomes centred. Widths, sizes, margins and spacings are not checked
  // here.
  direction = InRange(direction, FrameText::kFreePlacement, FrameText::kLeftToRight);
  placement = InRange(placement, FrameText::kPlaceSpread, FrameText::kPlaceCentre);
  lineAlignment = InRange(lineAlignment, FrameTextWord::kLastLineAlign, 4);
  englishBreak = InRange(englishBreak, FrameText::kBreakSyllables, FrameText::kBreakSyllables);
  smallAlignment =
      InRange(smallAlignment, FrameTextWord::kLastSmallAlign, FrameTextWord::kDefaultSmallAlign);
  pageNumberStyle = InRange(pageNumberStyle, PageNumberStyleCount - 1, 1);
}

bool DefaultTextFormat::Read(BaseFileIO& stream) {
  StoredFontTables fonts;
  bool read = stream.GetRemaining() >= 2;
  // Every version but 256 is read as having the print flags, so a later version must keep this
  // layout at its start.
  const bool printFlags = read && stream.ReadShort() != kVersionWithoutPrintFlags;
  read = read && fonts.Read(stream) && ReadRecord(stream, printFlags);
  // The fields may still hold values from before the call, so they are reset rather than left.
  if (!read) {
    Reset();
    PostError(ERR_BAD_DATA);
    return false;
  }
  // The record holds numbers of the file's font tables; they mean the right fonts here only after
  // this mapping, which must run once.
  chineseFont = fonts.MapChinese(chineseFont);
  englishFont = fonts.MapEnglish(englishFont);
  KeepInRange();
  return true;
}

bool DefaultTextFormat::Load(const char* path) {
  if (ReadTemplateFile(path, [this](BaseFileIO& stream) { return Read(stream); })) return true;
  // Read resets on its own failures, but a file that cannot be opened never gets that far.
  Reset();
  return false;
}
