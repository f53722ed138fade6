// The form file: its writer and its reader of every version from 768 on.
#include <cstdint>
#include <cstring>
#include <string>

#include "base/BaseFileIO.h"
#include "base/DateTime.h"
#include "base/Error.h"
#include "base/ListString.h"
#include "base/ScrambleScope.h"
#include "docfile/HeaderFields.h"
#include "docfile/QRNFileData.h"
#include "render/PrinterTable.h"
#include "text/RevisionRecord.h"
#include "text/StoredFontTables.h"
#include "text/TextReadContext.h"
#include "text/UpdateInfo.h"

namespace {

// Writes a form to a binary stream and reads it back, older layouts being told apart by the
// version near the front. WriteStream puts out a header and then a body, and ReadForm takes the
// parts in the same order, so a change on one side needs its match on the other. The header stores
// its own length, which lets a reader pass over it unread, and a plain seed ahead of the scrambled
// access fields. ReadStream replaces the form, while ReadForm with options.other brings in content
// and leaves the name, header and printer settings alone.
constexpr char kMagic[6] = {'Z', 'A', 'V', 'O', 'N', '\0'};
/// The bytes of the header length counted beside the lists: bounds, stamps, seed, the fixed
/// scrambled fields and the three counts, and FootnoteType.
constexpr std::int32_t kFixedHeader = 226;
/// From the seed through the reader count.
constexpr std::int32_t kAccessFields = 208;
// Date and time at 4 bytes each and two texts of 80: 8 + 160 = 168.
constexpr std::int32_t kRevisionSize = 168;
// From this version on the header holds the access fields; 770 to 776 have just the bounds and the
// stamps, 769 the bounds alone.
constexpr int kOldestFullVersion = 777;

/// The text NUL-padded to `size` bytes (at most size - 1 of them text), in one write.
bool WriteText(BaseFileIO& stream, const char* text, int size) {
  // The field starts as all NULs and the copy stops one byte short, so the last byte stays NUL: an
  // 80-byte field holds at most 79 bytes of text.
  std::string field(static_cast<std::size_t>(size), '\0');
  std::strncpy(field.data(), text, static_cast<std::size_t>(size - 1));
  return stream.Write(field.data(), size);
}

bool WriteText(BaseFileIO& stream, const std::string& text, int size) {
  return WriteText(stream, text.c_str(), size);
}

/// `size` bytes as a text cut at its first NUL and at size - 1 bytes; false on a short read.
bool ReadText(BaseFileIO& stream, int size, std::string& out) {
  std::string field(static_cast<std::size_t>(size), '\0');
  // On a short read the caller's text keeps its former value.
  if (stream.Read(field.data(), size) != size) return false;
  field[static_cast<std::size_t>(size - 1)] = '\0';
  out.assign(field.c_str());
  return true;
}

// The count goes first, then one fixed-size field per entry. WriteHeader has already put these
// entries into the header length, so the list must not change in between.
bool WriteList(BaseFileIO& stream, StringList& list) {
  if (!stream.WriteLong(list.GetCount())) return false;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    if (!WriteText(stream, static_cast<ListString*>(o)->GetText(), QRNFileData::kTextSize))
      return false;
  }
  return true;
}

}  // namespace

// The revision is recorded before the header is written, because the header length and the
// revision count both include it. Saving therefore changes the form in memory too.
bool QRNFileData::WriteStream(BaseFileIO& stream, bool /*embedFonts: no block is written*/) {
  if (!RecordRevision(revisions, editorUnit.c_str(), editorName.c_str())) return false;
  return WriteHeader(stream) && WriteBody(stream);
}

