// The document view's enabler rules as truth tables over snapshots of the view's state.
#include "editor/CommandEnablers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using command_enablers::Commands;
using command_enablers::Decide;
using command_enablers::HasEnabler;
using State = EnableSnapshot;

/// A view in which every condition holds: editing a field with a block marked, the page
/// full of content, everything on the clipboard, undo and redo possible.
State Rich() {
  State s;
  // Commands that need a cell's or a figure's text stay off even in this state, as the caret can
  // be of one kind only.
  s.caretKind = State::kFieldText;
  s.block = s.searchText = true;
  s.pageTables = s.pageFigures = s.pageObjects = s.documentContent = true;
  // Page 2 allows going back, and a limit of 0 stands for an unknown length, so going forward is
  // not stopped either.
  s.currentPage = 2;
  s.pageLimit = 0;
  s.clipboardPageContent = s.clipboardText = s.clipboardFrameText = s.clipboardLineText = true;
  s.canUndo = s.canRedo = true;
  // The facts that shut commands off when set, such as backgroundEdit, tracker, fromTemplate and
  // outsideCaller, are left at their defaults.
  s.saveNeeded = s.printerExists = s.addressBook = s.electronicExchange = s.oleReady = true;
  s.signatureText = s.sealImage = s.dictionaryOpen = s.privateDocument = true;
  s.documentKind = 1;
  s.commendations = s.appointments = true;
  return s;
}

bool Enabled(int command, const State& s) { return Decide(command, s).enabled; }

// The result keeps the order of Commands(), which the first test proves ascending, so it can be
// compared directly with an ascending list.
std::vector<int> EnabledCommands(const State& s) {
  std::vector<int> out;
  for (int id : Commands())
    if (Enabled(id, s)) out.push_back(id);
  return out;
}

TEST(CommandEnablers, EveryCommandButTheAboutBoxHasOne) {
  // Adding or removing an enabler changes this count, so it has to be updated along with the
  // table. The set below has the same size as the list only when no id occurs twice.
  EXPECT_EQ(Commands().size(), 233u);
  EXPECT_TRUE(std::is_sorted(Commands().begin(), Commands().end()));
  EXPECT_EQ(std::set<int>(Commands().begin(), Commands().end()).size(), Commands().size());
  // Ids without an enabler must come out disabled even in the rich state. Several sit right beside
  // ids that have one, such as 2087 after 2086 and 2363 after 2362, so a range taken one too far
  // would show.
  for (int id : {2221, 1100, 1119, 1500, 1661, 1670, 2082, 2087, 2363}) {
    EXPECT_FALSE(HasEnabler(id)) << id;
    EXPECT_FALSE(Enabled(id, Rich())) << id;
  }
  for (int id : {1112, 1185, 1201, 1404, 1545, 1669, 1743, 1860, 2016, 2059, 2086, 2362})
    EXPECT_TRUE(HasEnabler(id)) << id;
}

TEST(CommandEnablers, AHandOverLeavesOnlyPagingZoomMovingAndTheExchangeAttributes) {
  // It takes both facts to make a hand-over: an outside caller and open mode 8. The second half of
  // the test changes one of them at a time.
  State s = Rich();
  s.outsideCaller = true;
  s.openMode = 8;
  // 1545 and 1546 are enabled in any locked view, but not under a hand-over; 1820 and the
  // exchange attributes (1185) are, with or without content on the page.
  const std::vector<int> expected = {1185, 1580, 1581, 1820, 2081, 2083, 2084, 2085, 2086, 2090};
  EXPECT_EQ(EnabledCommands(s), expected);
  // Outside a hand-over 1820 needs content on the page; here taking all of it away must change
  // nothing.
  s.pageTables = s.pageFigures = s.pageObjects = false;
  EXPECT_EQ(EnabledCommands(s), expected);

  // Mode 9 is no hand-over, only locked; the personnel orders and groups are shut as well.
  s = Rich();
  s.outsideCaller = true;
  s.openMode = 9;
  // The rich state has page content, commendations and appointments, so these are off because of
  // the mode and the caller and not for want of data.
  for (int id : {1832, 1833, 1834, 1835, 2016, 1820}) EXPECT_FALSE(Enabled(id, s)) << id;
  EXPECT_TRUE(Enabled(1545, s));
  // Without the outside caller, mode 8 is only locked: the personnel orders stay usable.
  s.outsideCaller = false;
  s.openMode = 8;
  EXPECT_FALSE(Enabled(1820, s));
  // 1833 rather than 1832, because the rich state leaves the order flag unset.
  EXPECT_TRUE(Enabled(1833, s));
  EXPECT_TRUE(Enabled(1403, s)) << "a signature goes in under open mode 8";
}

