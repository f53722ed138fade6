// A run of typed characters that shares one undo step. The run goes on while each character
// comes with the very next key and where the one before it left the caret and the text; each
// view counts the keys it takes.
#pragma once

#include <cstdint>

class TypingRun {
 public:
  /// A key the view took.
  void CountKey() { ++keys; }
  /// The run ends: every recorded command, undo and redo, and a whole text put in at once.
  void End() { open = false; }
  /// An undo step was recorded during the current key.
  void NoteRecorded() { recordedAtKey = keys; }

  /// Whether a character typed at `caret` of `text` (identity only), which holds `count`
  /// characters, needs an undo step of its own; `character` 0 stands for a whole text put in
  /// at once. A character typed over the marked block shares the step its key recorded for
  /// the block.
  bool NeedsStep(const void* text, std::int32_t caret, std::int32_t count, int character) const;
  /// After a character typed at `caret` of `text` of `count` characters: the run goes on
  /// behind it, one character longer when it was inserted rather than typed over.
  void Continue(const void* text, std::int32_t caret, std::int32_t count, bool inserted);

 private:
  bool open = false;
  const void* text = nullptr;
  std::int32_t caret = 0;
  std::int32_t count = 0;
  std::uint32_t keys = 0;           ///< keys the view took so far
  std::uint32_t lastKey = 0;        ///< the key of the run's last character
  std::uint32_t recordedAtKey = 0;  ///< the key during which the last step was recorded
};
