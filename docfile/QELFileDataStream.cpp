// The document file: its writer and its reader of every version from 768 on.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "base/BaseFileIO.h"
#include "base/Big5View.h"
#include "base/DateTime.h"
#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/File.h"
#include "base/FileUtil.h"
#include "base/ListString.h"
#include "base/PathName.h"
#include "base/ScrambleScope.h"
#include "content/ContentVersions.h"
#include "content/DocData.h"
#include "docfile/HeaderFields.h"
#include "docfile/QELFileData.h"
#include "render/ImageData.h"
#include "text/RevisionRecord.h"
#include "text/StoredFontTables.h"
#include "text/TextReadContext.h"
#include "text/UpdateInfo.h"

namespace {

// Turns a QELFileData into a byte stream and back. Write records a revision, then puts out a
// header, scrambled behind its seed, and a body whose parts follow one fixed order. Read walks the
// same order, but the version number decides which parts are present, how wide they are and, for
// the papers, where they stand. ReadState carries that version, the unread header bytes, the font
// maps and the content versions between the steps, so later steps depend on earlier ones. A part
// added to the writer needs its twin at the same place in the reader, behind a version test.
constexpr char kMagic[6] = {'Z', 'A', 'V', 'O', 'N', '\0'};
constexpr int kTextSize = QELFileData::kTextSize;
// Two longs for date and time plus two text fields for unit and user: 4 + 4 + 2 * 80 = 168. Must
// change together with the loop in WriteHeader that writes the entries.
constexpr std::int32_t kRevisionSize = 168;
/// The header fields from the seed through the creator name.
constexpr std::int32_t kAccessFields = 204;
/// What the header of a version below 775 holds besides: an old block and a format word.
constexpr std::int32_t kOldAccessExtra = 268 + 4;
/// The paper version of the files before it was stored.
constexpr int kOldPaperVersion = 256;
constexpr std::int32_t kAuxiliaryTextWidth = 40;
constexpr std::int32_t kAuxiliaryCodeWidth = 10;
/// The longest text the int16 length of a distribution entry can carry.
constexpr std::size_t kLongestListText = 32767;

// Stores the count as a long, then each text in a fixed field of kTextSize bytes. WriteHeader
// relies on that fixed width when it works out the header length before any list is written.
bool WriteList(BaseFileIO& stream, StringList& list) {
  if (!stream.WriteLong(list.GetCount())) return false;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    if (!WriteField(stream, static_cast<ListString*>(o)->GetText(), kTextSize)) return false;
  }
  return true;
}

/// The count, then each text as int16 length and its bytes.
bool WriteLengthList(BaseFileIO& stream, StringList& list) {
  if (!stream.WriteLong(list.GetCount())) return false;
  for (Object* o = list.First(); o != nullptr; o = list.Next(o)) {
    // The cut keeps the length inside the int16. A text of 40000 bytes would otherwise be stored
    // with length -25536, which ReadLengthList refuses as negative.
    const std::string text = Big5Cut(static_cast<ListString*>(o)->GetText(), kLongestListText);
    const auto length = static_cast<std::int32_t>(text.size());
    if (!stream.WriteShort(static_cast<std::int16_t>(length)) || !stream.Write(text.data(), length))
      return false;
  }
  return true;
}

// Returning false lets callers post the error and leave in one expression, either as "return
// Fail(code)" or as the right side of a "||" behind a read that went wrong.
bool Fail(int code) {
  PostError(code);
  return false;
}

/// Reads a count of entries of at least `size` bytes each that the stream can hold.
bool ReadBodyCount(BaseFileIO& stream, std::int32_t size, std::int32_t& count) {
  // The four bytes of the count are checked first; then the count is held against what remains, so
  // that a damaged count is refused before a caller starts looping or allocating by it.
  if (stream.GetRemaining() < 4) return Fail(ERR_BAD_DATA);
  count = stream.ReadLong();
  return FitsIn(count, size, stream.GetRemaining()) || Fail(ERR_BAD_DATA);
}

bool ReadLengthList(BaseFileIO& stream, StringList& list) {
  std::int32_t count = 0;
  // Two bytes is the least an entry can take, an empty text being its length alone. The true size
  // of each entry is checked again inside the loop.
  if (!ReadBodyCount(stream, 2, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    // A missing length becomes -1, so that the end of the stream and a negative stored length are
    // refused by the same test.
    const std::int32_t length = stream.GetRemaining() >= 2 ? stream.ReadShort() : -1;
    if (length < 0 || length > stream.GetRemaining()) return Fail(ERR_BAD_DATA);
    std::string text(static_cast<std::size_t>(length), '\0');
    if (stream.Read(text.data(), length) != length) return Fail(ERR_BAD_DATA);
    // Passing the C string ends the entry at its first zero byte, even when the stored length runs
    // past it.
    if (!list.Add(text.c_str())) return false;
  }
  return true;
}

bool ReadEightyList(BaseFileIO& stream, StringList& list) {
  std::int32_t count = 0;
  return ReadBodyCount(stream, kTextSize, count) &&
         (ReadFieldList(stream, count, kTextSize, list) || Fail(ERR_BAD_DATA));
}

}  // namespace

