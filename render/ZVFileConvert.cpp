// The old form of page records: one-byte opcodes and their values, played into a recorder so
// that the result is a page record of today with this machine's font tables.
#include <cstring>
#include <iterator>
#include <memory>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/Memory.h"
#include "base/PathName.h"
#include "base/StringUtil.h"
#include "render/FontAttr.h"
#include "render/FontEntry.h"
#include "render/FontTableMapping.h"
#include "render/FontTables.h"
#include "render/ImageData.h"
#include "render/ImageFormats.h"
#include "render/ZVFile.h"
#include "render/ZVGDI.h"
#include "render/ZVRecord.h"

namespace {

// The position in the list is the old font number, so entries may not be moved or dropped. Names
// repeat: 中黑 stands at both 1 and 15, so a name does not lead back to one number.
const char* const kOldChineseNames[] = {
    "細明", "中黑",   "中仿宋", "中楷", "中明", "粗明", "粗黑",   "中隸書", "粗圓",   "中行書",
    "細圓", "中圓",   "中特圓", "特圓", "細黑", "中黑", "粗黑",   "中特黑", "特黑",   "細仿宋",
    "細楷", "粗楷",   "中特明", "特明", "超圓", "細黑", "中特黑", "特黑",   "粗仿宋", "中粗隸",
    "粗隸", "海報體", "超明",   "超黑", "綜藝", "瑩篆", "勘亭",   "淡古",   "疊圓",   "毛楷"};
// Half-width text numbers its fonts by this separate list: number 0 is 細明體 here but 細明 in the
// Chinese list.
const char* const kOldEnglishNames[] = {"細明體", "Times New Roman"};

constexpr int kOldEnd = 255;
constexpr int kOldNameBytes = 13;
constexpr BaseGDI::Colour kBlack = 0;

/// An old font number mapped through the old names as a stored table would be.
int MapOldFont(int number, bool halfWidth) {
  const int count = halfWidth ? OldEnglishFontCount() : OldChineseFontCount();
  // A number outside its list falls back to the default font of the same width class, so a damaged
  // record still gets a usable index.
  if (number < 0 || number >= count) {
    return halfWidth ? GetDefaultEnglishFont() : GetDefaultChineseFont();
  }
  FontEntry entry;
  // The old name is wrapped in a one-entry table so that the ordinary table mapping picks the font
  // on this machine.
  entry.Set(0, 0, halfWidth ? OldEnglishFontName(number) : OldChineseFontName(number));
  int index = 0;
  if (halfWidth) {
    MapFontTable(1, &entry, &index);
  } else {
    MapChineseFontTable(1, &entry, &index);
  }
  return index;
}

// Repacks the five stored values. The style takes its high byte from a[0] and its low byte from
// a[4]; the masks drop any sign extension. The low byte of a[0] is the font number.
FontAttr OldFontAttr(const int* a, bool mapFonts) {
  FontAttr attr;
  attr[FontAttr::kStyle] = (a[0] & 0xFF00) | (a[4] >> 8 & 0xFF);
  attr[FontAttr::kWidth] = a[1];
  attr[FontAttr::kHeight] = a[2];
  int direction = a[3] & 0xC000;
  // Bits 0x2000 and 0x1000 count only when the low byte of a[3] is not zero. Neither set gives
  // both (0x3000), 0x1000 alone stays 0x1000, and 0x2000 wins whether or not 0x1000 is set.
  if ((a[3] & 0xFF) != 0) {
    if ((a[3] & 0x2000) || !(a[3] & 0x1000)) direction += 0x2000;
    if (!(a[3] & 0x2000)) direction += 0x1000;
  }
  direction += (a[3] & 0x0C00) >> 1;
  // The angle is quarter turns plus a remainder: bits 8 and 9 of a[3] equal to 1 with a low byte
  // of 30 in a[4] give 90 + 30 = 120.
  direction += (a[3] >> 8 & 3) * 90 + (a[4] & 0xFF);
  attr[FontAttr::kDirection] = direction;
  const int number = a[0] & 0xFF;
  // The direction has to be complete before this point, since its half-width flag chooses which
  // name list the number belongs to.
  attr[FontAttr::kFontIndex] =
      mapFonts ? MapOldFont(number, (direction & FontAttr::kHalfWidth) != 0) : number;
  return attr;
}

/// The argument count of an old record; -1 for the opcodes that are skipped.
int OldArgCount(int opcode) {
  // Counts are in 16-bit values. Opcode 14 returns 0 because it is played without values, while -1
  // makes the caller consume nothing but the opcode byte. The name that follows the four values of
  // opcode 19 is not counted.
  switch (opcode) {
    case 0:
      return 3;
    case 1:
      return 6;
    case 2:
      return 5;
    case 3:
      return 8;
    case 4:
      return 6;
    case 5:
      return 7;
    case 14:
      return 0;
    case 19:
      return 4;
    case 21:
      return 3;
    case 39:
      return 6;
    default:
      return -1;
  }
}

// Old patterns count from 1, so 5 becomes 4. Both 0 and 1 become 0; the path fill tells them apart
// by testing the raw value for its colour.
int OldPattern(int pattern) { return pattern != 0 ? pattern - 1 : 0; }

/// The directory of the file being read; false when the stream is no file.
bool DirectoryOf(BaseFileIO& stream, char* directory) {
  auto* file = dynamic_cast<File*>(&stream);
  if (file == nullptr || file->GetName()[0] == '\0') return false;
  DepartPathFilename(file->GetName(), directory, nullptr);
  return true;
}

/// The index of the listed image format with that extension, or -1.
int FindFormatByExtension(const char* extension) {
  for (int i = 0; i < ImageFormatCount(); ++i) {
    const char* listed = ImageFormatExtension(i);
    if (listed != nullptr && std::strcmp(listed, extension) == 0) return i;
  }
  return -1;
}

/// The image an old image record names: only the base name of the stored text counts, and
/// only in the directory of the file being read. False when the file exists but cannot be
/// read; `image` stays empty when there is nothing to draw.
bool LoadOldImage(BaseFileIO& stream, const char* stored, std::unique_ptr<ImageData>& image) {
  char directory[PathSize] = {};
  char name[PathSize] = {};
  char base[PathSize] = {};
  char extension[PathSize] = {};
  char path[PathSize] = {};
  DepartPathFilename(stored, nullptr, name);
  // The order of the tests matters: DirectoryOf fills the directory that JoinPath needs, and
  // JoinPath fills the path that FileExists checks.
  if (name[0] == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0 ||
      !DirectoryOf(stream, directory) || !JoinPath(directory, name, path) || !FileExists(path)) {
    return true;
  }
  DepartFilenameAppendix(name, base, extension);
  StrLower(extension);
  if (std::strcmp(extension, "zvi") != 0 && std::strcmp(extension, "pcx") != 0 &&
      std::strcmp(extension, "blk") != 0) {
    return true;
  }
  // The format search compares exactly, which is why the extension was lowered first.
  const int format = FindFormatByExtension(extension);
  if (format < 0) return true;
  std::unique_ptr<ImageData> made(new (std::nothrow) ImageData());
  if (made == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  // The result is handed over only after both steps succeed, so the caller sees either a loaded
  // image or null.
  if (!made->SetSource(format, path) || !made->LoadFromSource()) return false;
  image = std::move(made);
  return true;
}

/// Plays one old record into the recorder; false when the conversion must fail.
bool PlayOldRecord(BaseFileIO& stream, ZVGDI& gdi, int opcode, const int* a, bool mapFonts,
                   bool& pathOpen) {
  switch (opcode) {
    case 0:
      // The mask brings a sign-extended code back to 0..65535: -23488 becomes 42048 (0xA440).
      gdi.DrawChar(a[0], a[1], a[2] & 0xFFFF);
      break;
    case 1: {
      const FontAttr attr = OldFontAttr(a, mapFonts);
      gdi.SetFont(attr, attr[FontAttr::kFontIndex]);
      break;
    }
    case 2:
      gdi.DrawLine(a[0], a[1], a[2], a[3], a[4], 0, kBlack, nullptr, nullptr);
      break;
    case 3:
      gdi.DrawArc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], 0, kBlack, nullptr, nullptr);
      break;
    case 4:
      gdi.FillBox(a[0], a[1], a[2], a[3], OldPattern(a[4]), a[5], kBlack, kBlack);
      break;
    case 5:
      // The old curve has a single control point, passed here as both control points of the new
      // one.
      gdi.DrawBezier(a[0], a[1], a[2], a[3], a[4], a[5], a[4], a[5], a[6], 0, kBlack, nullptr,
                     nullptr);
      break;
    case 14:
      gdi.CloseFigure();
      break;
    case 19: {
      char stored[kOldNameBytes + 1] = {};
      // The name is read before the image is looked for, so the stream stands at the next opcode
      // even when nothing is drawn.
      if (stream.GetRemaining() < kOldNameBytes ||
          stream.Read(stored, kOldNameBytes) != kOldNameBytes) {
        return false;
      }
      stored[kOldNameBytes - 1] = '\0';  // at most 12 characters
      std::unique_ptr<ImageData> image;
      if (!LoadOldImage(stream, stored, image)) return false;
      if (image != nullptr) gdi.DrawImage(a[0], a[1], a[2], a[3], 0, 0, image.get());
      break;
    }
    case 21:
      // One opcode both begins and fills a path, in turn. The values of the beginning record are
      // read but not used; those of the second one set the fill, where a raw pattern of 0 means
      // white.
      if (pathOpen) {
        gdi.FillPath(OldPattern(a[0]), a[2], a[0] != 0 ? kBlack : BaseGDI::kWhite, kBlack);
      } else {
        gdi.BeginPath();
      }
      pathOpen = !pathOpen;
      break;
    case 39:
      gdi.FillRect(a[0], a[1], a[2], a[3], OldPattern(a[4]), a[5], kBlack, kBlack);
      break;
    default:
      break;
  }
  return true;
}

}  // namespace

