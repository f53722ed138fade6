// The frame text's format record: the rectangle and layout settings before the stream's
// format, and what older text versions stored around them.
#include <algorithm>
#include <new>

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "base/RunningSum.h"
#include "text/FrameAdditionalWord.h"
#include "text/FrameText.h"
#include "text/RecordBytes.h"
#include "text/TextReadContext.h"

namespace {

/// A stored setting outside 0..last takes the default.
std::uint8_t InRange(int value, int last, int fallback) {
  return static_cast<std::uint8_t>(value <= last ? value : fallback);
}

/// The additional words older texts stored after the format: read, summed and dropped. The
/// count is refused (error 4) when the stream cannot hold that many records.
bool SkipOldAdditionalWords(BaseFileIO& stream, std::int32_t& checksum,
                            const TextReadContext& context) {
  RecordBytes head;
  if (!head.ReadFrom(stream, 4)) {
    PostError(ERR_READ);
    return false;
  }
  const auto n = static_cast<std::int32_t>(head.TakeApart().Long());
  AddToChecksum(checksum, n);
  constexpr int kSmallestRecord = 4 + FrameTextWord::kOldRecordHead + BaseWord::kShortRecord;
  if (n < 0 || n > stream.GetRemaining() / kSmallestRecord) {
    PostError(ERR_READ);
    return false;
  }
  const BaseWord blank(' ', 0, 0, BaseTextStream::kDefaultSize, 100, 0, 0, 0, nullptr);
  for (std::int32_t i = 0; i < n; ++i) {
    auto* word = new (std::nothrow) FrameAdditionalWord(blank, 0);
    if (word == nullptr) {
      PostError(ERR_NO_MEMORY);
      return false;
    }
    const bool read = word->Read(stream, checksum, context);
    delete word;
    if (!read) return false;
  }
  return true;
}

}  // namespace

bool FrameText::WriteFormat(BaseFileIO& stream, std::int32_t& checksum) const {
  const int values[] = {x1,
                        y1,
                        x2,
                        y2,
                        direction,
                        placement,
                        lineAlign,
                        englishBreak,
                        smallAlign,
                        charSpacing,
                        lineSpacing,
                        multiLineSpacing,
                        paragraphSpacing,
                        firstIndent,
                        startIndent,
                        endIndent,
                        frameFlags,
                        multiLineLimit};
  RecordBytes record;
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const bool isByte = (i >= 4 && i < 9) || i >= 16;
    if (isByte)
      record.PutByte(static_cast<std::uint32_t>(values[i]));
    else
      record.PutShort(static_cast<std::uint32_t>(values[i]));
    sum += values[i];
  }
  AddToChecksum(checksum, sum);
  return record.WriteTo(stream) && BaseTextStream::WriteFormat(stream, checksum);
}

bool FrameText::ReadFormat(BaseFileIO& stream, std::int32_t& checksum,
                           const TextReadContext& context) {
  additional.Clear();
  const int version = context.textVersion;
  if (version > TextReadContext::kTextVersion) {
    PostError(ERR_NEWER_VERSION);
    return false;
  }
  if (version < TextReadContext::kOldestTextVersion) {
    PostError(ERR_BAD_DATA, GetTypeName());
    return false;
  }
  RecordBytes record;
  // Version 256 stored one more value before the rectangle.
  if ((version == 256 && !record.ReadFrom(stream, 2)) || !record.ReadFrom(stream, kFormatRecord)) {
    PostError(ERR_READ);
    return false;
  }
  int values[18];
  RecordBytes::Fields fields = record.TakeApart();
  for (int i = 0; i < 18; ++i) {
    const bool isByte = (i >= 4 && i < 9) || i >= 16;
    values[i] = isByte ? fields.Byte() : fields.Short();
  }
  std::int32_t sum = 0;
  for (const int value : values) sum += value;
  AddToChecksum(checksum, sum);
  if (!BaseTextStream::ReadFormat(stream, checksum, context)) return false;
  if (version <= 258 && !SkipOldAdditionalWords(stream, checksum, context)) return false;

  x1 = static_cast<std::int16_t>(values[0]);
  y1 = static_cast<std::int16_t>(values[1]);
  x2 = static_cast<std::int16_t>(values[2]);
  y2 = static_cast<std::int16_t>(values[3]);
  // The cursor keys and the layout index tables by these: out of range takes the default.
  direction = InRange(values[4], kFreePlacement, kLeftToRight);
  placement = InRange(values[5], kPlaceSpread, kPlaceTop);
  lineAlign = InRange(values[6], FrameTextWord::kLastLineAlign, 0);
  englishBreak = InRange(values[7], kBreakSyllables, kBreakSyllables);
  smallAlign =
      InRange(values[8], FrameTextWord::kLastSmallAlign, FrameTextWord::kDefaultSmallAlign);
  charSpacing = static_cast<std::int16_t>(values[9]);
  lineSpacing = static_cast<std::int16_t>(values[10]);
  multiLineSpacing = static_cast<std::int16_t>(values[11]);
  paragraphSpacing = static_cast<std::int16_t>(values[12]);
  firstIndent = static_cast<std::int8_t>(values[13]);
  startIndent = static_cast<std::int8_t>(values[14]);
  endIndent = static_cast<std::int8_t>(values[15]);
  frameFlags = static_cast<std::uint8_t>(values[16]);
  // Before version 262 a one-line frame did not shrink to fit: its stored flag is dropped.
  if (version <= 261 && IsOneLine()) frameFlags &= static_cast<std::uint8_t>(~kShrinkToFit);
  multiLineLimit =
      static_cast<std::uint8_t>(std::clamp(values[17], kMinMultiLineLimit, kMaxMultiLineLimit));
  InvalidateFrom(0);
  return true;
}
