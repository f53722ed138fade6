// The frame word's fields and its record: the frame fields before the base record.
#include "text/FrameTextWord.h"
#include "base/RunningSum.h"

#include "base/Error.h"
#include "text/RecordBytes.h"
#include "text/TextReadContext.h"
#include "text/WordPool.h"

static_assert(sizeof(FrameTextWord) <= WordPool::kSlotSize, "a frame word takes one pool slot");

namespace {

/// The part of the record the checksum covers (the small alignment is not summed).
std::uint16_t FieldSum(int marks, int lineOffset, int lineAlign, int first, int start, int end,
                       int x, int y) {
  return static_cast<std::uint16_t>(marks + lineOffset + lineAlign + first + start + end + x + y);
}

}  // namespace

FrameTextWord::FrameTextWord(int code, std::uint32_t color, int font, int size, int scale,
                             int style, int direction, std::uint32_t backColor, Object* object,
                             int lineOffset, int smallAlign)
    : BaseWord(code, color, font, size, scale, style, direction, backColor, object),
      lineOffset(static_cast<std::uint8_t>(lineOffset)) {
  SetSmallAlign(smallAlign);
}

FrameTextWord::FrameTextWord(int code, const BaseWord& source) : BaseWord(code, source) {
  if (const auto* frameWord = dynamic_cast<const FrameTextWord*>(&source))
    CopyFrameFields(*frameWord);
}

void FrameTextWord::CopyFrameFields(const FrameTextWord& source) {
  marks = source.marks;
  lineOffset = source.lineOffset;
  align = source.align;
  firstIndent = source.firstIndent;
  startIndent = source.startIndent;
  endIndent = source.endIndent;
}

bool FrameTextWord::Write(BaseFileIO& stream, std::int32_t& checksum) const {
  // The common word, a short record, is written right into the stream's block.
  constexpr int kShortWhole = kRecordHead + kShortRecord;
  if (HasShortRecord()) {
    if (unsigned char* room = stream.RoomInPlace(kShortWhole)) {
      PutHead(room, checksum);
      return WriteShortRecordAt(room + kRecordHead, kShortWhole, stream, checksum);
    }
  }
  RecordBytes record(stream);
  PutHead(record.Extend(kRecordHead), checksum);
  return WriteRecord(stream, checksum, record);
}

void FrameTextWord::PutHead(unsigned char* p, std::int32_t& checksum) const {
  int x = 0, y = 0;
  GetPosition(x, y);
  p[0] = marks;
  p[1] = static_cast<unsigned char>(GetLineAlign());
  p[2] = static_cast<unsigned char>(GetSmallAlign());
  RecordBytes::PutShortAt(p + 3, static_cast<std::uint16_t>(firstIndent));
  RecordBytes::PutShortAt(p + 5, static_cast<std::uint16_t>(startIndent));
  RecordBytes::PutShortAt(p + 7, static_cast<std::uint16_t>(endIndent));
  p[9] = lineOffset;
  RecordBytes::PutShortAt(p + 10, static_cast<std::uint16_t>(x));
  RecordBytes::PutShortAt(p + 12, static_cast<std::uint16_t>(y));
  AddToChecksum(checksum,
                FieldSum(marks, lineOffset, GetLineAlign(), firstIndent, startIndent, endIndent,
                         static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)));
}

// The frame fields in front of the base record, as stored.
struct FrameTextWord::Head {
  std::uint8_t marks;
  std::uint8_t lineAlign;
  std::uint8_t smallAlign;
  std::int16_t first;
  std::int16_t start;
  std::int16_t end;
  std::uint8_t offset;
  std::int16_t x;
  std::int16_t y;

  /// Takes the fields apart and adds them to the checksum.
  Head(RecordBytes::Fields& fields, bool hasPosition, std::int32_t& checksum)
      : marks(fields.Byte()),
        lineAlign(fields.Byte()),
        smallAlign(fields.Byte()),
        first(fields.Short()),
        start(fields.Short()),
        end(fields.Short()),
        offset(fields.Byte()),
        x(hasPosition ? fields.Short() : 0),
        y(hasPosition ? fields.Short() : 0) {
    AddToChecksum(checksum, FieldSum(marks, offset, lineAlign, first, start, end, x, y));
  }
};

bool FrameTextWord::Read(BaseFileIO& stream, std::int32_t& checksum,
                         const TextReadContext& context) {
  // The common word of a current text, a short record whole in the stream's block, is taken
  // apart right there.
  constexpr int kShortWhole = kRecordHead + kShortRecord;
  if (context.textVersion == TextReadContext::kTextVersion) {
    const unsigned char* bytes = stream.PeekInPlace(kShortWhole);
    if (bytes != nullptr && bytes[kRecordHead] == 0) {
      static_cast<void>(stream.TakeInPlace(kShortWhole));
      RecordBytes::Fields fields(bytes);
      const Head head(fields, true, checksum);
      if (!ReadCurrentShortRecord(bytes + kRecordHead + 1, stream, checksum, context)) return false;
      Keep(head);
      return true;
    }
  }
  const bool hasPosition = context.textVersion >= 263;
  // The form byte of the base record comes with the frame fields where it exists.
  const bool hasForm = context.textVersion > TextReadContext::kOldestTextVersion;
  RecordBytes record;
  if (!record.ReadFrom(stream, (hasPosition ? kRecordHead : kOldRecordHead) + (hasForm ? 1 : 0))) {
    PostError(ERR_READ);
    return false;
  }
  RecordBytes::Fields fields = record.TakeApart();
  const Head head(fields, hasPosition, checksum);
  const int form = hasForm ? fields.Byte() : -1;
  if (!ReadRecord(stream, checksum, context, form)) return false;
  Keep(head);
  return true;
}

void FrameTextWord::Keep(const Head& head) {
  marks = head.marks;
  lineOffset = head.offset;
  // The layout and the cursor index tables by these: a value out of range takes the default.
  align = static_cast<std::uint8_t>(
      (head.lineAlign <= kLastLineAlign ? head.lineAlign : kRagged) |
      (head.smallAlign <= kLastSmallAlign ? head.smallAlign : kDefaultSmallAlign) << 4);
  SetIndents(head.first, head.start, head.end);
  SetPosition(head.x, head.y);
}
