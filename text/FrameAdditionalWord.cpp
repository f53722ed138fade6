// The additional word's record: its owner index before the frame word record.
#include "text/FrameAdditionalWord.h"

#include "base/BaseFileIO.h"
#include "base/Error.h"
#include "text/RecordBytes.h"

// Larger than a pool slot by its owner index: the few hyphens a layout adds take heap storage.

FrameAdditionalWord::FrameAdditionalWord(const BaseWord& owner, std::int32_t ownerIndex)
    : FrameTextWord(kHyphen, owner), ownerIndex(ownerIndex) {}

bool FrameAdditionalWord::Write(BaseFileIO& stream, std::int32_t& checksum) const {
  checksum = static_cast<std::int32_t>(static_cast<std::uint32_t>(checksum) +
                                       static_cast<std::uint32_t>(ownerIndex));
  return stream.WriteLong(ownerIndex) && FrameTextWord::Write(stream, checksum);
}

bool FrameAdditionalWord::Read(BaseFileIO& stream, std::int32_t& checksum,
                               const TextReadContext& context) {
  unsigned char bytes[4];
  if (stream.Read(bytes, 4) != 4) {
    PostError(ERR_READ);
    return false;
  }
  const auto index = static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                               static_cast<std::uint32_t>(bytes[3]) << 24);
  checksum = static_cast<std::int32_t>(static_cast<std::uint32_t>(checksum) +
                                       static_cast<std::uint32_t>(index));
  if (!FrameTextWord::Read(stream, checksum, context)) return false;
  ownerIndex = index;
  return true;
}
