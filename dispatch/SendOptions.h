// The options of a dispatch through the transmission pre-processor: the kinds of data handed
// over, how the body is output and the print options of its portable rendering.
#pragma once

#include <cstdint>

/// The kinds of data, as bits of [ZVQEL] YELTDocType.
enum SendDataKind : std::int32_t {
  kSendOriginal = 1,             ///< the document file with its attachments
  kSendExchangeFile = 2,         ///< the common exchange file, always handed over
  kSendText = 4,                 ///< the document as text
  kSendPortableBody = 8,         ///< the body as a portable document
  kSendPortableAttachments = 16  ///< the attachments as portable documents
};

/// The values the caller hands in and takes back.
struct SendOptions {
  std::int32_t outputMode = 0;  ///< 0 one original, 1 multi-address, 2 printed per recipient
  std::int32_t pageNumberStyle = 0;
  std::int32_t startPage = 1;
  std::int32_t fileNameMark = 0;
  std::int32_t copyMark = 0;
  bool straddleSeal = false;
};

/// The data kinds the dialog opens with: the exchange file always, a portable body only when
/// a generator can make it.
std::int32_t SendDataKindsAtOpen(std::int32_t stored, bool generatorsExist);
