// A word the layout adds to a frame text (the hyphen of a broken English word), kept apart
// from the text's own words with the index of the text word it follows.
#pragma once

#include <cstdint>

#include "text/FrameTextWord.h"

class FrameAdditionalWord : public FrameTextWord {
 public:
  static constexpr int kHyphen = '-';

  /// A hyphen with the attributes of the owner word, which stands at ownerIndex.
  FrameAdditionalWord(const BaseWord& owner, std::int32_t ownerIndex);

  /// The owner index (summed into the checksum), then the frame word record.
  [[nodiscard]] bool Read(BaseFileIO& stream, std::int32_t& checksum,
                          const TextReadContext& context) override;
  [[nodiscard]] bool Write(BaseFileIO& stream, std::int32_t& checksum) const override;

  std::int32_t GetOwnerIndex() const { return ownerIndex; }
  void SetOwnerIndex(std::int32_t index) { ownerIndex = index; }

 private:
  std::int32_t ownerIndex = 0;
};
