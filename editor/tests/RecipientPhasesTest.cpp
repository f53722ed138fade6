// The recipient phases of a print run: which list gives the next recipient, when the merge
// ends, and the copies and copy class of each print.
#include "editor/RecipientPhases.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace recipient_phases_test {

using S = RecipientSource;

// Each row gives a starting phase and the state of the lists, and expects the phase after the
// step, the list to take from and whether the caller must first fill the copy holders.
TEST(RecipientPhasesTest, NextStepByPhaseAndLists) {
  struct Case {
    int phase;
    bool principalEmpty, secondaryEmpty, copyHoldersEmpty, printCopies;
    int phaseAfter;
    S source;
    bool seed;
  };
  // An empty list passes the turn on: phase 0 with no principal left goes to 2 and the secondary
  // list. With both empty, phases 2 and 5 go to 6 and ask for a seed when copies are wanted, but
  // phase 4 with holders already listed goes to 6 without one. From 6 on an empty holder list
  // means 8, the end, so the seed is asked for only once.
  const Case cases[] = {
      {0, false, false, true, false, 0, S::kPrincipal, false},
      {0, true, false, true, false, 2, S::kSecondary, false},
      {1, true, true, true, false, 8, S::kNone, false},
      {3, true, false, true, false, 3, S::kSecondary, false},
      {2, true, true, true, true, 6, S::kCopyHolders, true},  // the extra copy "如行文單位"
      {4, true, true, false, true, 6, S::kCopyHolders, false},
      {5, true, true, true, true, 6, S::kCopyHolders, true},
      {6, true, true, true, true, 8, S::kNone, false},  // the extra copy was the last
      {6, true, true, false, true, 6, S::kCopyHolders, false},
      {7, true, true, true, true, 8, S::kNone, false},
      {4, true, true, true, false, 8, S::kNone, false},
      {8, false, false, false, true, 8, S::kNone, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " lists " << c.principalEmpty
                                    << c.secondaryEmpty << c.copyHoldersEmpty << c.printCopies);
    // The step writes the new phase back through its argument, so it works on a copy of the row's
    // value.
    int phase = c.phase;
    const RecipientStep step = NextRecipientStep(
        phase, {c.principalEmpty, c.secondaryEmpty, c.copyHoldersEmpty, c.printCopies});
    EXPECT_EQ(phase, c.phaseAfter);
    EXPECT_EQ(step.source, c.source);
    EXPECT_EQ(step.seedCopyHolders, c.seed);
  }
}

// A run over two principal and one secondary recipient, with and without the extra copy:
// the recipients in order, each with its copy class and copies (2 copies, 3 extra copies).
TEST(RecipientPhasesTest, ARunFromFirstToLastPrint) {
  for (const bool printCopies : {false, true}) {
    SCOPED_TRACE(printCopies ? "with the extra copy" : "without");
    std::deque<std::string> principal{"甲", "乙"}, secondary{"丙"}, holders;
    std::vector<std::string> printed;
    int phase = 0;
    // Bounds the loop should the end never be reached. The longer run here needs five steps: four
    // prints and the one that returns kNone.
    for (int guard = 0; guard < 10; ++guard) {
      // The empty flags are read again on each round, because the pop at the end of the last one
      // is what moves the run forward.
      const RecipientStep step = NextRecipientStep(
          phase, {principal.empty(), secondary.empty(), holders.empty(), printCopies});
      if (step.source == S::kNone) break;
      // Must come before the list is read: a seed is asked for while holders is empty, and front()
      // on an empty deque is undefined.
      if (step.seedCopyHolders) holders.push_back(recipient_phase::kAsRecipients);
      // A reference, so that the pop below shortens the real list and not a copy.
      std::deque<std::string>& list = step.source == S::kPrincipal   ? principal
                                      : step.source == S::kSecondary ? secondary
                                                                     : holders;
      // One print as recipient, copy class, copies: "丙22" is class 2 in 2 copies, and the extra
      // copy ends in "63", class 6 in 3 copies.
      printed.push_back(list.front() + std::to_string(CopyClassOfPhase(phase)) +
                        std::to_string(CopiesOfPhase(phase, 2, 3)));
      list.pop_front();
    }
    std::vector<std::string> expected{"甲02", "乙02", "丙22"};
    if (printCopies) expected.push_back(std::string(recipient_phase::kAsRecipients) + "63");
    EXPECT_EQ(printed, expected);
    EXPECT_EQ(phase, recipient_phase::kFinished);
  }
}

TEST(RecipientPhasesTest, PrintsByNamedHolder) {
  // The flag matters only to phase 7, which stays 7 when it is set and falls back to 6 when it is
  // not.
  EXPECT_EQ(HolderPhase(6, false), 6);
  EXPECT_EQ(HolderPhase(6, true), 6);
  EXPECT_EQ(HolderPhase(7, false), 6);
  EXPECT_EQ(HolderPhase(7, true), 7);
  EXPECT_FALSE(PrintedForHolder(1));
  EXPECT_FALSE(PrintedForHolder(8));
  EXPECT_TRUE(PrintedForHolder(6));
  EXPECT_TRUE(PrintedForHolder(7));
  EXPECT_EQ(CopyClassOfPhase(1), 0) << "one principal copy prints as the principal";
  EXPECT_EQ(CopyClassOfPhase(7), 7);
}

}  // namespace recipient_phases_test
