// Marking a block in the text the caret edits: the editable run around an index (the words
// between the generated words around it) and the block mark's two habits, marking from the
// caret each time or extending from the first mark. Worked on indexes alone, so the rules
// read as tables.
#pragma once

#include <cstdint>
#include <vector>

/// An inclusive range of word indexes; empty when last < first.
struct WordRange {
  std::int32_t first = 0;
  std::int32_t last = -1;

  bool Empty() const { return last < first; }
  bool Holds(std::int32_t index) const { return index >= first && index <= last; }
};

/// The run of words around `at` that holds no generated word: it starts after the nearest
/// generated word before `at` and ends before the nearest generated word at `at` or after
/// it. `generated` has one flag per word; `at` may be the word count (after the last word).
/// A caret on a generated word has the run that ends just before it.
WordRange EditableRun(const std::vector<bool>& generated, std::int32_t at);

/// The block mark's memory between two marks.
struct BlockMarkState {
  /// The next mark starts a new block at the caret.
  bool restart = true;
  /// Where the block's marking started.
  std::int32_t anchor = 0;
};

/// What one block mark does: mark from..to (either order), or take the marks away.
struct BlockMarkStep {
  bool mark = false;
  std::int32_t from = 0;
  std::int32_t to = -1;
};

/// One press of the block mark. A restart puts the anchor on the caret and marks it, up to
/// the end of the caret's run (nothing when the caret lies beyond it); otherwise the block
/// reaches from the anchor to the caret, held inside the anchor's run. With `persistent` the
/// next press extends this block; without it the next press starts a new one.
BlockMarkStep NextBlockMark(BlockMarkState& state, std::int32_t caret, WordRange caretRun,
                            WordRange anchorRun, bool persistent);
