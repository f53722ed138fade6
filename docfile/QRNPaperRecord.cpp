// A paper's record inside a document file: the page and name that locate it, the whole form
// when it travels with the document, and the printer settings chosen for it there.
#include <cstdint>
#include <cstring>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "docfile/QRNPaper.h"

namespace {

constexpr int kPageAndName = 2 + QRNFileData::kTextSize;

}  // namespace

int QRNPaper::MinimumRecordSize(int version) {
  return version >= kPrinterRecordVersion ? kPageAndName + 1 + kPrinterNamesSize : kPageAndName;
}

bool QRNPaper::Write(BaseFileIO& stream, bool embed, bool embedFonts) {
  char name[kTextSize] = {};
  std::strncpy(name, GetName(), kTextSize - 1);
  const bool image = embed && loaded;
  return stream.WriteShort(paperPage) && stream.Write(name, kTextSize) && stream.WriteBool(image) &&
         (!image || WriteStream(stream, embedFonts)) && WritePrinterNames(stream);
}

bool QRNPaper::Read(BaseFileIO& stream, const char* directories, int version, bool requireFields) {
  if (stream.GetRemaining() < MinimumRecordSize(version)) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  const std::int16_t page = stream.ReadShort();
  char field[kTextSize] = {};
  static_cast<void>(stream.Read(field, kTextSize));
  field[kTextSize - 1] = '\0';
  const std::string name(field);
  // Content carried by an earlier record is not this record's: it would stay loaded and
  // never be read from the file again.
  if (embedded) Unload();
  paperPage = page;
  SetFileByName(directories, name.c_str());
  const bool image = version >= kPrinterRecordVersion && stream.ReadBool();
  if (image) {
    Unload();
    if (!ReadStream(stream, false)) return false;
    accessPassed = true;
    if (!name.empty() && !BuildFrameLists(requireFields)) return false;
  }
  SetName(name.c_str());
  if (version >= kPrinterRecordVersion) {
    if (!ReadPrinterNames(stream)) {
      Unload();
      PostError(ERR_BAD_DATA);
      return false;
    }
    printerOverride = true;
  }
  embedded = image;
  return true;
}
