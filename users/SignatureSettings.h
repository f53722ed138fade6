// The signed-in user's electronic signature and seals: what the editors place on documents,
// loaded after the sign-in and changed by the setup dialog.
#pragma once

#include <cstdint>
#include <memory>

#include "render/ImageData.h"

struct SignatureSettings {
  static constexpr int kTextSize = 80;  ///< the text holds at most 79 bytes and a zero

  int chineseFont = 0;  ///< index into the Chinese font table
  int englishFont = 0;  ///< index into the all-fonts table
  char text[kTextSize] = {};
  std::unique_ptr<ImageData> seal;
  std::unique_ptr<ImageData> straddle;  ///< the straddle seal printed across the paper's edge
  /// The straddle seal's shift to the right at the left and the right paper edge, in
  /// hundredths of a centimetre.
  std::int16_t leftOffset = 0;
  std::int16_t rightOffset = 0;

  /// No text, no images, the default fonts, no offsets.
  void Reset();
};