TEST(CommandEnablers, ALockedViewStillSwitchesStyleFootnotesAndDisplayAndCopies) {
  State s;  // on page 1 of a document of unknown length, nothing on the page
  s.openMode = 3;
  // 1580 is missing because the view is on page 1, while 1581 and 1582 are there because an
  // unknown length does not rule out further pages.
  std::vector<int> expected = {1185, 1545, 1546, 1581, 1582, 1744};
  // The twelve footnote types and the nine display types are switched by consecutive ids; with the
  // single ones this makes 33 commands.
  for (int id = 2031; id <= 2042; ++id) expected.push_back(id);
  for (int id = 2051; id <= 2059; ++id) expected.push_back(id);
  for (int id : {2081, 2083, 2084, 2085, 2086, 2090}) expected.push_back(id);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(EnabledCommands(s), expected);
  // Copying and the print commands ask no lock; everything else that edits does.
  State full = Rich();
  full.openMode = 3;
  // 1742 is on because the rich clipboard holds page content, which can be pasted into a locked
  // view; plain text alone could not, as the clipboard table below shows.
  for (int id : {1741, 1742, 1130, 1131, 1744}) EXPECT_TRUE(Enabled(id, full)) << id;
  for (int id : {1112, 1501, 1541, 1701, 1740, 1901, 1902, 1820, 2004, 2015})
    EXPECT_FALSE(Enabled(id, full)) << id;
}

// These ids do have enablers, which answer no in every state tried. The states cover an empty
// view, a full one, a locked one and a caret in a figure's text, so neither the lock nor the
// caret's kind can be what holds them back.
TEST(CommandEnablers, SomeCommandsAreNeverEnabled) {
  State locked = Rich();
  locked.openMode = 2;
  State lineCaret = Rich();
  lineCaret.caretKind = State::kLineText;
  for (const State& s : {State{}, Rich(), locked, lineCaret}) {
    for (int id : {1574, 1575, 1666, 1743}) EXPECT_FALSE(Enabled(id, s)) << id;
  }
}