/// What the reader carries from one block to the next.
struct QELFileData::ReadState {
  int version = 0;
  bool templateMode = false;
  // Bytes of the header not yet consumed. It stays 0 for version 768, which stores no header
  // length, and Read skips whatever is left here to reach the body.
  std::int32_t headerLeft = 0;
  StoredFontTables fonts;
  TextReadContext maps;
  ContentVersions versions;
  int paperVersion = kOldPaperVersion;
};

// --- writing ---------------------------------------------------------------------------------

bool QELFileData::Write(BaseFileIO& stream, bool embedTemplate, bool attachmentOption,
                        bool keepAttachments) {
  // Comes first because the header stores the number of revisions and a length derived from it; an
  // entry added later would be missing from both. If it fails, nothing has been written.
  if (!RecordRevision(revisions, modifierUnit.c_str(), modifierName.c_str())) return false;
  return WriteHeader(stream) && WriteBody(stream, embedTemplate, attachmentOption, keepAttachments);
}

bool QELFileData::WriteHeader(BaseFileIO& stream) {
  const std::int32_t r = revisions.GetCount();
  // Counts the bytes from the seed on, as the reader does, and must match exactly what is written
  // below. With one revision, two keywords and no readers or target fields it is kBaseHeaderLength
  // + 168 + 2 * 80, that is the base plus 328.
  const std::int32_t length =
      kBaseHeaderLength + kRevisionSize * r +
      kTextSize * (keywords.GetCount() + readers.GetCount() + multiTargetFields.GetCount());
  const auto seed = static_cast<std::uint32_t>(TimeOfDayHundredths());
  if (!stream.Write(kMagic, 6) || !stream.WriteLong(static_cast<std::int32_t>(kFormatWord)) ||
      !stream.WriteShort(kVersion) || !WriteField(stream, TitleOfName(name), kTextSize) ||
      !stream.WriteLong(length) || !stream.WriteLong(static_cast<std::int32_t>(seed)))
    return false;
  // Opened only after the seed has gone out plainly, since the reader needs the seed to open its
  // own scope. The scope ends when this method returns, so the body written next lies outside it.
  ScrambleScope scrambled(stream, seed);
  if (!stream.WriteShort(static_cast<std::int16_t>(attributes)) ||
      !WriteField(stream, owner, kOwnerSize) || !stream.Write(password, PasswordFieldSize) ||
      !stream.WriteLong(creationDate) || !stream.WriteLong(creationTime) ||
      !WriteField(stream, creatorUnit, kTextSize) || !WriteField(stream, creatorName, kTextSize) ||
      !stream.WriteLong(r))
    return false;
  for (Object* o = revisions.First(); o != nullptr; o = revisions.Next(o)) {
    const auto* entry = static_cast<UpdateInfo*>(o);
    if (!stream.WriteLong(entry->GetDate()) || !stream.WriteLong(entry->GetTime()) ||
        !WriteField(stream, entry->GetUnit(), kTextSize) ||
        !WriteField(stream, entry->GetUserName(), kTextSize))
      return false;
  }
  // The order matters to ReadHeaderLists, which takes the fields after the readers as optional and
  // stops where the header ends. Anything new can only be added at the end.
  return WriteList(stream, keywords) && WriteList(stream, readers) &&
         stream.WriteShort(static_cast<std::int16_t>(kind)) &&
         stream.WriteShort(static_cast<std::int16_t>(footnoteType)) &&
         WriteField(stream, receiverField, kTextSize) && WriteList(stream, multiTargetFields);
}

