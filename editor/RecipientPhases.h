// Where the recipient merge of a print run stands: the phase says which list gives the next
// recipient, how many copies each print makes and what the copy-class stamp of page 1 says.
// Phases 0-1 the principal (正本) list, 2-3 the secondary (副本) list, 4-5 the one extra copy
// (抄本) print, 6 the copy-holder (抄件) list, 7 the file-holder (存卷) list, 8 finished.
#pragma once

namespace recipient_phase {

inline constexpr int kPrincipal = 0;
inline constexpr int kSecondary = 2;
inline constexpr int kExtraCopy = 4;
inline constexpr int kCopyHolders = 6;
inline constexpr int kFileHolders = 7;
inline constexpr int kFinished = 8;

/// The text the extra copy print names when no copy holder is listed.
inline constexpr char kAsRecipients[] = "如行文單位";

}  // namespace recipient_phase

/// Which list the merge takes its next recipient from.
enum class RecipientSource { kNone, kPrincipal, kSecondary, kCopyHolders };

/// What the lists hold when the merge asks for its next recipient.
struct RecipientListState {
  bool principalEmpty = true;
  bool secondaryEmpty = true;
  bool copyHoldersEmpty = true;
  bool printCopies = false;  ///< one extra copy print after the recipients (加印抄本)
};

/// The next step of the merge.
struct RecipientStep {
  RecipientSource source = RecipientSource::kNone;
  /// The copy-holder list gets kAsRecipients before the extra copy takes its head.
  bool seedCopyHolders = false;
};

/// Moves `phase` past the lists that are used up and names the list of the next recipient;
/// kNone (phase kFinished) when the run has no recipient left. The extra copy print takes
/// the copy-holder list's head and is the last print.
RecipientStep NextRecipientStep(int& phase, const RecipientListState& lists);

/// The copy class of a print in the phase: 0 principal, 2 secondary, 5 the extra copy, 6 and
/// 7 named holders (see CopyClassStampText).
int CopyClassOfPhase(int phase);

/// The copies each print makes: the option copies for the recipients, the extra copies from
/// the extra copy print on.
int CopiesOfPhase(int phase, int copies, int extraCopies);

/// The phase of the prints by named holder after the recipients: the copy holders, or the
/// file holders for stamp kind 7 once no copy holder is left.
int HolderPhase(int stampKind, bool copyHoldersEmpty);

/// Whether a print by named holder has gone out in this phase, so that its holder is used up.
inline bool PrintedForHolder(int phase) {
  return phase == recipient_phase::kCopyHolders || phase == recipient_phase::kFileHolders;
}