bool QRNFileData::WriteHeader(BaseFileIO& stream) {
  const std::int32_t r = revisions.GetCount();
  // With one revision, two keywords and no readers this is 226 + 168 + 160 = 554. A field added to
  // the header must be added here, or readers will look for the font tables in the wrong place.
  const std::int32_t length =
      kFixedHeader + kRevisionSize * r + kTextSize * (keywords.GetCount() + readers.GetCount());
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  GetBounds(x1, y1, x2, y2);
  const auto seed = static_cast<std::uint32_t>(TimeOfDayHundredths());
  // These fields take 6 + 4 + 2 + 80 + 4 = 96 bytes, which puts the bounds at offset 96, where
  // Probe seeks them directly.
  if (!stream.Write(kMagic, 6) || !stream.WriteLong(static_cast<std::int32_t>(kFormatWord)) ||
      !stream.WriteShort(kVersion) || !WriteText(stream, TitleOfName(name), kTextSize) ||
      !stream.WriteLong(length))
    return false;
  for (int v : {x1, y1, x2, y2})
    if (!stream.WriteShort(static_cast<std::int16_t>(v))) return false;
  if (!stream.WriteLong(creationDate) || !stream.WriteLong(creationTime) ||
      !stream.WriteLong(static_cast<std::int32_t>(seed)))
    return false;
  // The seed is written before this scope begins, since the reader needs it to set up its own. The
  // scope ends with the method, so the body is written outside it.
  ScrambleScope scrambled(stream, seed);
  if (!stream.WriteShort(static_cast<std::int16_t>(attributes)) ||
      !WriteText(stream, owner, kOwnerSize) || !stream.Write(password, kPasswordLength) ||
      !WriteText(stream, creatorUnit, kTextSize) || !WriteText(stream, creatorName, kTextSize) ||
      !stream.WriteLong(r))
    return false;
  for (Object* o = revisions.First(); o != nullptr; o = revisions.Next(o)) {
    const auto* entry = static_cast<UpdateInfo*>(o);
    if (!stream.WriteLong(entry->GetDate()) || !stream.WriteLong(entry->GetTime()) ||
        !WriteText(stream, entry->GetUnit(), kTextSize) ||
        !WriteText(stream, entry->GetUserName(), kTextSize))
      return false;
  }
  return WriteList(stream, keywords) && WriteList(stream, readers) &&
         stream.WriteShort(static_cast<std::int16_t>(footnoteType));
}

// The second format word follows the font tables as a checkpoint for the reader, and the zero
// after it is the length of an embedded-font block that is left out. The printer settings and the
// content versions must come before the content.
bool QRNFileData::WriteBody(BaseFileIO& stream) {
  constexpr int w = kWhole;
  return StoredFontTables::WriteLocal(stream) &&
         stream.WriteLong(static_cast<std::int32_t>(kFormatWord)) && stream.WriteLong(0) &&
         stream.WriteShort(static_cast<std::int16_t>(paperSize)) &&
         stream.WriteShort(static_cast<std::int16_t>(orientation)) &&
         stream.WriteShort(static_cast<std::int16_t>(width)) &&
         stream.WriteShort(static_cast<std::int16_t>(height)) && WritePrinterNames(stream) &&
         ContentVersions{}.Write(stream) && WriteRegion(stream, -w, -w, w, w);
}

bool QRNFileData::WritePrinterNames(BaseFileIO& stream) {
  // Each name is looked up only when it is stored: a lookup on the default printer asks the
  // printing system which printer that is.
  const std::string printerName = printer < 0 ? std::string() : GetPrinterName(printer);
  // A negative index is stored as an empty name, so the field keeps its 80 bytes and the block its
  // fixed size.
  const std::string paperName =
      printerPaper < 0 ? std::string() : GetPaperName(printer, printerPaper);
  const std::string binName = bin < 0 ? std::string() : GetBinName(printer, bin);
  return WriteText(stream, printerName, kTextSize) && WriteText(stream, paperName, kTextSize) &&
         stream.WriteShort(static_cast<std::int16_t>(printOrientation)) &&
         WriteText(stream, binName, kTextSize) && stream.WriteShort(0) && stream.WriteShort(0);
}

bool QRNFileData::ReadPrinterNames(BaseFileIO& stream) {
  // This one check covers the whole block, which is why the results of the single reads below can
  // be dropped.
  if (stream.GetRemaining() < kPrinterNamesSize) return false;
  std::string printerName, paperName, binName;
  static_cast<void>(ReadText(stream, kTextSize, printerName));
  static_cast<void>(ReadText(stream, kTextSize, paperName));
  const int chosenOrientation = stream.ReadShort();
  static_cast<void>(ReadText(stream, kTextSize, binName));
  int foundPrinter = -1, foundPaper = -1, foundBin = -1;
  FindPrinterSettings(printerName, paperName, binName, foundPrinter, foundPaper, foundBin);
  SetPrinterSettings(foundPrinter, foundPaper, chosenOrientation, foundBin);
  // The two zeros that end the block are read only to bring the stream to the content versions.
  static_cast<void>(stream.ReadShort());
  static_cast<void>(stream.ReadShort());
  return true;
}