bool QELFileData::WriteBody(BaseFileIO& stream, bool embedTemplate, bool attachmentOption,
                            bool keepAttachments) {
  const PrintSettings& p = printSettings;
  // Every later step is guarded by this flag, so the first failure stops all further output and is
  // what the caller sees.
  bool written = WriteSealAndFonts(stream);
  // Five shorts and the single byte of drawPaper below make the 11 bytes that ReadFontsAndSettings
  // expects for versions above 775.
  for (std::int32_t v :
       {p.printRun, p.pageNumberStyle, p.firstPageNumber, p.fileNameMarkStyle, p.copyClassStamp})
    written = written && stream.WriteShort(static_cast<std::int16_t>(v));
  // The content versions are those of a default ContentVersions, not the ones a file was read
  // with: ReadState, which held them, ends with Read. A document read from an old file is thus
  // stored with the present numbers.
  written = written && stream.WriteChar(p.drawPaper ? 1 : 0) && ContentVersions{}.Write(stream) &&
            stream.WriteShort(kPaperVersion) && mainFields.Write(stream) &&
            documentLayer.Write(stream) && WritePapers(stream) &&
            stream.WriteChar(hasTemplate ? 1 : 0) && WriteField(stream, templateName, kTextSize) &&
            WriteEmbeddedTemplate(stream, embedTemplate);
  if (!written) return false;
  // Without attachments a zero long still holds their place, so that the lists behind them begin
  // where the reader looks for them.
  written = keepAttachments ? attachments.Write(stream, attachmentOption) : stream.WriteLong(0);
  return written && WriteLists(stream) && WriteTail(stream);
}

bool QELFileData::WriteSealAndFonts(BaseFileIO& stream) {
  // Both the flag and the object are needed. A flag of 1 with no image behind it would make the
  // reader take the font tables for image data.
  const bool withImage = hasSealImage && sealImage != nullptr;
  // The name is cut or padded with spaces to exactly kAgencyNameSize bytes, the width read back
  // from version 1104 on.
  std::string name128 = agencyName.substr(0, kAgencyNameSize);
  name128.resize(kAgencyNameSize, ' ');
  // Ends with the format word, by which the reader checks that it is still in step after the seal
  // and fonts, and a zero length for embedded fonts, meaning that none follow.
  return WriteField(stream, agencyCode, 20) && stream.Write(name128.data(), kAgencyNameSize) &&
         stream.WriteChar(static_cast<char>(sealFlag)) && stream.WriteChar(withImage ? 1 : 0) &&
         stream.WriteShort(static_cast<std::int16_t>(sealFirstPage)) &&
         stream.WriteShort(static_cast<std::int16_t>(sealLastPage)) &&
         (!withImage || sealImage->Write(stream)) && StoredFontTables::WriteLocal(stream) &&
         stream.WriteLong(static_cast<std::int32_t>(kFormatWord)) && stream.WriteLong(0);
}

bool QELFileData::WriteEmbeddedTemplate(BaseFileIO& stream, bool embedTemplate) {
  if (!embedTemplate || !hasTemplate) return stream.WriteChar(0);
  if (embeddedTemplate != nullptr)
    return stream.WriteChar(1) && embeddedTemplate->CopyTo(stream, 0);
  char fileName[PathSize] = {};
  char directory[PathSize] = {};
  if (!FindDocumentByTitle(mainPapers.GetPaperPath(), "*.nod", templateName.c_str(), fileName,
                           directory) ||
      fileName[0] == '\0') {
    // A template that was asked for but cannot be found fails the whole write: the 0 is put out,
    // yet the false returned makes WriteBody stop here.
    static_cast<void>(stream.WriteChar(0));
    return false;
  }
  char path[PathSize] = {};
  if (!JoinPath(directory, fileName, path)) return false;
  File found(path);
  return stream.WriteChar(1) && found.CopyTo(stream, 0);
}

// The main distribution is present only when its flag is 1, while the copy distribution and both
// record lists are written whatever their flags say. ReadLists and ReadRecords depend on this
// difference.
bool QELFileData::WriteLists(BaseFileIO& stream) {
  if (!stream.WriteChar(distribution ? 1 : 0) ||
      (distribution && !WriteLengthList(stream, mainDistribution)) ||
      !WriteLengthList(stream, copyDistribution))
    return false;
  StringList none;
  // The viewer program stores an empty list, that is a count of zero, in place of the document's
  // sources.
  return WriteList(stream, IsViewerProgram() ? none : multiSources) &&
         stream.WriteChar(hasEncData ? 1 : 0) && encData.Write(stream) &&
         stream.WriteChar(hasMachineryData ? 1 : 0) && machineryData.Write(stream);
}

// The fields stand in the order in which ReadExchangeTail takes them, by version group. Note that
// auxiliaryNumberB goes before auxiliaryNumberA on both sides.
bool QELFileData::WriteTail(BaseFileIO& stream) {
  const ExchangeSettings& e = exchange;
  return stream.WriteShort(static_cast<std::int16_t>(e.category)) &&
         stream.WriteShort(static_cast<std::int16_t>(e.exchangeClass)) &&
         stream.WriteShort(static_cast<std::int16_t>(e.services)) &&
         WriteField(stream, e.deadline, kTextSize) &&
         stream.WriteShort(static_cast<std::int16_t>(e.board)) &&
         stream.WriteShort(static_cast<std::int16_t>(e.mailNotice)) &&
         WriteField(stream, auxiliaryText, kAuxiliaryTextWidth) &&
         WriteField(stream, auxiliaryCode, kAuxiliaryCodeWidth) &&
         stream.WriteShort(static_cast<std::int16_t>(auxiliaryNumberB)) &&
         stream.WriteShort(static_cast<std::int16_t>(auxiliaryNumberA));
}