// The attachment manager asks only for an unlocked view; the symbol palette and the
// footnote keypad put text in at the caret, so they ask for a text as well.
TEST(CommandEnablers, AttachmentsSymbolsAndTheFootnoteKeypadFollowTheirRules) {
  struct Case {
    const char* name;
    std::function<void(State&)> change;
    bool attachments, symbols;  // 1145; 1556 and 1588
  };
  // The first four rows vary the caret and the last four the access. Only the row without a text
  // separates the two columns: 1145 stays on there, while 1556 and 1588 go off.
  const Case cases[] = {
      {"editing a field", [](State&) {}, true, true},
      {"editing a cell", [](State& s) { s.caretKind = State::kCellText; }, true, true},
      {"editing a figure's text", [](State& s) { s.caretKind = State::kLineText; }, true, true},
      {"no text", [](State& s) { s.caretKind = State::kNoText; }, true, false},
      {"read-only", [](State& s) { s.openMode = 3; }, false, false},
      {"a print run", [](State& s) { s.openMode = 2; }, false, false},
      {"handed over",
       [](State& s) {
         s.outsideCaller = true;
         s.openMode = 8;
       },
       false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row changes its own fresh copy, so no row depends on the one before.
    State s = Rich();
    c.change(s);
    EXPECT_EQ(Enabled(1145, s), c.attachments);
    EXPECT_EQ(Enabled(1556, s), c.symbols);
    EXPECT_EQ(Enabled(1588, s), c.symbols);
  }
}

TEST(CommandEnablers, TheCaretKindDecidesTheLayoutCommands) {
  // Columns: no text, field, cell, line.
  struct Case {
    int command;
    bool none, field, cell, line;
  };
  // Read a row as the caret kinds that allow the command: 1611 works in a cell or a figure's text,
  // 1621 only in a cell, 1656 only in a figure's text. 1545 is on even without a text, whereas
  // 2362 takes any kind but needs one.
  const Case cases[] = {
      {1541, false, true, true, true},   {1601, false, true, true, true},
      {1611, false, false, true, true},  {1621, false, false, true, false},
      {1631, false, true, true, true},   {1641, false, true, true, false},
      {1651, false, true, true, false},  {1656, false, false, false, true},
      {1660, false, false, false, true}, {1669, false, false, false, true},
      {1662, false, true, true, true},   {1663, false, false, true, false},
      {1664, false, false, true, false}, {1665, false, true, true, false},
      {1667, false, false, true, true},  {1668, false, true, true, false},
      {1671, false, true, true, false},  {1674, false, true, true, false},
      {1682, false, false, true, false}, {1522, false, true, false, false},
      {1545, true, true, true, true},    {2362, false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Starting from the rich state leaves the caret's kind as the only thing that can turn a
    // command off.
    State s = Rich();
    // 1522 also goes off for a document made from a template, which would spoil its row.
    s.fromTemplate = false;
    const int kinds[] = {State::kNoText, State::kFieldText, State::kCellText, State::kLineText};
    // Runs parallel to `kinds`; both must keep the column order of the table.
    const bool expected[] = {c.none, c.field, c.cell, c.line};
    for (int i = 0; i < 4; ++i) {
      s.caretKind = kinds[i];
      EXPECT_EQ(Enabled(c.command, s), expected[i]) << "caret kind " << kinds[i];
    }
  }
}

TEST(CommandEnablers, EachConditionTurnsItsCommandsOff) {
  // Each row takes one fact away from the rich state; the commands listed go off with it,
  // and the command kept stays on (the fact is that row's alone).
  struct Case {
    const char* name;
    std::function<void(State&)> change;
    std::vector<int> off;
    int kept;
  };
  // Where either of two facts is enough, a row has to take both away: 1801 survives the loss of
  // the tables alone and goes off only when the figures are gone too. The page rows build on the
  // rich state's page 2, so a limit of 2 makes it the last page and turns off 1581 but not 1580.
  const Case cases[] = {
      {"background edit",
       [](State& s) { s.backgroundEdit = true; },
       {1112, 1113, 1126, 1127, 1130, 1201, 1302, 1401, 1530, 1680, 1744, 1901, 1902, 1920, 2081,
        2086, 2090},
       1681},
      {"no block", [](State& s) { s.block = false; }, {1550, 1709, 1712, 1720}, 1701},
      {"no page tables",
       [](State& s) { s.pageTables = false; },
       {1202, 1225, 1240, 1912, 1916},
       1801},
      {"no page figures or tables",
       [](State& s) { s.pageFigures = s.pageTables = false; },
       {1350, 1371, 1801, 1802, 1811, 1830},
       1820},
      {"no page content",
       [](State& s) { s.pageTables = s.pageFigures = s.pageObjects = false; },
       {1420, 1440, 1820, 1822, 1841, 1860, 1903, 1921},
       1920},
      {"no content in the document", [](State& s) { s.documentContent = false; }, {1920}, 1921},
      {"not modified", [](State& s) { s.saveNeeded = false; }, {1112}, 1113},
      {"from a template", [](State& s) { s.fromTemplate = true; }, {1127, 1522}, 1128},
      {"no printer", [](State& s) { s.printerExists = false; }, {1130, 1131}, 1744},
      {"a tracker", [](State& s) { s.tracker = true; }, {1130, 1131, 1744}, 1740},
      {"a print run", [](State& s) { s.openMode = 2; }, {1130, 1744}, 1741},
      {"no OLE", [](State& s) { s.oleReady = false; }, {1410}, 1401},
      {"no signature", [](State& s) { s.signatureText = false; }, {1403, 1404}, 1401},
      {"no seal", [](State& s) { s.sealImage = false; }, {1404}, 1403},
      {"an ordinary document", [](State& s) { s.documentKind = 0; }, {1146}, 2014},
      {"no dictionary", [](State& s) { s.dictionaryOpen = false; }, {1720}, 2020},
      {"no search text", [](State& s) { s.searchText = false; }, {1732}, 1731},
      {"nothing to undo", [](State& s) { s.canUndo = false; }, {1901}, 1902},
      {"nothing to redo", [](State& s) { s.canRedo = false; }, {1902}, 1901},
      {"a public document", [](State& s) { s.privateDocument = false; }, {2015}, 2014},
      {"on page 1", [](State& s) { s.currentPage = 1; }, {1580}, 1581},
      {"on the last page", [](State& s) { s.pageLimit = 2; }, {1581}, 1580},
      {"one page", [](State& s) { s.currentPage = s.pageLimit = 1; }, {1580, 1581, 1582}, 2090},
      {"no commendations", [](State& s) { s.commendations = false; }, {1833}, 1835},
      {"no appointments", [](State& s) { s.appointments = false; }, {1835}, 1833},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State s = Rich();
    // Checked before the change as well, since a command that was off all along would otherwise
    // pass without proving anything.
    for (int id : c.off) EXPECT_TRUE(Enabled(id, s)) << id << " before";
    c.change(s);
    for (int id : c.off) EXPECT_FALSE(Enabled(id, s)) << id;
    // Guards against a change that simply shuts everything off.
    EXPECT_TRUE(Enabled(c.kept, s)) << c.kept;
  }
}

TEST(CommandEnablers, TheOrderFlagPicksOrderOrProposal) {
  State s = Rich();
  // The flag chooses one of a pair, so exactly one of 1832 and 1833 is on while there are
  // commendations; appointmentOrder does the same for 1834 and 1835.
  s.commendationOrder = true;
  EXPECT_TRUE(Enabled(1832, s));
  EXPECT_FALSE(Enabled(1833, s));
  s.commendationOrder = false;
  EXPECT_FALSE(Enabled(1832, s));
  EXPECT_TRUE(Enabled(1833, s));
  s.appointmentOrder = true;
  EXPECT_TRUE(Enabled(1834, s));
  EXPECT_FALSE(Enabled(1835, s));
  // The flag still points to 1833, but without commendations neither of the pair may be on.
  s.commendations = false;
  EXPECT_FALSE(Enabled(1832, s) || Enabled(1833, s));
}

TEST(CommandEnablers, ClipboardFormatsFollowTheCaretsKind) {
  struct Case {
    const char* name;
    bool page, text, frame, line;
    int caretKind;
    bool locked;
    bool paste;
  };
  // Page content needs neither a caret nor an unlocked view, while plain text needs both. Frame
  // text goes into a cell but not along a figure, and line text goes along a figure but not into a
  // field.
  const Case cases[] = {
      {"page content, no caret, locked", true, false, false, false, State::kNoText, true, true},
      {"plain text in a field", false, true, false, false, State::kFieldText, false, true},
      {"plain text, no caret", false, true, false, false, State::kNoText, false, false},
      {"plain text, locked", false, true, false, false, State::kFieldText, true, false},
      {"frame text in a cell", false, false, true, false, State::kCellText, false, true},
      {"frame text along a figure", false, false, true, false, State::kLineText, false, false},
      {"line text along a figure", false, false, false, true, State::kLineText, false, true},
      {"line text in a field", false, false, false, true, State::kFieldText, false, false},
      {"nothing", false, false, false, false, State::kFieldText, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the empty state and not from the rich one, whose clipboard holds all four
    // formats and would hide which of them allowed the paste.
    State s;
    s.clipboardPageContent = c.page;
    s.clipboardText = c.text;
    s.clipboardFrameText = c.frame;
    s.clipboardLineText = c.line;
    s.caretKind = c.caretKind;
    s.openMode = c.locked ? 3 : 0;
    EXPECT_EQ(Enabled(1742, s), c.paste);
  }
}

TEST(CommandEnablers, CheckMarksShowTheCurrentValueWhetherOrNotEnabled) {
  State s;  // no text: the layout items are disabled, their marks still shown
  // A value marks the item at that distance from the first id of its group: direction 2 marks 1611
  // + 2 = 1613, placement 3 marks 1621 + 3 = 1624, and small alignment 0 marks 1646 itself.
  s.insertion.frameDirection = 2;
  s.insertion.placement = 3;
  s.insertion.lineAlignment = 5;
  s.insertion.englishBreak = 1;
  s.insertion.smallAlignment = 0;
  s.insertion.lineOffset = 2;
  s.insertion.rotationMode = 3;
  s.insertion.avoidWidows = true;
  s.insertion.oneLine = true;
  s.insertion.style = 15 << 8;
  // The same counting holds for the view's own types: 2031 + 11 = 2042 and 2051 + 4 = 2055.
  s.footnoteType = 11;
  s.displayType = 4;
  s.phrasePickerEnabled = true;
  const std::set<int> checked = {1613, 1624, 1636, 1642, 1646, 1653, 1659,
                                 1664, 1666, 1545, 2042, 2055, 2020};
  // The commands that carry a mark at all, checked or not; the ranges include both ends. A new
  // item with a mark must be added here, or the loop below fails on it.
  const std::set<int> withMarks = [] {
    std::set<int> ids = {1545, 1546, 2020, 1660, 1662, 1663, 1664, 1665, 1666, 1667, 1668, 1669};
    for (auto [first, last] : {std::pair{1611, 1616},
                               {1621, 1624},
                               {1631, 1636},
                               {1641, 1643},
                               {1646, 1648},
                               {1651, 1653},
                               {1656, 1659},
                               {2031, 2042},
                               {2051, 2059}})
      for (int id = first; id <= last; ++id) ids.insert(id);
    return ids;
  }();
  for (int id : Commands()) {
    const auto decision = Decide(id, s);
    if (!withMarks.count(id)) {
      // A command without a mark must give no value at all, which is not the same as giving false.
      EXPECT_FALSE(decision.checked.has_value()) << id;
      continue;
    }
    // Stops the test here when the value is missing, because the next line dereferences it.
    ASSERT_TRUE(decision.checked.has_value()) << id;
    EXPECT_EQ(*decision.checked, checked.count(id) == 1) << id;
    // The clearest case of the rule: its mark is set although the command is never enabled.
    if (id == 1666) {
      EXPECT_FALSE(decision.enabled);
    }
  }
  s.insertion.direction = 0x0800;  // bold
  s.insertion.style = 0;
  // An empty optional equals neither true nor false, so these two lines also prove that a mark is
  // given.
  EXPECT_EQ(Decide(1546, s).checked, true);
  EXPECT_EQ(Decide(1545, s).checked, false);
}

}  // namespace
