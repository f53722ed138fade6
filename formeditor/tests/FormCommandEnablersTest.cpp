// The form view's enablers as truth tables: the view modes, print and its preview, the text
// kinds, the commands that are always or never on, and the check marks.
#include "formeditor/FormCommandEnablers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

/// A form open for editing with a table and a figure, the caret in a named cell, and every
/// fact the rules ask for on.
EnableSnapshot Everything() {
  // The page-content, frame-text and line-text clipboard flags stay at their defaults, so
  // clipboardText alone opens paste. That lets the one-fact test switch 1742 off by clearing a
  // single flag.
  EnableSnapshot s;
  s.caretKind = EnableSnapshot::kCellText;
  s.cellFieldName = true;
  s.block = true;
  s.searchText = true;
  s.pageTables = s.pageFigures = s.pageObjects = s.documentContent = true;
  s.clipboardText = true;
  s.canUndo = s.canRedo = true;
  s.saveNeeded = true;
  s.privateDocument = true;
  s.printerExists = true;
  s.oleReady = true;
  s.signatureText = s.sealImage = true;
  s.dictionaryOpen = true;
  return s;
}

// Looks at the enabled half of the decision only; tests of check marks call Decide themselves.
bool On(int command, const EnableSnapshot& s) { return form_enablers::Decide(command, s).enabled; }

// Tries a sample of commands from different rules in several view modes. Mode 0 must turn on all
// the editing commands, and the other modes must turn off the same ones.
TEST(FormCommandEnablersTest, ViewModesGreyEditingAndKeepWhatTheyAllow) {
  const int editing[] = {1112, 1120, 1201, 1302, 1401, 1501, 1521, 1541, 1545, 1611, 1709,
                         1740, 1742, 1801, 1820, 1901, 1920, 2013, 2015, 2020, 2070, 2360};
  const int alwaysOn[] = {1117, 2004, 2010, 2031, 2059, 2081, 2083, 2086, 2090, 2222};
  struct Case {
    int mode;
    bool preview;
    bool print;
  };
  // Print does not follow the editing rule: mode 2 refuses it until the preview runs, while modes
  // 3, 4 and 6 allow it without one.
  const Case cases[] = {
      {0, false, true}, {2, false, false}, {2, true, true},
      {3, false, true}, {4, false, true},  {6, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + (c.preview ? " preview" : ""));
    EnableSnapshot s = Everything();
    s.openMode = c.mode;
    s.printPreview = c.preview;
    // Comparing with `c.mode == 0` checks both directions, so a command that is wrongly off in
    // mode 0 fails as well.
    for (int command : editing) EXPECT_EQ(On(command, s), c.mode == 0) << command;
    for (int command : alwaysOn) EXPECT_TRUE(On(command, s)) << command;
    EXPECT_EQ(On(1130, s), c.print);
    EXPECT_EQ(On(1131, s), c.print);
  }
}