bool QELFileData::WritePapers(BaseFileIO& stream) { return mainPapers.Write(stream, false, false); }

// --- reading ---------------------------------------------------------------------------------

bool QELFileData::Read(BaseFileIO& stream, bool fieldsOnly, bool headerOnly, bool templateMode) {
  char magic[6] = {};
  if (stream.Read(magic, 6) != 6 || std::memcmp(magic, kMagic, 6) != 0 || stream.GetRemaining() < 6)
    return Fail(ERR_BAD_FORMAT);
  // The format word is passed over unchecked here; ReadFontsAndSettings compares the second one,
  // behind the font tables.
  static_cast<void>(stream.ReadLong());
  ReadState state;
  state.templateMode = templateMode;
  state.version = stream.ReadShort();
  // A newer file may lay out even its header otherwise: it is refused before anything else.
  if (state.version > kVersion) return Fail(ERR_NEWER_VERSION);
  std::string title;
  if (state.version < kOldestVersion || !ReadField(stream, kTextSize, kTextSize - 1, title))
    return Fail(ERR_BAD_FORMAT);
  if (templateMode) {
    templateName = title;
    templateVersion = state.version;
  } else {
    name = title;
    documentVersion = state.version;
  }
  if (state.version >= 769) {
    // A length that cannot be read becomes -1 and is refused together with negative ones and those
    // running past the end of the stream.
    state.headerLeft = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
    if (state.headerLeft < 0 || state.headerLeft > stream.GetRemaining())
      return Fail(ERR_BAD_FORMAT);
  }
  // Must run before ReadAccessHeader, which appends to the lists and may stop early, leaving the
  // preset values in place. A template leaves the document's own header fields alone.
  if (!templateMode) PresetHeader();
  if (!templateMode && state.version >= 770 && !ReadAccessHeader(stream, state)) return false;
  if (headerOnly) return true;
  // Brings the stream to the body whatever was read before: for a template or version 769 this is
  // the whole header, otherwise the bytes ReadAccessHeader did not use, and for version 768
  // nothing.
  if (!SkipBytes(stream, state.headerLeft)) return Fail(ERR_BAD_FORMAT);

  if (!ReadAgencyAndSeal(stream, state) || !ReadFontsAndSettings(stream, state) ||
      !ReadVersions(stream, state))
    return false;
  // Up to version 776 the papers stand before the fields, from 777 on behind the content, so a
  // full read makes one of the two calls. With fieldsOnly the papers are therefore read for the
  // older files alone.
  if (state.version <= 776 && !ReadPapers(stream, state)) return false;
  QELTextStreamList& fields = templateMode ? templateFields : mainFields;
  if (templateMode) templateFields.DeleteAll();
  const TextReadContext& m = state.maps;
  if (!fields.Read(stream, m.chineseFontCount, m.chineseFontMap, m.englishFontCount,
                   m.englishFontMap, state.versions.text, state.versions.image,
                   state.versions.graphFile, state.versions.ole, false))
    return false;
  if (fieldsOnly) return true;
  if (!ReadContent(stream, state)) return false;
  if (state.version >= 777 && !ReadPapers(stream, state)) return false;
  if (templateMode) return true;
  if (!ReadEmbeddedTemplate(stream, state)) return false;
  // A template read as a document keeps the attachments it lists; its recipient lists,
  // records and exchange settings stay behind.
  if (state.version >= 785 && !attachments.Read(stream, state.version >= 1105)) return false;
  if (skipTail) return true;
  if (!ReadLists(stream, state)) return false;
  ReadRecords(stream, state);
  ReadExchangeTail(stream, state);
  return true;
}

// Gives the header fields that a file may lack a starting value and empties the lists that reading
// appends to. The creation date and time are the present moment until ReadAccessHeader replaces
// them, which it does from version 770 on.
void QELFileData::PresetHeader() {
  creationDate = PackedDateNow();
  creationTime = PackedTimeNow();
  WipeSecret(password, sizeof password);
  attributes = 0;
  kind = 0;
  footnoteType = FootnoteSetting("FootnoteType", 0);
  revisions.DeleteAll();
  keywords.DeleteAll();
  readers.DeleteAll();
  multiTargetFields.DeleteAll();
  receiverField = "受文機關";
}