int OldChineseFontCount() { return static_cast<int>(std::size(kOldChineseNames)); }
int OldEnglishFontCount() { return static_cast<int>(std::size(kOldEnglishNames)); }

const char* OldChineseFontName(int index) {
  return index >= 0 && index < OldChineseFontCount() ? kOldChineseNames[index] : nullptr;
}

const char* OldEnglishFontName(int index) {
  return index >= 0 && index < OldEnglishFontCount() ? kOldEnglishNames[index] : nullptr;
}

// Plays the old records into a recorder over memory, then reads that recording back as a page
// record, so the body is built by the same Read as a current one.
bool ZVFile::ConvertOld(BaseFileIO& stream, bool mapFonts) {
  if (stream.GetRemaining() < 6) {
    PostError(ERR_BAD_DATA, GraphFileTypeName());
    return false;
  }
  for (int i = 0; i < 3; ++i) static_cast<void>(stream.ReadShort());
  // The memory is declared before the recorder so that it is destroyed after it: the recorder's
  // destructor may still write the end record into it.
  std::unique_ptr<Memory> recorded(new (std::nothrow) Memory());
  std::unique_ptr<ZVGDI> gdi(new (std::nothrow) ZVGDI());
  if (recorded == nullptr || gdi == nullptr) {
    PostError(ERR_NO_MEMORY);
    return false;
  }
  if (!gdi->Open(recorded.get())) return false;
  bool pathOpen = false;
  bool played = true;
  // Running out of bytes ends the loop just as the end opcode does, so a missing end mark is no
  // error. A record cut short is one.
  while (played && stream.GetRemaining() > 0) {
    const int opcode = stream.ReadUChar();
    if (opcode == kOldEnd) break;
    const int count = OldArgCount(opcode);
    if (count < 0) continue;
    int a[8] = {};
    if (stream.GetRemaining() < 2 * count) {
      PostError(ERR_BAD_DATA, GraphFileTypeName());
      played = false;
      break;
    }
    for (int i = 0; i < count; ++i) a[i] = stream.ReadShort();
    played = PlayOldRecord(stream, *gdi, opcode, a, mapFonts, pathOpen);
  }
  // Close comes first in the test so that it also runs after a failed record. It completes the
  // header and closes the memory, which can then be opened for reading.
  if (!gdi->Close() || !played) return false;
  if (!recorded->Open("r")) return false;
  const bool read = Read(*recorded, mapFonts);
  static_cast<void>(recorded->Close());
  return read;
}
