/*
 * Leads a print run through the principal list, the secondary list and the copy prints. The caller
 * keeps the phase and passes the lists' present state on each call.
 */
#include "editor/RecipientPhases.h"

using namespace recipient_phase;

RecipientStep NextRecipientStep(int& phase, const RecipientListState& lists) {
  if (phase < kSecondary) {
    if (!lists.principalEmpty) return {RecipientSource::kPrincipal, false};
    // Adding 2 keeps an odd phase odd: with both lists empty, 1 becomes 3, then 5.
    phase += 2;
  }
  if (phase < kExtraCopy) {
    if (!lists.secondaryEmpty) return {RecipientSource::kSecondary, false};
    phase += 2;
  }
  if (phase >= kFinished || !lists.printCopies) {
    phase = kFinished;
    return {};
  }
  // Taken before the phase becomes kCopyHolders, so an empty list is seeded only once.
  const bool seed = phase < kCopyHolders && lists.copyHoldersEmpty;
  if (phase >= kCopyHolders && lists.copyHoldersEmpty) {
    phase = kFinished;
    return {};
  }
  phase = kCopyHolders;
  return {RecipientSource::kCopyHolders, seed};
}

int CopyClassOfPhase(int phase) {
  if (phase < kSecondary) return 0;
  if (phase < kExtraCopy) return 2;
  if (phase < kCopyHolders) return 5;
  return phase;
}

int CopiesOfPhase(int phase, int copies, int extraCopies) {
  return phase < kExtraCopy ? copies : extraCopies;
}

int HolderPhase(int stampKind, bool copyHoldersEmpty) {
  return stampKind == 7 && copyHoldersEmpty ? kFileHolders : kCopyHolders;
}