bool QELFileData::ReadAccessHeader(BaseFileIO& stream, ReadState& state) {
  std::int32_t& left = state.headerLeft;
  // The fixed part takes 204 bytes from version 775 on and 204 + 272 = 476 below it. Checking it
  // once against the header length covers the fixed reads that follow.
  const std::int32_t fixed = kAccessFields + (state.version < 775 ? kOldAccessExtra : 0);
  if (left < fixed) return Fail(ERR_BAD_FORMAT);
  // The seed is read as the constructor's argument, so before scrambling begins. The scope lasts
  // to the end of the method and so covers ReadHeaderLists too.
  ScrambleScope scrambled(stream, static_cast<std::uint32_t>(stream.ReadLong()));
  // The cast keeps the sign bit from spreading: a stored 0x8000 gives 32768, not -32768.
  attributes = static_cast<std::uint16_t>(stream.ReadShort());
  if (!ReadField(stream, kOwnerSize, kOwnerSize, owner) ||
      stream.Read(password, PasswordFieldSize) != PasswordFieldSize)
    return Fail(ERR_BAD_FORMAT);
  if (state.version < 775) {
    if (!SkipBytes(stream, 268)) return Fail(ERR_BAD_FORMAT);
    // This word lies inside the scrambled part, so a mismatch means that the bytes read so far are
    // damaged or out of step.
    if (static_cast<std::uint32_t>(stream.ReadLong()) != kFormatWord) return Fail(ERR_CHECKSUM);
  }
  creationDate = stream.ReadLong();
  creationTime = stream.ReadLong();
  if (!ReadField(stream, kTextSize, kTextSize - 1, creatorUnit) ||
      !ReadField(stream, kTextSize, kTextSize - 1, creatorName))
    return Fail(ERR_BAD_FORMAT);
  left -= fixed;
  // Later versions store a count of revisions and the lists. Versions 770 to 777 hold a single
  // revision without a count, and whatever header bytes follow it stay in left for Read to skip.
  if (state.version > 777) return ReadHeaderLists(stream, left);
  if (left < kRevisionSize) return Fail(ERR_BAD_FORMAT);
  left -= kRevisionSize;
  const PackedDate date = stream.ReadLong();
  const PackedTime time = stream.ReadLong();
  std::string unit, user;
  return ReadField(stream, kTextSize, kTextSize - 1, unit) &&
         ReadField(stream, kTextSize, kTextSize - 1, user) &&
         AppendRevision(revisions, unit.c_str(), user.c_str(), date, time);
}

// Reads the counted part of the header and keeps left equal to the bytes still unread. Each count
// is held against the bytes remaining before its entries are read, so no list can run on into the
// body.
bool QELFileData::ReadHeaderLists(BaseFileIO& stream, std::int32_t& left) {
  // What the lists may take: the header's bytes less the three counts.
  std::int64_t budget = static_cast<std::int64_t>(left) - 12;
  const std::int32_t r = budget >= 0 ? stream.ReadLong() : -1;
  if (!FitsIn(r, kRevisionSize, budget)) return Fail(ERR_BAD_FORMAT);
  // Worked in 64 bits, so that the product cannot overflow. The budget falls with each list, and
  // the next count is measured against what the earlier ones left over.
  budget -= static_cast<std::int64_t>(r) * kRevisionSize;
  for (std::int32_t i = 0; i < r; ++i) {
    const PackedDate date = stream.ReadLong();
    const PackedTime time = stream.ReadLong();
    std::string unit, user;
    if (!ReadField(stream, kTextSize, kTextSize - 1, unit) ||
        !ReadField(stream, kTextSize, kTextSize - 1, user) ||
        !AppendRevision(revisions, unit.c_str(), user.c_str(), date, time))
      return false;
  }
  for (StringList* list : {&keywords, &readers}) {
    const std::int32_t count = stream.ReadLong();
    if (!FitsIn(count, kTextSize, budget)) return Fail(ERR_BAD_FORMAT);
    budget -= static_cast<std::int64_t>(count) * kTextSize;
    if (!ReadFieldList(stream, count, kTextSize, *list)) return false;
  }
  // With one revision, two keywords and no readers, a header written by WriteHeader has 428 bytes
  // here at the start: 428 - 12 - 168 - 160 = 88. Those are two shorts, the receiver field of 80
  // and the count of 4.
  left = static_cast<std::int32_t>(budget);
  // Older headers end after any of the fields that follow.
  if (left == 0) return true;
  if (left < 2) return Fail(ERR_BAD_FORMAT);
  kind = stream.ReadShort();
  left -= 2;
  if (left == 0) return true;
  if (left < 2) return Fail(ERR_BAD_FORMAT);
  footnoteType = stream.ReadShort();
  left -= 2;
  if (left == 0) return true;
  // The receiver field and the count of target fields come together or not at all, hence the
  // demand for 84 bytes at once.
  if (left < kTextSize + 4 || !ReadField(stream, kTextSize, kTextSize - 1, receiverField))
    return Fail(ERR_BAD_FORMAT);
  left -= kTextSize + 4;
  const std::int32_t m = stream.ReadLong();
  if (!FitsIn(m, kTextSize, left)) return Fail(ERR_BAD_FORMAT);
  // The count has just been checked against left, so this stays in range. Bytes still left over
  // are skipped by Read.
  left -= m * kTextSize;
  return ReadFieldList(stream, m, kTextSize, multiTargetFields);
}