// Clearing again after a failure keeps a half-read form from staying behind, as ReadForm does not
// undo the fields it has already filled.
bool QRNFileData::ReadStream(BaseFileIO& stream, bool headerOnly) {
  Clear();
  ReadOptions options;
  options.headerOnly = headerOnly;
  if (ReadForm(stream, options)) return true;
  Clear();
  return false;
}

bool QRNFileData::ReadForm(BaseFileIO& stream, const ReadOptions& options) {
  char magic[6] = {};
  if (stream.Read(magic, 6) != 6 || std::memcmp(magic, kMagic, 6) != 0 ||
      static_cast<std::uint32_t>(stream.ReadLong()) != kFormatWord) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  const int version = stream.ReadShort();
  std::string title;
  if (version >= kBadVersion || !ReadText(stream, kTextSize, title)) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  if (!options.other) {
    name = title;
    ResetHeader();
  }
  // Version 768 has no header block; its font tables follow the title at once.
  if (version >= 769 && !ReadHeader(stream, version, options)) return false;
  // A header read ends before the check for newer versions, so a file above kVersion but below
  // kBadVersion can still give its title and header.
  if (options.headerOnly) return true;

  StoredFontTables fonts;
  if (!fonts.Read(stream)) {
    PostError(ERR_BAD_DATA);
    return false;
  }
  // If the font tables were misread, the stream is out of step and this word does not match, which
  // stops the load before any content is taken.
  if (static_cast<std::uint32_t>(stream.ReadLong()) != kFormatWord) {
    PostError(ERR_CHECKSUM);
    return false;
  }
  // The embedded-font block is never used: forms draw with the machine's fonts.
  const std::int32_t embedded = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
  // Files up to 768 have eight more bytes ahead of the printer block.
  if (!SkipBytes(stream, embedded) || (version <= 768 && !SkipBytes(stream, 8)) ||
      !ReadPrinterBlock(stream, version, options)) {
    PostError(ERR_BAD_DATA);
    return false;
  }

  ContentVersions versions;
  if (version >= 776) {
    if (!versions.Read(stream)) return false;
  } else {
    // Before 776 the file did not store its content versions, so they follow from the form
    // version: 772 gives page 257 and table 257, 773 gives page 257 and table 258, 774 and 775
    // give 258 for both.
    versions.page = version <= 771 ? 256 : version <= 773 ? 257 : 258;
    versions.table = version <= 771 ? 256 : version == 772 ? 257 : 258;
    versions.text = versions.graphics = versions.image = versions.graphFile = versions.ole = 256;
  }
  if (version > kVersion) {
    PostError(ERR_NEWER_VERSION);
    return false;
  }
  if (!versions.Check()) return false;
  // The content is read with these font counts and maps, so the stored font tables have to be read
  // before it.
  TextReadContext maps;
  fonts.SetInto(maps);
  if (ReadKeepPage(stream, options.dx, options.dy, maps.chineseFontCount, maps.chineseFontMap,
                   maps.englishFontCount, maps.englishFontMap, versions, false))
    return true;
  PostError(ERR_BAD_DATA);
  return false;
}

bool QRNFileData::ReadHeader(BaseFileIO& stream, int version, const ReadOptions& options) {
  // A length that is missing, negative or longer than the rest of the stream makes the header
  // unsound. From here on left counts the header bytes not yet taken, and each part is checked
  // against it before it is read.
  std::int32_t left = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
  bool sound = left >= 0 && left <= stream.GetRemaining();
  // When another form's content is brought in, its whole header is passed over, so this form keeps
  // its own dates, owner and lists.
  if (sound && options.other) return SkipBytes(stream, left);
  // The content bounds are the probe's; a reader takes them from the content itself.
  sound = sound && left >= 8 && SkipBytes(stream, 8);
  left -= 8;
  if (sound && version >= 770) {
    sound = left >= 8;
    left -= 8;
    if (sound) {
      creationDate = stream.ReadLong();
      creationTime = stream.ReadLong();
    }
  }
  if (sound && version >= kOldestFullVersion) {
    // ReadAccessHeader posts its own errors, so its failure returns here without the format error
    // below.
    if (!ReadAccessHeader(stream, left)) return false;
  }
  // Whatever remains of the stated length is skipped, which leaves the stream at the font tables
  // even when the header holds more than was read.
  if (sound && SkipBytes(stream, left)) return true;
  PostError(ERR_BAD_FORMAT);
  return false;
}

