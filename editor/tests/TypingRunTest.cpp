// When a typed character opens an undo step of its own and when it shares the step of the run
// before it, as a table of what happened since the run's last character.
#include "editor/TypingRun.h"

#include <gtest/gtest.h>

namespace {

TEST(TypingRunTest, ACharacterSharesTheStepOnlyRightBehindTheRunOnTheNextKey) {
  const int textA = 0, textB = 0;
  struct Case {
    const char* what;
    bool inserted;     ///< the run's last character was inserted, not typed over
    int keysAfter;     ///< keys counted since that character
    bool ended;        ///< a recorded command ended the run
    bool recordedNow;  ///< a step was recorded during the current key
    const void* text;
    std::int32_t caret, count;
    int character;
    bool needsStep;
  };
  const Case cases[] = {
      {"the next key behind the run", true, 1, false, false, &textA, 6, 11, 'a', false},
      {"typed over: the text kept its length", false, 1, false, false, &textA, 6, 10, 'a', false},
      {"a whole text behind the run", true, 1, false, false, &textA, 6, 11, 0, false},
      {"the same key again", true, 0, false, false, &textA, 6, 11, 'a', true},
      {"a key skipped", true, 2, false, false, &textA, 6, 11, 'a', true},
      {"another text", true, 1, false, false, &textB, 6, 11, 'a', true},
      {"the caret moved", true, 1, false, false, &textA, 7, 11, 'a', true},
      {"the text changed length", true, 1, false, false, &textA, 6, 12, 'a', true},
      {"the run ended", true, 1, true, false, &textA, 6, 11, 'a', true},
      {"over the block its key recorded", true, 1, true, true, &textA, 2, 8, 'a', false},
      {"a whole text over the recorded block", true, 1, true, true, &textA, 2, 8, 0, true},
  };
  for (const Case& c : cases) {
    TypingRun run;
    run.CountKey();
    run.Continue(&textA, 5, 10, c.inserted);  // a character typed at 5 of 10
    for (int k = 0; k < c.keysAfter; ++k) run.CountKey();
    if (c.ended) run.End();
    if (c.recordedNow) run.NoteRecorded();
    EXPECT_EQ(run.NeedsStep(c.text, c.caret, c.count, c.character), c.needsStep) << c.what;
  }
}

TEST(TypingRunTest, TheFirstCharacterOpensAStepUnlessItsKeyRecordedOne) {
  const int text = 0;
  TypingRun run;
  run.CountKey();
  EXPECT_TRUE(run.NeedsStep(&text, 0, 0, 'a'));
  run.NoteRecorded();
  EXPECT_FALSE(run.NeedsStep(&text, 0, 0, 'a'));
  run.CountKey();
  EXPECT_TRUE(run.NeedsStep(&text, 0, 0, 'a')) << "the step belongs to the key before";
}

}  // namespace
