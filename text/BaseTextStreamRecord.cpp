// The text stream's binary form: the format record and the word list that documents, forms,
// field templates and the clipboard share.
#include <algorithm>

#include "base/BaseFileIO.h"
#include "base/DoubleListNode.h"
#include "base/Error.h"
#include "base/ObjectArray.h"
#include "base/RunningSum.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"
#include "text/TextReadContext.h"

namespace {

// Turns the stream's default format and a range of its words into bytes and back. Each writer adds
// what it stores to a running checksum that the caller passes in, and its reader adds the same
// values in the same way, so the two totals can be compared. Words go out as a 32-bit count
// followed by their records. Both readers refuse an unknown text version before they take a byte
// from the stream, and each takes effect as a whole or not at all: the format is assigned only
// after a full read, and words already placed are taken out again on failure.
constexpr int kFormatRecord = 18;

/// Refuses a text version that no reader here knows: 30 when newer, 17 when older.
bool KnownTextVersion(int version) {
  if (version > TextReadContext::kTextVersion) {
    PostError(ERR_NEWER_VERSION);
    return false;
  }
  if (version < TextReadContext::kOldestTextVersion) {
    PostError(ERR_BAD_DATA, BaseTextStream::GetTypeName());
    return false;
  }
  return true;
}

// Low byte first, whatever the byte order of the machine: the bytes 0x34 0x12 give 0x1234.
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool BaseTextStream::WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const {
  const unsigned c0 = defColor & 0xFF;
  const unsigned c1 = defColor >> 8 & 0xFF;
  const unsigned c2 = defColor >> 16 & 0xFF;
  // A negative font number is stored as its 16-bit pattern, -1 as 0xFFFF; ReadFormat gets the sign
  // back through int16_t.
  const auto chinese = static_cast<std::uint16_t>(defChineseFont);
  const auto english = static_cast<std::uint16_t>(defEnglishFont);
  const auto size = static_cast<std::uint16_t>(defSize);
  const unsigned char record[kFormatRecord] = {static_cast<unsigned char>(c0),
                                               static_cast<unsigned char>(c1),
                                               static_cast<unsigned char>(c2),
                                               0,
                                               0,
                                               0,
                                               flags,
                                               static_cast<unsigned char>(chinese),
                                               static_cast<unsigned char>(chinese >> 8),
                                               static_cast<unsigned char>(english),
                                               static_cast<unsigned char>(english >> 8),
                                               static_cast<unsigned char>(size),
                                               static_cast<unsigned char>(size >> 8),
                                               defScale,
                                               static_cast<unsigned char>(defStyle),
                                               static_cast<unsigned char>(defStyle >> 8),
                                               static_cast<unsigned char>(defDirection),
                                               static_cast<unsigned char>(defDirection >> 8)};
  // The sum is taken over whole field values, not over the bytes of the record, and wraps at 16
  // bits: a font of 0xFFFF with the other fields adding up to 5 gives 4. ReadFormat has to add the
  // same fields.
  const auto sum = static_cast<std::uint16_t>(c0 + c1 + c2 + chinese + english + size + defScale +
                                              defStyle + defDirection + flags);
  AddToChecksum(checksum, sum);
  return stream.Write(record, kFormatRecord);
}

bool BaseTextStream::ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                                const TextReadContext& context) {
  if (!KnownTextVersion(context.textVersion)) return false;
  // Records before version 262 have no flags byte and are 17 bytes long; reading 18 would swallow
  // the first byte of what follows.
  const bool hasFlags = context.textVersion >= 262;
  const int n = hasFlags ? kFormatRecord : kFormatRecord - 1;
  unsigned char record[kFormatRecord];
  if (stream.Read(record, n) != n) {
    PostError(ERR_READ);
    return false;
  }
  const unsigned char* p = record + 6;  // after the colour and three unused bytes
  // Stepping over the flags byte only when it is there lets the fixed offsets below serve both
  // lengths: the last field ends at 7 + 11 = 18 or at 6 + 11 = 17.
  const std::uint8_t readFlags = hasFlags ? *p++ : 0;
  int chinese = static_cast<std::int16_t>(Le16(p));
  int english = static_cast<std::int16_t>(Le16(p + 2));
  const std::uint16_t size = Le16(p + 4);
  const std::uint8_t scale = p[6];
  const std::uint16_t style = Le16(p + 7);
  const std::uint16_t direction = Le16(p + 9);
  const auto sum = static_cast<std::uint16_t>(
      record[0] + record[1] + record[2] + static_cast<std::uint16_t>(chinese) +
      static_cast<std::uint16_t>(english) + size + scale + style + direction + readFlags);
  AddToChecksum(checksum, sum);
  // Mapping comes after the checksum, since the writer summed the font numbers as stored.
  if (context.HasFontMaps()) {
    chinese = context.MapChineseFont(chinese);
    english = context.MapEnglishFont(english);
  }
  flags = readFlags;
  SetDefaultFormat(chinese, english, static_cast<std::int16_t>(size), scale, style, direction,
                   static_cast<std::uint32_t>(record[0] | record[1] << 8 | record[2] << 16));
  return true;
}