bool QELFileData::ReadAgencyAndSeal(BaseFileIO& stream, ReadState& state) {
  const int v = state.version;
  if (v >= 788) {
    const bool wide = v >= 1104;
    const int codeWidth = wide ? 20 : 10;
    const int nameWidth = wide ? kAgencyNameSize : 40;
    // A template's agency code and name are stepped over, so the document keeps its own.
    if (state.templateMode) {
      if (!SkipBytes(stream, codeWidth + nameWidth)) return Fail(ERR_BAD_DATA);
    } else if (!ReadField(stream, codeWidth, kAgencyCodeLength, agencyCode) ||
               !ReadField(stream, nameWidth, nameWidth, agencyName)) {
      return Fail(ERR_BAD_DATA);
    }
  }
  if (v == 788 && stream.GetRemaining() >= 4) {
    // Some files of this version keep the multi-address sources here; a count has no high
    // bits.
    const std::int32_t count = stream.ReadLong();
    if (stream.Seek(-4, 1) < 0) return Fail(ERR_BAD_DATA);
    // The count was only peeked at, and ReadEightyList reads it again. A count of 3 shifted by 16
    // gives 0 and the list is read; 65536 gives 1, and the bytes are left for the font tables that
    // come next.
    if ((static_cast<std::uint32_t>(count) >> 16) == 0 && !ReadEightyList(stream, multiSources))
      return false;
  }
  if (v < 789) return true;
  if (stream.GetRemaining() < 2) return Fail(ERR_BAD_DATA);
  sealFlag = stream.ReadUChar();
  hasSealImage = stream.ReadUChar() != 0;
  if (v >= 1056) {
    if (stream.GetRemaining() < 4) return Fail(ERR_BAD_DATA);
    sealFirstPage = stream.ReadShort();
    sealLastPage = stream.ReadShort();
  }
  sealImage.reset();
  if (!hasSealImage) return true;
  sealImage.reset(new (std::nothrow) ImageData);
  if (sealImage == nullptr) return Fail(ERR_NO_MEMORY);
  int page = 0;
  // The image version is given as a fixed 257 because the stored content versions come later in
  // the stream. The page number that Read returns is not used for a seal.
  return sealImage->Read(stream, 257, page) || Fail(ERR_BAD_DATA);
}

bool QELFileData::ReadFontsAndSettings(BaseFileIO& stream, ReadState& state) {
  if (!state.fonts.Read(stream)) return Fail(ERR_BAD_DATA);
  // A wrong word shows that the font tables were not read to their true end; going on would
  // misread everything behind them.
  if (stream.GetRemaining() < 4 || static_cast<std::uint32_t>(stream.ReadLong()) != kFormatWord)
    return Fail(ERR_CHECKSUM);
  state.fonts.SetInto(state.maps);
  const std::int32_t embedded = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
  // Embedded font data is not loaded, only stepped over; its length is kept in embeddedFontLength.
  if (!SkipBytes(stream, embedded)) return Fail(ERR_BAD_DATA);
  embeddedFontLength = embedded;
  if (state.version < 773) return true;
  // Five shorts make 10 bytes, and drawPaper adds a short up to version 775 and a byte after it:
  // 12 bytes for 775, 11 for 776. A template skips the same number, leaving the document's print
  // settings as they are.
  const std::int32_t size = 10 + (state.version <= 775 ? 2 : 1);
  if (stream.GetRemaining() < size) return Fail(ERR_BAD_DATA);
  if (state.templateMode) return SkipBytes(stream, size);
  PrintSettings& p = printSettings;
  for (std::int32_t* value : {&p.printRun, &p.pageNumberStyle, &p.firstPageNumber,
                              &p.fileNameMarkStyle, &p.copyClassStamp})
    *value = stream.ReadShort();
  p.drawPaper = state.version <= 775 ? stream.ReadShort() != 0 : stream.ReadUChar() != 0;
  return true;
}

