// The enabler rules as one table of command ranges, each with its condition, so that the
// whole set can be read against the menu and tried as a table.
#include "editor/CommandEnablers.h"

#include "editor/CommandIds.h"
#include "editor/CommandRanges.h"
#include "render/FontAttr.h"

namespace command_enablers {
namespace {

using State = EnableSnapshot;
using Rule = bool (*)(const State&);

// --- conditions ------------------------------------------------------------------------------

bool Always(const State&) { return true; }
// Keeps a command in the table, so that HasEnabler knows it, while its rule refuses it in every
// state.
bool Never(const State&) { return false; }
bool NotLocked(const State& s) { return !s.IsLocked(); }
// Background edit shuts these commands as a lock does; NotLocked alone lets a command through
// during background edit.
bool Unlocked(const State& s) { return !s.backgroundEdit && !s.IsLocked(); }
bool NotBackground(const State& s) { return !s.backgroundEdit; }

// The base of the text rules: the caret must be in a text and the view not locked. The narrower
// rules below ask for one kind of text instead.
bool Text(const State& s) { return s.HasText() && !s.IsLocked(); }
bool TextOutsideBackground(const State& s) { return Text(s) && !s.backgroundEdit; }
bool FieldText(const State& s) { return s.caretKind == State::kFieldText && !s.IsLocked(); }
bool CellText(const State& s) { return s.caretKind == State::kCellText && !s.IsLocked(); }
bool LineText(const State& s) { return s.caretKind == State::kLineText && !s.IsLocked(); }
bool FieldOrCellText(const State& s) { return FieldText(s) || CellText(s); }
bool CellOrLineText(const State& s) { return CellText(s) || LineText(s); }
// Asks for a marked block only, not for the kind of text the caret is in.
bool Block(const State& s) { return s.block && !s.IsLocked(); }

bool PageTables(const State& s) { return s.pageTables && !s.IsLocked(); }
bool PageFigures(const State& s) { return s.pageFigures && !s.IsLocked(); }
bool PageObjects(const State& s) { return s.pageObjects && !s.IsLocked(); }
// Figures and tables both have lines to adjust, so either one on the page is enough.
bool PageLines(const State& s) { return (s.pageFigures || s.pageTables) && !s.IsLocked(); }
bool PageContent(const State& s) { return s.HasPageContent() && !s.IsLocked(); }
/// The mode that moves page content is the one left to an outside caller's hand-over.
bool MoveContent(const State& s) { return s.IsHandOver() || PageContent(s); }

bool Save(const State& s) { return s.saveNeeded && Unlocked(s); }
bool InsertPages(const State& s) { return Unlocked(s) && !s.fromTemplate; }
// The paper lock counts only for a document that is not from a template; with fromTemplate set,
// paperLocked has no effect.
bool EditPaper(const State& s) { return NotLocked(s) && !(s.paperLocked && !s.fromTemplate); }
// Open mode 2 shuts these commands unless several addresses are being printed, while a tracker
// shuts them in every mode. The lock is not asked here.
bool OutsidePrintRun(const State& s) {
  return !s.backgroundEdit && !(s.openMode == 2 && !s.multiAddressPrinting) && !s.tracker;
}
bool Print(const State& s) { return s.printerExists && OutsidePrintRun(s); }
// Needs both the address book and electronic exchange, on top of the conditions that printing
// shares.
bool Dispatch(const State& s) {
  return s.addressBook && s.electronicExchange && OutsidePrintRun(s);
}
bool InsertObject(const State& s) { return Unlocked(s) && s.oleReady; }
// Tied to open modes 0 and 8 and to an existing signature text, without asking the lock.
bool Signature(const State& s) {
  return !s.backgroundEdit && (s.openMode == 0 || s.openMode == 8) && s.signatureText;
}
// Builds on the signature rule, so a seal image without a signature text does not enable the
// command.
bool Seal(const State& s) { return Signature(s) && s.sealImage; }
bool ReplyExport(const State& s) { return Unlocked(s) && s.documentKind != 0; }
bool RenameVariableField(const State& s) { return FieldText(s) && !s.fromTemplate; }
bool Readers(const State& s) { return NotLocked(s) && s.privateDocument; }

bool Dictionary(const State& s) { return Text(s) && s.dictionaryOpen; }
bool BlockToDictionary(const State& s) { return Block(s) && s.dictionaryOpen; }
// Repeating a search needs an earlier search text besides a caret in text.
bool FindAgain(const State& s) { return Text(s) && s.searchText; }

bool PreviousPage(const State& s) { return s.currentPage != 1; }
// A page limit of 0 means no limit. With a limit of 3, page 2 can go on and page 3 cannot, unless
// several addresses are being printed.
bool NextPage(const State& s) {
  return s.pageLimit == 0 || s.currentPage < s.pageLimit || s.multiAddressPrinting;
}
// Only a limit of exactly one page leaves nowhere to go; 0, meaning no limit, keeps the command
// enabled.
bool GotoPage(const State& s) { return s.pageLimit != 1; }

// Cutting changes the document and so respects the lock. Copying takes the same selection but
// leaves the document as it is, so its rule does not ask.
bool Cut(const State& s) { return !s.IsLocked() && (s.HasPageContent() || s.block); }
bool Copy(const State& s) { return s.HasPageContent() || s.block; }
bool Paste(const State& s) {
  if (s.clipboardPageContent) return true;
  // Line text takes its own clipboard format, and the other kinds of text take the frame format.
  // Plain text on the clipboard serves them all.
  const bool ownFormat =
      s.caretKind == State::kLineText ? s.clipboardLineText : s.clipboardFrameText;
  return Text(s) && (s.clipboardText || ownFormat);
}
// Something to undo is not enough: a lock or background edit holds the command back, and the same
// goes for redo.
bool Undo(const State& s) { return s.canUndo && Unlocked(s); }
bool Redo(const State& s) { return s.canRedo && Unlocked(s); }
bool ClearAllContent(const State& s) { return s.documentContent && Unlocked(s); }

/// The personnel-order commands and the recipient groups are shut to an outside caller's
/// view in either hand-over mode.
bool OutsideHandOver(const State& s) {
  return s.outsideCaller && (s.openMode == 8 || s.openMode == 9);
}
// The order flag splits the commendations between this rule and the next, so at most one of the
// two commands is enabled at a time. The appointment pair works the same way.
bool CommendationOrder(const State& s) {
  return !OutsideHandOver(s) && s.commendations && s.commendationOrder;
}
bool CommendationProposal(const State& s) {
  return !OutsideHandOver(s) && s.commendations && !s.commendationOrder;
}
bool AppointmentOrder(const State& s) {
  return !OutsideHandOver(s) && s.appointments && s.appointmentOrder;
}
bool AppointmentProposal(const State& s) {
  return !OutsideHandOver(s) && s.appointments && !s.appointmentOrder;
}
bool RecipientGroups(const State& s) { return !OutsideHandOver(s) && s.addressBook; }

// --- the table ---------------------------------------------------------------------------------

struct Row {
  // Both ends belong to the range; a single command has the same number twice.
  int first;
  int last;
  Rule rule;
  bool handOverTest = true;  ///< disabled under hand-over before the rule is asked
};

// Named so that the rows carrying it read plainly. Their rules are asked even under hand-over and
// must settle that case themselves.
constexpr bool kNoHandOverTest = false;

// Ascending and without overlaps, so that a command is found by a binary search.
const Row kRows[] = {
    // File, paper and insert commands.
    {1112, 1112, Save},
    {1113, 1114, Unlocked},
    {1115, 1115, NotLocked},
    {1116, 1118, Unlocked},
    {1121, 1121, NotLocked},
    {1126, 1126, Unlocked},
    {1127, 1127, InsertPages},
    {1128, 1128, EditPaper},
    {1129, 1129, Unlocked},
    {1130, 1131, Print},
    {1133, 1133, Dispatch},
    {1145, 1145, NotLocked},
    {1146, 1146, ReplyExport},
    {1185, 1185, Always, kNoHandOverTest},
    // Table modes.
    {1201, 1201, Unlocked},
    {1202, 1204, PageTables},
    {1210, 1211, PageTables},
    {1216, 1218, PageTables},
    {1220, 1225, PageTables},
    {1230, 1230, PageTables},
    {1240, 1240, PageTables},
    // Shape modes.
    {1302, 1305, Unlocked},
    {1311, 1313, Unlocked},
    {1321, 1323, Unlocked},
    {1331, 1335, Unlocked},
    {1350, 1352, PageFigures},
    {1360, 1361, PageFigures},
    {1370, 1371, PageFigures},
    // Inserting and adjusting objects.
    {1401, 1402, Unlocked},
    {1403, 1403, Signature},
    {1404, 1404, Seal},
    {1410, 1410, InsertObject},
    {1420, 1421, PageObjects},
    {1430, 1430, PageObjects},
    {1440, 1440, PageObjects},
    // Text, format and layout.
    {1501, 1501, NotLocked},
    {1522, 1522, RenameVariableField},
    {1530, 1530, Unlocked},
    {1531, 1531, NotLocked},
    {1541, 1544, Text},
    {1545, 1546, Always},
    {1547, 1548, Text},
    {1550, 1550, Block},
    {1556, 1556, Text},
    {1560, 1561, Dictionary},
    {1571, 1573, NotLocked},
    {1574, 1575, Never},
    {1580, 1580, PreviousPage, kNoHandOverTest},
    {1581, 1581, NextPage, kNoHandOverTest},
    {1582, 1582, GotoPage},
    {1586, 1589, Text},
    {1599, 1599, Text},
    {1601, 1601, Text},
    {1611, 1616, CellOrLineText},
    {1621, 1624, CellText},
    {1631, 1636, Text},
    {1641, 1643, FieldOrCellText},
    {1646, 1648, Text},
    {1651, 1653, FieldOrCellText},
    {1656, 1660, LineText},
    {1662, 1662, Text},
    {1663, 1664, CellText},
    {1665, 1665, FieldOrCellText},
    {1666, 1666, Never},
    {1667, 1667, CellOrLineText},
    {1668, 1668, FieldOrCellText},
    {1669, 1669, LineText},
    {1671, 1674, FieldOrCellText},
    {1680, 1680, TextOutsideBackground},
    {1681, 1681, Text},
    {1682, 1682, CellText},
    // Blocks, search and the clipboard.
    {1701, 1703, Text},
    {1709, 1712, Block},
    {1720, 1720, BlockToDictionary},
    {1730, 1731, Text},
    {1732, 1732, FindAgain},
    {1740, 1740, Cut},
    {1741, 1741, Copy},
    {1742, 1742, Paste},
    {1743, 1743, Never},
    {1744, 1744, OutsidePrintRun},
    // Line and object adjustment, page and region operations.
    {1801, 1802, PageLines},
    {1811, 1814, PageLines},
    {1820, 1820, MoveContent, kNoHandOverTest},
    {1822, 1825, PageContent},
    {1830, 1830, PageLines},
    {1831, 1831, PageContent},
    {1832, 1832, CommendationOrder},
    {1833, 1833, CommendationProposal},
    {1834, 1834, AppointmentOrder},
    {1835, 1835, AppointmentProposal},
    {1841, 1841, PageContent},
    {1843, 1845, PageContent},
    {1851, 1851, PageContent},
    {1853, 1856, PageContent},
    {1860, 1860, PageContent},
    // Undo, repeat, page content.
    {1901, 1901, Undo},
    {1902, 1902, Redo},
    {1903, 1904, PageContent},
    {1910, 1910, PageContent},
    {1912, 1912, PageTables},
    {1914, 1914, PageTables},
    {1916, 1916, PageTables},
    {1920, 1920, ClearAllContent},
    {1921, 1921, PageContent},
    // Settings, dictionaries, footnote conventions, zoom.
    {2004, 2004, NotLocked},
    {2010, 2012, NotLocked},
    {2014, 2014, NotLocked},
    {2015, 2015, Readers},
    {2016, 2016, RecipientGroups},
    {2020, 2020, NotLocked},
    {2021, 2021, Dictionary},
    {2031, 2042, Always},
    {2051, 2059, Always},
    {2081, 2081, NotBackground, kNoHandOverTest},
    {2083, 2086, NotBackground, kNoHandOverTest},
    {2090, 2090, NotBackground, kNoHandOverTest},
    // The tool bar's font boxes.
    {2360, 2362, Text},
};

// The search relies on the order of the rows: a row added out of order or overlapping another can
// make commands unfindable. A number in a gap, such as 1119 between 1118 and 1121, gives null.
const Row* FindRow(int command) { return command_ranges::Find(kRows, command); }

// --- check marks -------------------------------------------------------------------------------

/// A choice item of the range first..: checked when its place in the range is the value.
std::optional<bool> Choice(int command, int first, int value) { return command - first == value; }

/// The layout choices: each item of a range stands for one value of the insertion attribute.
struct ChoiceRange {
  // Both ends are inclusive, and the items must follow the order of the attribute's values from 0,
  // because Choice compares the item's distance from the first with the value.
  int first;
  int last;
  // A pointer to member, so that one loop can read a different attribute for each range.
  int InsertionAttributes::*value;
};
// The first range holding the command answers, so these ranges must not overlap. A new layout
// choice needs only a row here, besides its command numbers.
const ChoiceRange kChoices[] = {
    {cmd::kFirstDirection, cmd::kLastDirection, &InsertionAttributes::frameDirection},
    {cmd::kFirstPlacement, cmd::kLastPlacement, &InsertionAttributes::placement},
    {cmd::kFirstLineAlignment, cmd::kLastLineAlignment, &InsertionAttributes::lineAlignment},
    {cmd::kFirstEnglishBreak, cmd::kLastEnglishBreak, &InsertionAttributes::englishBreak},
    {cmd::kFirstSmallAlignment, cmd::kLastSmallAlignment, &InsertionAttributes::smallAlignment},
    {cmd::kFirstLineOffset, cmd::kLastLineOffset, &InsertionAttributes::lineOffset},
    {cmd::kFirstLineTextRotation, cmd::kLastLineTextRotation, &InsertionAttributes::rotationMode},
};

/// The layout toggles: checked while their flag is set.
struct Toggle {
  int command;
  bool InsertionAttributes::*value;
};
// Reached only for commands outside the choice ranges; a toggle numbered inside one would never be
// looked up.
const Toggle kToggles[] = {
    {cmd::kGradedSizes, &InsertionAttributes::gradualSize},
    {cmd::kTurnVerticalAscii, &InsertionAttributes::turnEnglish},
    {cmd::kShrinkToFit, &InsertionAttributes::shrinkToFit},
    {cmd::kOneLinePerFrame, &InsertionAttributes::oneLine},
    {cmd::kAvoidEdgePunctuation, &InsertionAttributes::avoidEdgePunctuation},
    {cmd::kWidowControl, &InsertionAttributes::avoidWidows},
    {cmd::kTextNotPrinted, &InsertionAttributes::notPrinted},
    {cmd::kAlignDigits, &InsertionAttributes::alignDigits},
    {cmd::kGradedScales, &InsertionAttributes::gradualScale},
};

// Tells three results apart: checked, unchecked, and no value at all for a command that carries no
// check mark.
std::optional<bool> LayoutCheck(int command, const InsertionAttributes& a) {
  for (const ChoiceRange& c : kChoices) {
    // With an attribute value of 2, only the third item of the range is checked. A value outside
    // the range leaves all its items unchecked.
    if (command >= c.first && command <= c.last) return Choice(command, c.first, a.*c.value);
  }
  for (const Toggle& t : kToggles) {
    if (command == t.command) return a.*t.value;
  }
  return std::nullopt;
}

}  // namespace

// Built from the table on the first call and kept for the life of the program, so the returned
// reference stays valid.
const std::vector<int>& Commands() {
  static const std::vector<int> commands = command_ranges::List(kRows);
  return commands;
}

bool HasEnabler(int command) { return FindRow(command) != nullptr; }

// Works from the command number and the snapshot alone, without the rule table, so a disabled
// command still shows its mark.
std::optional<bool> CheckMark(int command, const EnableSnapshot& s) {
  const InsertionAttributes& a = s.insertion;
  // The shift binds tighter than the mask: the slant bits are first moved down, then cut out of
  // the style. Any slant other than zero counts as checked.
  if (command == cmd::kFontSlant)
    return (a.style >> FontAttr::kSlantShift & FontAttr::kSlantMask) != 0;
  // Bold is a bit of the direction attribute, not of the style that holds the slant.
  if (command == cmd::kFontBold) return (a.direction & FontAttr::kBold) != 0;
  if (command == cmd::kToggleDictionaryInput) return s.phrasePickerEnabled;
  // Footnote and display types come from the snapshot itself rather than from the insertion
  // attributes, so they are settled here before the layout tables.
  if (command >= cmd::kFirstFootnote && command <= cmd::kLastFootnote)
    return Choice(command, cmd::kFirstFootnote, s.footnoteType);
  if (command >= cmd::kFirstDisplay && command <= cmd::kLastDisplay)
    return Choice(command, cmd::kFirstDisplay, s.displayType);
  // What is left is either a layout item or a command without a mark, for which this returns no
  // value.
  return LayoutCheck(command, a);
}

Decision Decide(int command, const EnableSnapshot& state) {
  const Row* row = FindRow(command);
  // A command without a row gets the default decision, and its check mark is not worked out.
  if (row == nullptr) return {};
  Decision decision;
  decision.checked = CheckMark(command, state);
  // Hand-over disables a row before its rule runs, unless the row opts out. Command 1820 must opt
  // out: its rule accepts hand-over, which the test would otherwise refuse first.
  decision.enabled = !(row->handOverTest && state.IsHandOver()) && row->rule(state);
  return decision;
}

}  // namespace command_enablers
