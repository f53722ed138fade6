/*
 * Decides when typed characters share an undo step, by comparing the state Continue left behind
 * with the next character's.
 */
#include "editor/TypingRun.h"

bool TypingRun::NeedsStep(const void* at, std::int32_t caretAt, std::int32_t countNow,
                          int character) const {
  const bool goesOn =
      open && text == at && caret == caretAt && count == countNow && keys == lastKey + 1;
  // A whole text put in, character 0, cannot share its key's step.
  const bool keyRecorded = character != 0 && recordedAtKey == keys;
  return !goesOn && !keyRecorded;
}

void TypingRun::Continue(const void* at, std::int32_t caretAt, std::int32_t countBefore,
                         bool inserted) {
  open = true;
  lastKey = keys;
  text = at;
  caret = caretAt + 1;
  count = countBefore + (inserted ? 1 : 0);
}