bool QELFileData::ReadVersions(BaseFileIO& stream, ReadState& state) {
  ContentVersions& versions = state.versions;
  if (state.version > 773) {
    if (!versions.Read(stream)) return false;
  } else {
    // Files up to version 773 store no content versions, so the numbers that apply to them are
    // filled in here.
    versions.page = 259;
    versions.table = 258;
    versions.text = versions.graphics = versions.image = versions.graphFile = versions.ole = 256;
  }
  if (state.version > 776) {
    if (stream.GetRemaining() < 2) return Fail(ERR_BAD_DATA);
    state.paperVersion = stream.ReadShort();
  } else {
    // Version 776 has papers of version 257 without storing the number; the older files use 256.
    state.paperVersion = state.version == 776 ? 257 : kOldPaperVersion;
  }
  // The versions are checked before any content is read by them. The paper version must lie
  // between 256 and kPaperVersion; a higher one is reported as a newer file, a lower one as a bad
  // format.
  if (!versions.Check()) return false;
  if (state.paperVersion > kPaperVersion) return Fail(ERR_NEWER_VERSION);
  if (state.paperVersion < kOldPaperVersion) return Fail(ERR_BAD_FORMAT);
  state.maps.textVersion = versions.text;
  state.maps.imageVersion = versions.image;
  state.maps.graphVersion = versions.graphFile;
  state.maps.oleVersion = versions.ole;
  return true;
}

bool QELFileData::ReadContent(BaseFileIO& stream, ReadState& state) {
  const TextReadContext& m = state.maps;
  if (state.version >= 774) {
    DocDataList& layer = state.templateMode ? templateLayer : documentLayer;
    return layer.Read(stream, m.chineseFontCount, m.chineseFontMap, m.englishFontCount,
                      m.englishFontMap, state.versions, false);
  }
  // Below version 774 a template's flat content stays unread. Nothing else is read from such a
  // template afterwards, its papers having come before the fields, so the stream position no
  // longer matters.
  return state.templateMode || ReadFlatContent(stream, state);
}

// Fills the document layer from files that keep their pictures in one list instead of by page.
// Pictures go to the page they name; graph files and OLE objects all go to page 1.
bool QELFileData::ReadFlatContent(BaseFileIO& stream, ReadState& state) {
  const TextReadContext& m = state.maps;
  std::int32_t count = 0;
  if (stream.GetRemaining() < 4) return Fail(ERR_BAD_DATA);
  static_cast<void>(stream.ReadLong());
  if (!ReadBodyCount(stream, 10, count)) return false;
  for (std::int32_t i = 0; i < count; ++i) {
    auto* image = new (std::nothrow) ImageData;
    int page = 0;
    if (image == nullptr) return Fail(ERR_NO_MEMORY);
    DocData* target = nullptr;
    if (!image->Read(stream, state.versions.image, page) ||
        (target = documentLayer.Get(std::max(page, 1))) == nullptr ||
        !target->GetPictureLayer().Append(image)) {
      // Until Append succeeds the image belongs to this loop, so it is deleted on each failing
      // path, including a page that cannot be had.
      delete image;
      return Fail(ERR_BAD_DATA);
    }
  }
  DocData* first = documentLayer.Get(1);
  if (first == nullptr) return false;
  // Graph files are present from version 772 and OLE objects from 771, yet the graph files stand
  // first in the stream, so the two reads must keep this order.
  if (state.version >= 772 && !first->GetGraphFiles().ReadAppend(
                                  stream, m.chineseFontCount, m.chineseFontMap, m.englishFontCount,
                                  m.englishFontMap, 0, 0, state.versions.graphFile, false))
    return Fail(ERR_BAD_DATA);
  return state.version < 771 ||
         first->GetOleObjects().ReadAppend(stream, 0, 0, state.versions.ole) || Fail(ERR_BAD_DATA);
}

// There is no separate place for a template's papers: in template mode, too, they are read into
// mainPapers.
bool QELFileData::ReadPapers(BaseFileIO& stream, ReadState& state) {
  return mainPapers.Read(stream, state.paperVersion);
}