// Starts each case with the command on, takes away one fact and expects it off. A command with
// several conditions, such as 1112 or 1130, has a case for each of them.
TEST(FormCommandEnablersTest, EachRuleAsksItsOwnFact) {
  struct Case {
    int command;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*take)(EnableSnapshot&);  // turns off the one fact the command needs
  };
  const Case cases[] = {
      {1112, [](EnableSnapshot& s) { s.saveNeeded = false; }},
      {1112, [](EnableSnapshot& s) { s.pageTables = s.pageFigures = s.pageObjects = false; }},
      {1130, [](EnableSnapshot& s) { s.printerExists = false; }},
      {1130, [](EnableSnapshot& s) { s.tracker = true; }},
      {1130, [](EnableSnapshot& s) { s.pageTables = s.pageFigures = s.pageObjects = false; }},
      {1202, [](EnableSnapshot& s) { s.pageTables = false; }},
      {1350, [](EnableSnapshot& s) { s.pageFigures = false; }},
      {1801, [](EnableSnapshot& s) { s.pageFigures = s.pageTables = false; }},
      {1403, [](EnableSnapshot& s) { s.signatureText = false; }},
      {1404, [](EnableSnapshot& s) { s.sealImage = false; }},
      {1410, [](EnableSnapshot& s) { s.oleReady = false; }},
      {1420, [](EnableSnapshot& s) { s.pageObjects = false; }},
      {1521, [](EnableSnapshot& s) { s.cellFieldName = false; }},
      {1521, [](EnableSnapshot& s) { s.caretKind = EnableSnapshot::kLineText; }},
      {1541, [](EnableSnapshot& s) { s.caretKind = EnableSnapshot::kNoText; }},
      {1621, [](EnableSnapshot& s) { s.caretKind = EnableSnapshot::kLineText; }},
      {1656, [](EnableSnapshot& s) { s.caretKind = EnableSnapshot::kCellText; }},
      {1560, [](EnableSnapshot& s) { s.dictionaryOpen = false; }},
      {1720, [](EnableSnapshot& s) { s.block = false; }},
      {1732, [](EnableSnapshot& s) { s.searchText = false; }},
      {1740,
       [](EnableSnapshot& s) {
         // Cut and copy accept either a marked block or page content, so both have to go before
         // 1740 turns off.
         s.block = false;
         s.pageTables = s.pageFigures = s.pageObjects = false;
       }},
      {1742, [](EnableSnapshot& s) { s.clipboardText = false; }},
      {1901, [](EnableSnapshot& s) { s.canUndo = false; }},
      {1902, [](EnableSnapshot& s) { s.canRedo = false; }},
      {2015, [](EnableSnapshot& s) { s.privateDocument = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EnableSnapshot s = Everything();
    // The line-text command cannot be on with the caret in a cell, where Everything puts it, so
    // this case begins in a line text.
    if (c.command == 1656) s.caretKind = EnableSnapshot::kLineText;
    // Without this check a command that is off for some other reason would pass the case.
    EXPECT_TRUE(On(c.command, s));
    c.take(s);
    EXPECT_FALSE(On(c.command, s));
  }
}

// The seal is the user's picture and the signature is drawn from the user's text: a user
// with only one of them can put in that one.
TEST(FormCommandEnablersTest, TheSealNeedsOnlyThePictureAndTheSignatureOnlyTheText) {
  struct Case {
    const char* name;
    bool text, seal;
    int mode;
    bool signatureOn, sealOn;  // 1403, 1404
  };
  // The last row has both facts and still expects both commands off, since mode 3 locks the form.
  const Case cases[] = {
      {"both", true, true, 0, true, true},
      {"a seal without a signature text", false, true, 0, false, true},
      {"a signature text without a seal", true, false, 0, true, false},
      {"neither", false, false, 0, false, false},
      {"both, read-only", true, true, 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnableSnapshot s = Everything();
    s.signatureText = c.text;
    s.sealImage = c.seal;
    s.openMode = c.mode;
    EXPECT_EQ(On(1403, s), c.signatureOn);
    EXPECT_EQ(On(1404, s), c.sealOn);
  }
}

// Covers the three ways into paste: page content, plain text, and the format belonging to the
// caret's kind of text.
TEST(FormCommandEnablersTest, PasteTakesPageContentAnywhereAndTextsInTheirOwnFormat) {
  struct Case {
    int caretKind;
    bool content, text, frameText, lineText;
    int mode;
    bool expected;
  };
  // The first row pastes with no caret text and in mode 3, because page content is accepted before
  // the lock is looked at. The last row has plain text in the same mode and is refused. The rows
  // between swap frame and line text to show that neither kind of caret takes the other's format.
  const Case cases[] = {
      {EnableSnapshot::kNoText, true, false, false, false, 3, true},
      {EnableSnapshot::kNoText, false, true, false, false, 0, false},
      {EnableSnapshot::kCellText, false, true, false, false, 0, true},
      {EnableSnapshot::kCellText, false, false, true, false, 0, true},
      {EnableSnapshot::kCellText, false, false, false, true, 0, false},
      {EnableSnapshot::kLineText, false, false, false, true, 0, true},
      {EnableSnapshot::kLineText, false, false, true, false, 0, false},
      {EnableSnapshot::kCellText, false, true, false, false, 3, false},
  };
  for (const Case& c : cases) {
    // Begins with a default snapshot and not Everything, whose clipboardText would open paste in
    // rows that expect it closed.
    EnableSnapshot s;
    s.caretKind = c.caretKind;
    s.clipboardPageContent = c.content;
    s.clipboardText = c.text;
    s.clipboardFrameText = c.frameText;
    s.clipboardLineText = c.lineText;
    s.openMode = c.mode;
    // The pointer difference is the row's index, printed when a row fails.
    EXPECT_EQ(On(1742, s), c.expected) << &c - cases;
  }
}

// Enabling and check marks are decided apart: 1666 is off under every state, yet its mark follows
// avoidWidows.
TEST(FormCommandEnablersTest, NeverOnCommandsStillShowTheirCheckMarks) {
  EnableSnapshot s = Everything();
  s.insertion.avoidWidows = true;
  for (int command : {1514, 1516, 1574, 1575, 1666, 1743}) EXPECT_FALSE(On(command, s));
  const command_enablers::Decision widows = form_enablers::Decide(1666, s);
  // An empty optional must stop the test here, before the next line dereferences it.
  ASSERT_TRUE(widows.checked.has_value());
  EXPECT_TRUE(*widows.checked);
}

// Each choice group is a run of command ids whose offset from the first id is the stored value,
// and just the matching item may be checked.
TEST(FormCommandEnablersTest, ChoicesCheckTheCurrentValue) {
  EnableSnapshot s = Everything();
  s.openMode = 3;  // the types are chosen in any mode
  // 2031 + 11 = 2042, the last footnote type.
  s.footnoteType = 11;
  // 2051 + 8 = 2059, the last display type.
  s.displayType = 8;
  // 1621 + 2 = 1623, so the checked item lies inside its range and not at an end.
  s.insertion.placement = 2;
  // `checked` is an optional, and an empty one does not equal false. The comparison therefore also
  // proves that the unchecked items carry a mark state.
  for (int command = 2031; command <= 2042; ++command)
    EXPECT_EQ(form_enablers::Decide(command, s).checked, command == 2042) << command;
  for (int command = 2051; command <= 2059; ++command)
    EXPECT_EQ(form_enablers::Decide(command, s).checked, command == 2059) << command;
  for (int command = 1621; command <= 1624; ++command)
    EXPECT_EQ(form_enablers::Decide(command, s).checked, command == 1623) << command;
  // Save is no choice or toggle, so it has no mark at all, which differs from a mark that is off.
  EXPECT_FALSE(form_enablers::Decide(1112, s).checked.has_value());
}

TEST(FormCommandEnablersTest, EveryListedCommandHasARuleAndOthersAreOff) {
  const std::vector<int>& commands = form_enablers::Commands();
  EXPECT_TRUE(std::is_sorted(commands.begin(), commands.end()));
  // In a sorted list equal ids would stand side by side, so finding no equal neighbours rules out
  // duplicates, such as two overlapping rows would give.
  EXPECT_TRUE(std::adjacent_find(commands.begin(), commands.end()) == commands.end());
  const EnableSnapshot s = Everything();
  // These ids fall between or beyond the table's rows. Decide finds no row and returns its default
  // decision, even with every fact on.
  for (int command : {1185, 1580, 2016, 2021, 9999}) EXPECT_FALSE(On(command, s)) << command;
  // The lowest id is 1112, which is on here because the state has page content and needs saving.
  EXPECT_TRUE(On(commands.front(), s));
}

}  // namespace
