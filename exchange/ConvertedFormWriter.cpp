// The converted form file's header, font tables, paper block and page layers.
#include "exchange/ConvertedFormWriter.h"

#include <algorithm>
#include <cstring>

#include "base/BaseFileIO.h"
#include "base/DateTime.h"
#include "base/RunningSum.h"
#include "exchange/ConvertTableFormFile.h"
#include "exchange/OldTableForm.h"
#include "render/FontEntry.h"
#include "render/ZVFile.h"

namespace {

// Written twice, in the header and again after the font tables.
constexpr std::int32_t kFormatWord = 0x55102101;
constexpr int kFormVersion = 776;
// Length of the title and of the zero blocks in the paper part.
constexpr int kTextSize = 80;
/// The four bounds and the creation date and time.
constexpr std::int32_t kHeaderSize = 16;
/// Page layers, tables, texts, graphics, images, graph files, OLE objects.
constexpr int kRecordVersions[] = {259, 258, 258, 257, 257, 257, 257};
/// Width and height of the old paper codes 0-8, 0.1 mm.
constexpr int kPapers[][2] = {{2050, 2950}, {2550, 3600}, {2000, 2700}, {3400, 2700}, {2050, 2700},
                              {2950, 4150}, {2700, 3800}, {1900, 2700}, {1800, 2550}};
/// Character set, pitch and family of the old font entries.
constexpr std::uint8_t kChineseCharSet = 136;
constexpr std::uint8_t kPitchAndFamily = 0x31;

// n may be at most kTextSize, the length of the zero buffer.
bool WriteZeros(BaseFileIO& stream, int n) {
  const char zeros[kTextSize] = {};
  return stream.Write(zeros, n);
}

// Chinese and English fonts both get the same character set and pitch; only the name differs.
bool WriteFontEntry(BaseFileIO& stream, const char* name) {
  FontEntry entry;
  entry.Set(kChineseCharSet, kPitchAndFamily, name);
  return entry.Write(stream);
}

}  // namespace

// Form and stream are kept as references and must outlive the writer, while the path is copied; a
// null path becomes an empty one.
ConvertedFormWriter::ConvertedFormWriter(const OldTableForm& form, BaseFileIO& stream,
                                         const char* oldPath)
    : form(form), stream(stream), oldPath(oldPath != nullptr ? oldPath : "") {}

// The order of the chain is the order in the file, with a zero long between the font tables and
// the paper block.
bool ConvertedFormWriter::Write() {
  return WriteHeader() && WriteFonts() && stream.WriteLong(0) && WritePaper() && WriteLayers();
}

bool ConvertedFormWriter::WriteHeader() {
  char title[kTextSize] = {};
  // At most 79 bytes are copied into the zeroed 80, so a long title is cut and still ends in a
  // zero.
  std::memcpy(title, form.GetTitle().data(), std::min<std::size_t>(form.GetTitle().size(), 79));
  const auto [x1, y1, x2, y2] = ComputeFormBounds(form);
  // Six bytes are the five letters and the closing zero.
  bool ok = stream.Write("ZAVON", 6) && stream.WriteLong(kFormatWord) &&
            stream.WriteShort(kFormVersion) && stream.Write(title, kTextSize) &&
            stream.WriteLong(kHeaderSize);
  // Four bounds of 2 bytes and the two 4-byte values after them make up the 16 announced in
  // kHeaderSize.
  for (int bound : {x1, y1, x2, y2}) ok = ok && stream.WriteShort(static_cast<std::int16_t>(bound));
  return ok && stream.WriteLong(PackedDateNow()) && stream.WriteLong(PackedTimeNow());
}

bool ConvertedFormWriter::WriteFonts() {
  const int chinese = OldChineseFontCount();
  const int english = OldEnglishFontCount();
  // Both counts precede the entries, and all Chinese entries precede the English ones.
  bool ok = stream.WriteShort(static_cast<std::int16_t>(chinese)) &&
            stream.WriteShort(static_cast<std::int16_t>(english));
  for (int i = 0; i < chinese; ++i) ok = ok && WriteFontEntry(stream, OldChineseFontName(i));
  for (int i = 0; i < english; ++i) ok = ok && WriteFontEntry(stream, OldEnglishFontName(i));
  return ok && stream.WriteLong(kFormatWord);
}

bool ConvertedFormWriter::WritePaper() {
  const int code = form.GetPaperCode();  // 0-8: the reader refuses others
  const bool landscape = form.GetOrientation() == 1;
  // Landscape swaps the two columns: code 0 is 2050 by 2950 upright and 2950 by 2050 in landscape.
  const int width = kPapers[code][landscape ? 1 : 0];
  const int height = kPapers[code][landscape ? 0 : 1];
  bool ok = stream.WriteShort(static_cast<std::int16_t>(code)) &&
            stream.WriteShort(static_cast<std::int16_t>(form.GetOrientation())) &&
            stream.WriteShort(static_cast<std::int16_t>(width)) &&
            stream.WriteShort(static_cast<std::int16_t>(height)) && WriteZeros(stream, kTextSize) &&
            WriteZeros(stream, kTextSize) && stream.WriteShort(-1) &&
            WriteZeros(stream, kTextSize) && stream.WriteShort(0) && stream.WriteShort(0);
  // The seven versions tell which record layout the later parts use, so they must change together
  // with the code that writes those parts.
  for (int version : kRecordVersions)
    ok = ok && stream.WriteShort(static_cast<std::int16_t>(version));
  return ok;
}

bool ConvertedFormWriter::WriteLayers() {
  // Collected before anything is written, because the table count goes first and WriteTable needs
  // the listIndex filled here.
  const std::vector<TableLists> tables = CollectTables();
  bool ok = stream.WriteShort(1) && stream.WriteLong(static_cast<std::int32_t>(tables.size()));
  for (const TableLists& table : tables) ok = ok && WriteTable(table);
  if (!ok || !stream.WriteLong(0) || !stream.WriteLong(0) || !stream.WriteLong(0) ||
      !WriteGraphics())
    return false;
  // One list serves both calls: the first writes the entries with an image format, the second the
  // graph files marked -1. Each call writes its own count.
  const std::vector<Placed> placed = PlacePictures();
  return WritePictures(placed, false) && WritePictures(placed, true) && stream.WriteLong(0);
}

// Adds the value as an unsigned byte: 0xC0 adds 192, not -64.
bool ConvertedFormWriter::Byte(int value) {
  AddToChecksum(sum, static_cast<std::uint8_t>(value));
  return stream.WriteChar(static_cast<char>(value));
}

// Cuts the value to 16 bits and sums it with its sign, so -5 adds 0xFFFFFFFB.
bool ConvertedFormWriter::Short(int value) {
  AddToChecksum(sum, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)));
  return stream.WriteShort(static_cast<std::int16_t>(value));
}

// Adds all 32 bits. Like Byte and Short it continues whatever sum holds, so WriteTable and
// WriteFigure set that first.
bool ConvertedFormWriter::Long(std::int32_t value) {
  AddToChecksum(sum, static_cast<std::uint32_t>(value));
  return stream.WriteLong(value);
}