bool QELFileData::ReadEmbeddedTemplate(BaseFileIO& stream, ReadState& state) {
  if (state.version >= 786) {
    if (stream.GetRemaining() < 1 + kTextSize) return Fail(ERR_BAD_DATA);
    hasTemplate = stream.ReadUChar() != 0;
    if (!ReadField(stream, kTextSize, kTextSize - 1, templateName)) return Fail(ERR_BAD_DATA);
  } else {
    hasTemplate = false;
    templateName.clear();
  }
  // Any copy held from an earlier read is let go before the version test, so a file without an
  // embedded template does not keep the old one.
  ReleaseEmbeddedTemplate();
  if (state.version < 787) return true;
  if (stream.GetRemaining() < 1) return Fail(ERR_BAD_DATA);
  if (stream.ReadUChar() == 0) return true;
  const std::int32_t n = stream.GetRemaining() >= 4 ? stream.ReadLong() : -1;
  if (n < 0 || n > stream.GetRemaining()) return Fail(ERR_BAD_DATA);
  // The end is fixed before copying, so that the stream can be set to it however much of the
  // template was taken.
  const std::int32_t end = stream.Tell() + n;
  // The template goes to a private file in pieces (in the private temporary directory also
  // when start-up set none, never the current one); when that cannot be made, the document
  // goes on without its embedded template.
  char unique[UniqueNameSize] = {};
  char path[PathSize] = {};
  if (MakeUniqueName(unique)) {
    embeddedTemplateName = unique;
    if (JoinPath(TempDirectoryInUse().c_str(), (std::string(unique) + ".nod").c_str(), path)) {
      embeddedTemplatePath = path;
      embeddedTemplate = std::make_unique<File>(path);
      if (embeddedTemplate->CopyFrom(stream, n)) embeddedTemplateLength = n;
    }
  }
  // The length is set only after a complete copy, so any other value here means that the name, the
  // path or the copy failed, and what was made is released.
  if (embeddedTemplateLength != n) ReleaseEmbeddedTemplate();
  // Losing the embedded template is not an error for the document, so what the attempt may have
  // posted is removed before the seek, whose own failure does count.
  ClearError();
  return stream.Seek(end, 0) == end || Fail(ERR_BAD_DATA);
}

// The distribution lists exist from version 790 and the multi-address sources at this place from
// 791. The main distribution is emptied and read only when its flag is set, as WriteLists writes
// it.
bool QELFileData::ReadLists(BaseFileIO& stream, ReadState& state) {
  if (state.version < 790) return true;
  if (stream.GetRemaining() < 1) return Fail(ERR_BAD_DATA);
  distribution = stream.ReadUChar() != 0;
  if (distribution) {
    mainDistribution.DeleteAll();
    if (!ReadLengthList(stream, mainDistribution)) return false;
  }
  if (!ReadLengthList(stream, copyDistribution)) return false;
  return state.version < 791 || ReadEightyList(stream, multiSources);
}

// Returns nothing because a failure here does not stop the read. A list that cannot be read is
// emptied, its flag cleared and its error removed, so no half-read records remain.
void QELFileData::ReadRecords(BaseFileIO& stream, ReadState& state) {
  if (state.version < 1024) return;
  // A damaged record list costs the document its records, not the document.
  hasEncData = stream.ReadUChar() != 0;
  if (!encData.Read(stream)) {
    encData.DeleteAll();
    hasEncData = false;
    ClearError();
  }
  hasMachineryData = stream.ReadUChar() != 0;
  if (!machineryData.Read(stream)) {
    machineryData.DeleteAll();
    hasMachineryData = false;
    ClearError();
  }
}

// Takes the settings in groups by version: the exchange fields from 1040, the board from 1072, the
// rest from 1104. A group whose bytes are missing is passed over and keeps the values set here, so
// a short tail does not fail the read.
void QELFileData::ReadExchangeTail(BaseFileIO& stream, ReadState& state) {
  const int v = state.version;
  exchange = ExchangeSettings{};
  if (v >= 1040 && stream.GetRemaining() >= 6 + kTextSize) {
    exchange.category = stream.ReadShort();
    exchange.exchangeClass = stream.ReadShort();
    exchange.services = stream.ReadShort();
    static_cast<void>(ReadField(stream, kTextSize, kTextSize - 1, exchange.deadline));
  }
  if (v >= 1072 && stream.GetRemaining() >= 2) exchange.board = stream.ReadShort();
  exchange.mailNotice = 0;
  auxiliaryText.clear();
  auxiliaryCode.clear();
  auxiliaryNumberA = auxiliaryNumberB = 0;
  // 2 + 40 + 10 + 2 + 2 = 56 bytes. They are read together or not at all, so the single test
  // covers the five reads below.
  constexpr std::int32_t kTail = 2 + kAuxiliaryTextWidth + kAuxiliaryCodeWidth + 2 + 2;
  if (v < 1104 || stream.GetRemaining() < kTail) return;
  exchange.mailNotice = stream.ReadShort();
  static_cast<void>(ReadField(stream, kAuxiliaryTextWidth, kAuxiliaryTextWidth, auxiliaryText));
  static_cast<void>(ReadField(stream, kAuxiliaryCodeWidth, kAuxiliaryCodeWidth, auxiliaryCode));
  auxiliaryNumberB = stream.ReadShort();
  auxiliaryNumberA = stream.ReadShort();
}
