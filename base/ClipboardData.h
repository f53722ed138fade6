// The bytes of one clipboard format, held until they are handed to the clipboard.
#pragma once

#include <string>

#include "base/Object.h"

class Memory;

class ClipboardData : public Object {
 public:
  /// Copies the whole stream (rewound first) for the format. An empty stream posts
  /// "沒有資料可送至剪貼簿" and gives false.
  [[nodiscard]] bool Fill(unsigned format, Memory& stream);
  /// Hands the bytes to the clipboard, which owns them from then on; false when refused.
  /// The clipboard must be open.
  [[nodiscard]] bool Put();

 private:
  std::string bytes;
  unsigned format = 0;
};