// Takes the bytes left after bounds and stamps and hands back what it did not use. For a header of
// 554 bytes with one revision and two keywords, left is 538 and the budget 330; the revision
// brings it to 162, the keywords to 2, and FootnoteType uses those.
bool QRNFileData::ReadAccessHeader(BaseFileIO& stream, std::int32_t& left) {
  if (left < kAccessFields) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  ScrambleScope scrambled(stream, static_cast<std::uint32_t>(stream.ReadLong()));
  attributes = static_cast<std::uint16_t>(stream.ReadShort());
  std::string unit, userName;
  if (!ReadText(stream, kOwnerSize, owner) ||
      stream.Read(password, kPasswordLength) != kPasswordLength ||
      !ReadText(stream, kTextSize, unit) || !ReadText(stream, kTextSize, userName)) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  creatorUnit = unit;
  creatorName = userName;
  // What the lists may take: the header's bytes less the fields and counts still to come.
  std::int64_t budget = static_cast<std::int64_t>(left) - kAccessFields;
  const std::int32_t r = stream.ReadLong();
  // The count comes from the file, so it is held against the budget before the loop runs on it.
  // The keyword and reader counts below get the same check.
  if (!FitsIn(r, kRevisionSize, budget)) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  // The product is taken in 64 bits so that a large count cannot overflow it.
  budget -= static_cast<std::int64_t>(r) * kRevisionSize;
  for (std::int32_t i = 0; i < r; ++i) {
    const PackedDate date = stream.ReadLong();
    const PackedTime time = stream.ReadLong();
    if (!ReadText(stream, kTextSize, unit) || !ReadText(stream, kTextSize, userName) ||
        !AppendRevision(revisions, unit.c_str(), userName.c_str(), date, time))
      return false;
  }
  const std::int32_t k = stream.ReadLong();
  if (!FitsIn(k, kTextSize, budget)) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  budget -= static_cast<std::int64_t>(k) * kTextSize;
  if (!ReadFieldList(stream, k, kTextSize, keywords)) return false;
  const std::int32_t d = stream.ReadLong();
  if (!FitsIn(d, kTextSize, budget)) {
    PostError(ERR_BAD_FORMAT);
    return false;
  }
  budget -= static_cast<std::int64_t>(d) * kTextSize;
  if (!ReadFieldList(stream, d, kTextSize, readers) || revisions.GetCount() != r) return false;
  left = static_cast<std::int32_t>(budget);
  // A header that ends after the readers keeps FootnoteType from the setting.
  if (left != 0) {
    if (left < 2) {
      PostError(ERR_BAD_FORMAT);
      return false;
    }
    footnoteType = stream.ReadShort();
    left -= 2;
  }
  return true;
}

bool QRNFileData::ReadPrinterBlock(BaseFileIO& stream, int version, const ReadOptions& options) {
  const bool named = version >= 775;
  // The block takes 8 bytes before 770, 98 from 770 to 774 and 254 from 775 on. Checking the full
  // size first covers the unchecked short reads below.
  const std::int32_t size =
      version < 770 ? 8 : 8 + 80 + (named ? 80 : 2) + 2 + (named ? 80 : 2) + 4;
  if (stream.GetRemaining() < size) return false;
  if (options.other) return SkipBytes(stream, size);
  paperSize = stream.ReadShort();
  orientation = stream.ReadShort();
  width = stream.ReadShort();
  height = stream.ReadShort();
  if (version < 770) {
    SetPrinterSettings(-1, -1, -1, -1);
    return true;
  }
  if (named) return ReadPrinterNames(stream);
  // Before names were stored, the paper and the bin were indices of the printer's lists.
  std::string printerName;
  if (!ReadText(stream, kTextSize, printerName)) return false;
  const int paperIndex = stream.ReadShort();
  printOrientation = stream.ReadShort();
  const int binIndex = stream.ReadShort();
  int foundPrinter = -1, foundPaper = -1, foundBin = -1;
  // Only the printer is looked up by name here; the paper and bin found are ignored, and the
  // stored indices are passed on instead.
  FindPrinterSettings(printerName, "", "", foundPrinter, foundPaper, foundBin);
  // Earlier versions have already returned, so this concerns 770 alone: its orientation is read to
  // move the stream along, then replaced by -1.
  if (version <= 770) printOrientation = -1;
  SetPrinterSettings(foundPrinter, paperIndex, printOrientation, binIndex);
  static_cast<void>(stream.ReadShort());
  static_cast<void>(stream.ReadShort());
  return true;
}
