// The editable run and the block mark's two habits.
#include "editor/BlockMarking.h"

#include <algorithm>

WordRange EditableRun(const std::vector<bool>& generated, std::int32_t at) {
  const auto count = static_cast<std::int32_t>(generated.size());
  at = std::clamp<std::int32_t>(at, 0, count);
  // Starts empty just before the index and grows both ways: flags 1,0,0,1 with index 2 start as
  // 2..1 and end as 1..2.
  WordRange run{at, at - 1};
  while (run.first > 0 && !generated[static_cast<std::size_t>(run.first - 1)]) --run.first;
  while (run.last + 1 < count && !generated[static_cast<std::size_t>(run.last + 1)]) ++run.last;
  return run;
}

BlockMarkStep NextBlockMark(BlockMarkState& state, std::int32_t caret, WordRange caretRun,
                            WordRange anchorRun, bool persistent) {
  BlockMarkStep step;
  if (state.restart) {
    state.anchor = caret;
    step.from = caret;
    // A caret one past its run gives an end below the start, hence no mark.
    step.to = std::min(caret, caretRun.last);
    step.mark = step.to >= step.from;
  } else if (!anchorRun.Empty()) {
    step.from = state.anchor;
    step.to = std::clamp(caret, anchorRun.first, anchorRun.last);
    step.mark = true;
  }
  // Set even when this press marked nothing.
  state.restart = !persistent;
  return step;
}