bool BaseTextStream::WriteWords(BaseFileIO& stream, std::int32_t& checksum, std::int32_t first,
                                std::int32_t last) {
  // The range is cut to the words that exist: with 10 words, -2..99 becomes 0..9 and n is 10. An
  // empty or reversed range writes a count of 0 and no records.
  first = std::max(first, 0);
  last = std::min(last, count - 1);
  const std::int32_t n = std::max(0, last - first + 1);
  AddToChecksum(checksum, static_cast<std::uint32_t>(n));
  return stream.WriteLong(n) && WriteWordRecords(stream, checksum, first, last);
}

bool BaseTextStream::WriteWordRecords(BaseFileIO& stream, std::int32_t& checksum,
                                      std::int32_t first, std::int32_t last) {
  if (first > last) return true;
  // Chunk by chunk: finding each word's chunk again would cost more than its record.
  std::int32_t offset = first;
  // LocateChunk turns the stream index in offset into a position within the chunk it returns.
  DoubleListNode* node = LocateChunk(offset);
  for (std::int32_t left = last - first + 1; left > 0 && node != nullptr; node = node->NextNode()) {
    const ObjectArray* chunk = ChunkOf(node);
    // With offset 3, 10 words left and a chunk of 8, end is 8: five words are written, and the
    // next chunk starts at 0 with five left.
    const std::int32_t end = std::min(chunk->GetCount(), offset + left);
    for (std::int32_t i = offset; i < end; ++i)
      if (!static_cast<const BaseWord*>(chunk->At(i))->Write(stream, checksum)) return false;
    left -= end - offset;
    offset = 0;
  }
  return true;
}

bool BaseTextStream::ReadWords(BaseFileIO& stream, std::int32_t& checksum,
                               const TextReadContext& context, std::int32_t index) {
  // An index equal to count is allowed and appends.
  index = std::clamp(index, 0, count);
  InvalidateFrom(index);
  if (!KnownTextVersion(context.textVersion)) return false;
  unsigned char head[4];
  if (stream.Read(head, 4) != 4) {
    PostError(ERR_READ);
    return false;
  }
  // The high half is widened to unsigned before the shift, so a set top bit gives a negative n,
  // which is refused below.
  const auto n =
      static_cast<std::int32_t>(Le16(head) | static_cast<std::uint32_t>(Le16(head + 2)) << 16);
  AddToChecksum(checksum, static_cast<std::uint32_t>(n));
  // Every word takes at least a short record: a count the stream cannot hold is refused
  // before anything is made for it.
  if (n < 0 || n > stream.GetRemaining() / BaseWord::kShortRecord) {
    PostError(ERR_READ);
    return false;
  }
  std::int32_t inserted = 0;
  for (; inserted < n; ++inserted) {
    BaseWord* word = NewWordToRead();
    if (word == nullptr) {
      PostError(ERR_NO_MEMORY);
      break;
    }
    // Read before inserting, so that the stream counts the word by the code it read.
    if (!word->Read(stream, checksum, context)) {
      // Until PlaceWord succeeds the word belongs to this loop, so both failure paths delete it.
      delete word;
      break;
    }
    // The layout is stale from the index on already.
    if (!PlaceWord(index + inserted, word)) {
      PostError(ERR_NO_MEMORY);
      delete word;
      break;
    }
  }
  if (inserted == n) return true;
  // inserted counts only the words already placed, so exactly those are removed, not the one that
  // failed.
  UndoInsert(index, inserted);
  return false;
}
