// The clipboard as a byte stream: reading fetches one format into memory; writing collects
// the bytes of one format per Open/Close and puts all collected formats at once on Flush.
#pragma once

#include <string>

#include "base/LinkList.h"
#include "base/Memory.h"

/// The standard text format for "Text", else the format registered under the name.
unsigned ClipboardFormatId(const char* name);

/// True when the clipboard holds data of the named format.
bool ClipboardHasFormat(const char* name);

class Clipboard : public Memory {
 public:
  /// Empty, format "Text".
  Clipboard() = default;
  /// Closes an open stream, then flushes what is queued.
  ~Clipboard() override;

  /// The format (at most 255 bytes) for the next Open.
  void SetFormat(const char* name);
  /// A mode starting with W (any case) opens for writing; any other mode fetches the format
  /// from the clipboard and rewinds (ERR_CLIP_OPEN, ERR_CLIP_FORMAT).
  [[nodiscard]] bool Open(const char* mode) override;
  /// After writing, queues the bytes for the current format; then frees the bytes.
  [[nodiscard]] bool Close() override;
  /// Replaces the clipboard's content with every queued format, in queue order.
  [[nodiscard]] bool Flush();

 private:
  [[nodiscard]] bool Fetch();

  std::string formatName = "Text";
  LinkList queue;  // of ClipboardData, deleted after Flush
  bool open = false;
  bool reading = false;
};
