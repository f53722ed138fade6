// Whole clipboard formats put on the clipboard and read back, for the tests of the readers
// and writers of clipboard blocks. The tests point XDG_RUNTIME_DIR at a directory of their
// own, so that the store is never the user's real clipboard.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Clipboard.h"
#include "platform/ClipboardStore.h"

/// The bytes of the format on the clipboard; "<absent>" when it holds none.
inline std::string ClipboardBytes(const char* format) {
  std::string bytes = "<absent>";
  static_cast<void>(platform::ClipboardGet(ClipboardFormatId(format), bytes));
  return bytes;
}

/// Replaces the clipboard's content with the bytes under the format.
inline void PutOnClipboard(const char* format, const std::string& bytes) {
  Clipboard clipboard;
  clipboard.SetFormat(format);
  ASSERT_TRUE(clipboard.Open("w"));
  ASSERT_TRUE(clipboard.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
  ASSERT_TRUE(clipboard.Close());
  ASSERT_TRUE(clipboard.Flush());
}
