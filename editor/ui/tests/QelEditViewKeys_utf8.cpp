// Keys and typing in the document view, sent as the desktop sends them: the key table in a
// field, a cell and a figure's text, typing replayed against a plain model, overwrite on line
// ends, punctuation keys, the exchange question, outline numbers kept in order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/RefusedCodes.h"
#include "content/DocData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/BakDateData.h"
#include "docfile/BakDateList.h"
#include "docfile/BakFramedata.h"
#include "docfile/BakWord.h"
#include "docfile/LinkTextStream.h"
#include "docfile/ui/BakDataWindow.h"
#include "editor/PunctuationKeys.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/render/FontTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace editor_test {
namespace {

namespace key = platform::test::key;

// Tests built on this class send keys to the view and read the result back from the stream as a
// vector of codes. Comparing codes checks which characters are there and in what order, while
// their size, spacing and other attributes stay out of the comparison.
class QelEditViewKeysTest : public EditViewTest {
 protected:
  /// The sample letter with the caret at the start of field `utf8Name`, emptied.
  LinkTextStream* EditEmptyField(const char* utf8Name, int openMode = 0) {
    EditViewRequest request = SampleLetterRequest();
    request.openMode = openMode;
    OpenView(request);
    LinkTextStream* field = view->GetDocument().FindField(B5(utf8Name).c_str());
    // A gtest ASSERT can only be used in a function returning void, so the failure is recorded
    // here and null is returned. Callers therefore assert on the pointer before they use it.
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    // The range includes both ends, so the last index is the count less one. The deletion goes
    // straight to the stream and not through the view, which lets it work in a view opened for
    // viewing only.
    field->DeleteRange(0, field->GetCount() - 1);
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->SetCaretIndex(0);
    view->StartTextEditing();
    return field;
  }

  // The key code and the text it delivers are given separately, because the view receives both.
  // Arrows and Delete bring no text, while Ctrl with a letter may bring a control byte that must
  // not end up in the document.
  void Key(int key, unsigned modifiers = platform::test::kNoModifier, const char* text = "") {
    platform::test::PressKey(*view, key, modifiers, text);
  }
  /// Text committed by an input method (UTF-8).
  void Commit(const char* utf8) { platform::test::CommitText(*view, utf8); }

  // A double-byte character is one word in the stream, so an index in this vector is also a caret
  // index.
  static std::vector<int> Codes(BaseTextStream& stream) {
    std::vector<int> codes;
    for (std::int32_t i = 0; i < stream.GetCount(); ++i)
      codes.push_back(stream.GetWord(i)->GetCode());
    return codes;
  }
  /// The codes of a Big5 text, a double-byte character as one code.
  static std::vector<int> CodesOf(const std::string& big5) {
    std::vector<int> codes;
    for (std::size_t i = 0; i < big5.size(); ++i) {
      const int byte = static_cast<unsigned char>(big5[i]);
      // A byte from 0x81 up starts a Big5 pair: A4 followed by A4 becomes the single code 0xA4A4,
      // and the loop skips the second byte. A lead byte with nothing after it is kept as a code by
      // itself. The casts to unsigned char matter where char is signed, since 0xA4 would otherwise
      // be negative and fail the test.
      if (byte >= 0x81 && i + 1 < big5.size())
        codes.push_back(byte * 256 + static_cast<unsigned char>(big5[++i]));
      else
        codes.push_back(byte);
    }
    return codes;
  }
};

// --- typing against a plain model
// ------------------------------------------------------------------

/// The editing rules without layout: a vector of codes and a caret.
struct PlainText {
  std::vector<int> codes;
  // Stays between 0 and codes.size(); it names the place before codes[caret], and at codes.size()
  // it stands after the last one.
  std::size_t caret = 0;
  bool insert = true;

  void Type(int code) {
    // Overwriting must not join two lines, so codes 13 and 2 are pushed along instead of replaced.
    // With {a, 13} and the caret at 1, typing b in overwrite mode gives {a, b, 13} and caret 2.
    // Enter and typing at the end of the text also insert in either mode.
    const bool onBreak = caret < codes.size() && (codes[caret] == 13 || codes[caret] == 2);
    if (insert || code == 13 || caret >= codes.size() || onBreak)
      codes.insert(codes.begin() + static_cast<std::ptrdiff_t>(caret), code);
    else
      codes[caret] = code;
    ++caret;
  }
  void Backspace() {
    if (caret == 0) return;
    // Stepping back first turns the deletion before the caret into one at the caret. At 0 the
    // method has already returned, so the unsigned caret cannot wrap round.
    --caret;
    Delete();
  }
  void Delete() {
    if (caret < codes.size()) codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(caret));
  }
};

TEST_F(QelEditViewKeysTest, TypingMatchesAPlainModelInInsertAndOverwriteMode) {
  // The model knows nothing of automatic numbering or bracket adjustment. Both are switched off so
  // that each key changes the field only in ways the model can follow.
  Set("ZVQEL", "AutoFootnote", "0");
  Set("ZVQEL", "AutoAdjustBracket", "0");
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  struct Typed {
    const char* utf8;
    int code;
  };
  const Typed characters[] = {{"a", 'a'}, {"b", 'b'}, {"7", '7'}, {"中", 0xA4A4}, {"文", 0xA4E5}};
  PlainText model;
  // The seed is fixed and the standard defines the sequence of mt19937, so a failure reported at
  // some step comes back at the same step on the next run.
  std::mt19937 random(20261215);
  for (int step = 0; step < 400; ++step) {
    // Of the twenty values, nine type a character, two press Enter, two Backspace, two Delete, one
    // toggles insert mode, two go left and two go right. Eleven in twenty add or overwrite against
    // four that delete, so the text tends to grow and the caret meets line ends in both modes.
    const unsigned pick = random() % 20;
    if (pick < 9) {
      const Typed& c = characters[random() % std::size(characters)];
      // Codes above 0xFF are double-byte characters; they arrive as text committed by an input
      // method, the others as key presses.
      if (c.code > 0xFF)
        Commit(c.utf8);
      else
        Key('A' + (c.code - 'a'), platform::test::kNoModifier, c.utf8);
      model.Type(c.code);
    } else if (pick < 11) {
      Key(key::kReturn, platform::test::kNoModifier, "\r");
      model.Type(13);
    } else if (pick < 13) {
      Key(key::kBackspace, platform::test::kNoModifier, "\b");
      model.Backspace();
    } else if (pick < 15) {
      Key(key::kDelete);
      model.Delete();
    } else if (pick < 16) {
      Key(key::kInsert);
      model.insert = !model.insert;
    } else if (pick < 18) {
      Key(key::kLeft);
      if (model.caret > 0) --model.caret;
    } else {
      Key(key::kRight);
      if (model.caret < model.codes.size()) ++model.caret;
    }
    // Text, caret and mode are compared after every step, and the first difference ends the test,
    // since all later steps would only repeat it.
    ASSERT_EQ(Codes(*field), model.codes) << "after step " << step;
    ASSERT_EQ(view->GetCaretIndex(), static_cast<std::int32_t>(model.caret)) << "step " << step;
    ASSERT_EQ(view->IsInsertMode(), model.insert);
  }
  EXPECT_TRUE(view->IsModified());
}

// --- the key table
// ----------------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  int key;
  unsigned modifiers;
  const char* text;
  std::int32_t caretBefore;
  std::vector<int> expected;  ///< the codes after the key, starting from "ab"
  std::int32_t caretAfter;
  // A caret index is never negative, so -1 can mark the rows where a cell behaves like the other
  // streams. Rows that leave the field out get this value.
  std::int32_t cellCaretAfter = -1;  ///< where a cell differs: the caret on its last fit
};

const unsigned kNone = platform::test::kNoModifier;
const unsigned kCtrl = platform::test::kCtrl;
const unsigned kAlt = platform::test::kAlt;

// Keys every caret kind treats alike.
const KeyCase kCommonKeys[] = {
    {"letter", 'X', kNone, "x", 1, {'a', 'x', 'b'}, 2},
    {"backspace", key::kBackspace, kNone, "\b", 1, {'b'}, 0},
    {"backspace at the start", key::kBackspace, kNone, "\b", 0, {'a', 'b'}, 0},
    {"delete", key::kDelete, kNone, "", 1, {'a'}, 1},
    {"delete at the end", key::kDelete, kNone, "", 2, {'a', 'b'}, 2},
    {"ctrl enter breaks the frame", key::kReturn, kCtrl, "", 1, {'a', 3, 'b'}, 2, 1},
    {"alt enter breaks the page once", key::kReturn, kAlt, "\r", 1, {'a', 4, 'b'}, 2, 1},
    {"ctrl tab types a tab", key::kTab, kCtrl, "\t", 1, {'a', 9, 'b'}, 2},
    {"left", key::kLeft, kNone, "", 1, {'a', 'b'}, 0},
    {"right", key::kRight, kNone, "", 1, {'a', 'b'}, 2},
    {"ctrl home", key::kHome, kCtrl, "", 2, {'a', 'b'}, 0},
    {"ctrl end", key::kEnd, kCtrl, "", 0, {'a', 'b'}, 2},
    {"home", key::kHome, kNone, "", 1, {'a', 'b'}, 0},
    {"end of the last line: after its last word", key::kEnd, kNone, "", 0, {'a', 'b'}, 2},
    {"escape-free control bytes", 'B', kCtrl, "\x02", 1, {'a', 'b'}, 1},
};

class KeyTableTest : public QelEditViewKeysTest {
 protected:
  /// `layOut` lays the text out after the case's text was put in place.
  void RunCases(BaseTextStream& text, int kind, const std::function<void()>& layOut) {
    for (const KeyCase& c : kCommonKeys) {
      SCOPED_TRACE(c.name);
      // Each case starts again from "ab", whatever the one before it left behind, so rows can be
      // added or reordered freely.
      text.DeleteRange(0, text.GetCount() - 1);
      ASSERT_TRUE(text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
      // The layout has to follow the new text and precede the key, because a cell places its caret
      // by the words that fitted. The other streams pass an empty function.
      layOut();
      view->SetCaretIndex(c.caretBefore);
      Key(c.key, c.modifiers, c.text);
      EXPECT_EQ(Codes(text), c.expected);
      // A frame or page break in a cell is such a case: the code goes in at index 1 and a field's
      // caret moves on to 2, but the cell's caret stays at 1.
      const bool cell = kind == QelEditView::kCellStream && c.cellCaretAfter >= 0;
      EXPECT_EQ(view->GetCaretIndex(), cell ? c.cellCaretAfter : c.caretAfter);
      // The key must leave the caret in the same stream; a Tab or an arrow that jumped to another
      // field could otherwise pass on its index alone.
      EXPECT_EQ(view->GetCaretStream(), &text);
      EXPECT_EQ(view->GetCaretKind(), kind);
    }
  }
};

TEST_F(KeyTableTest, FieldText) {
  Set("ZVQEL", "AutoAdjustBracket", "0");
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  RunCases(*field, QelEditView::kFieldStream, [] {});
  // Tab at the paragraph's first line indents its first line.
  field->DeleteRange(0, field->GetCount() - 1);
  ASSERT_TRUE(field->InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  view->SetCaretIndex(1);
  // The indent is read from the attributes at the caret and not from the codes, since Tab here
  // changes the paragraph and types nothing.
  const int before = view->GetInsertionAttributes().firstIndent;
  Key(key::kTab, kNone, "\t");
  EXPECT_EQ(view->GetInsertionAttributes().firstIndent, before + 1);
  // Starting from 0, Tab makes the indent 1, the first Shift+Tab takes it back to 0 and the second
  // finds nothing left to take.
  Key(key::kBacktab, platform::test::kShift, "");
  Key(key::kBacktab, platform::test::kShift, "");
  EXPECT_EQ(view->GetInsertionAttributes().firstIndent, 0) << "never below 0";
  // End stops before a line's own end; Home goes to the start of the caret's line.
  field->DeleteRange(0, field->GetCount() - 1);
  // The break is at index 2 and "cd" at 3 and 4. End from 0 therefore stops at 2, in front of the
  // break, and Home from 4 stops at 3, just behind it.
  ASSERT_TRUE(field->InsertText("ab\rcd", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  view->SetCaretIndex(0);
  Key(key::kEnd);
  EXPECT_EQ(view->GetCaretIndex(), 2);
  view->SetCaretIndex(4);
  Key(key::kHome);
  EXPECT_EQ(view->GetCaretIndex(), 3);
}

TEST_F(KeyTableTest, CellText) {
  Set("ZVQEL", "AutoAdjustBracket", "0");
  OpenView(SampleLetterRequest());
  // This table is owned by the test and never joins the document, so the cell's text lives only as
  // long as this function.
  std::unique_ptr<Table> table(Table::Create(300, 300, 900, 600, 0, Table::kSingle, 0));
  ASSERT_NE(table, nullptr);
  TableFrame* cell = AddBorderCell(*table);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(view->StartCellText(cell, true));
  ASSERT_NE(cell->GetText(), nullptr);
  RunCases(*cell->GetText(), QelEditView::kCellStream,
           [&] { cell->Layout(view->GetDocument().GetFontData(), false); });
  // The view outlives the table, so the caret must leave the cell's text before the table is
  // destroyed; otherwise the view would keep a pointer to freed text.
  view->SetCaretStream(nullptr, 0);
}

TEST_F(KeyTableTest, FigureText) {
  Set("ZVQEL", "AutoAdjustBracket", "0");
  OpenView(SampleLetterRequest());
  GroupGraph figure;
  ASSERT_TRUE(view->StartLineText(&figure));
  LineText* text = figure.GetLineText();
  ASSERT_NE(text, nullptr);
  RunCases(*text, QelEditView::kLineStream, [] {});
  // Tab in a figure's text adds to the leading gap, where a field changes its first indent. The
  // gap is compared with its value before the key because the cases above may have left one.
  const int lead = text->GetLeadCount();
  Key(key::kTab, kNone, "\t");
  EXPECT_EQ(text->GetLeadCount(), lead + 1) << "tab widens the leading gap";
  // The figure is a local object, so the view has to let go of its text before the function
  // returns.
  view->SetCaretStream(nullptr, 0);
}

TEST_F(QelEditViewKeysTest, ShiftArrowsGoToTheFieldFramedNextInTheirDirection) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  view->SetCaretStream(document.FindField(B5("主旨").c_str()), QelEditView::kFieldStream);
  view->SetCaretIndex(0);
  view->StartTextEditing();
  Key(key::kDown, platform::test::kShift);
  EXPECT_EQ(view->GetCaretFieldName(), B5("說明"));
  Key(key::kUp, platform::test::kShift);
  EXPECT_EQ(view->GetCaretFieldName(), B5("主旨"));
}

TEST_F(QelEditViewKeysTest, ShiftArrowsGoToTheNeighbouringCell) {
  OpenView(SampleLetterRequest());
  // The frame runs from x 1500 to 2100 and is split into two cells side by side. The point 1600,
  // 1600 used below lies left of the middle, so it finds the left cell.
  Table* table = Table::Create(1500, 1400, 2100, 1800, 0, Table::kSingle, 0);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(view->GetDocument().GetOrAddPageGraphics(1)->GetTables().Append(table));
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  ASSERT_TRUE(table->SplitRect(left, top, right, bottom, 1, 2, 0, Table::kSingle, 0,
                               view->GetDocument().GetFontData()));
  ASSERT_TRUE(table->RebuildCells());
  TableFrame* first = nullptr;
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  int size = 0;
  ASSERT_TRUE(table->FindCellAt(1600, 1600, first, l, t, r, b, size));
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(view->StartCellText(first, true));
  // One typed character makes the end of this cell's text, index 1, differ from its start. The
  // last check needs that to tell where the caret lands on the way back.
  Key('A', kNone, "a");
  auto leftOfCaretText = [this] {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The cast holds only while the caret is in a cell, whose text is a FrameText; the caret kind
    // is checked after the first move for that reason.
    static_cast<FrameText*>(view->GetCaretStream())->GetRect(x1, y1, x2, y2);
    return x1;
  };
  const int firstX = leftOfCaretText();
  Key(key::kRight, platform::test::kShift);
  EXPECT_EQ(view->GetCaretKind(), QelEditView::kCellStream);
  EXPECT_GT(leftOfCaretText(), firstX) << "the caret went into the cell on the right";
  Key(key::kRight, platform::test::kShift);  // nothing further right
  EXPECT_GT(leftOfCaretText(), firstX);
  Key(key::kLeft, platform::test::kShift);
  EXPECT_EQ(view->GetCaretStream(), first->GetText());
  EXPECT_EQ(view->GetCaretIndex(), 1) << "at the end of the cell's text";
  view->EndTextEditing();
}

TEST_F(QelEditViewKeysTest, LockedViewMovesTheCaretButChangesNothing) {
  LinkTextStream* field = EditEmptyField("主旨", QelEditView::kModeViewOnly);
  ASSERT_NE(field, nullptr);
  // Text is put in through the stream itself, because the locked view would refuse it.
  ASSERT_TRUE(field->InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  ASSERT_TRUE(view->IsLocked());
  view->SetCaretIndex(1);
  // The list needs a single element type, so the character is written as an int beside the key
  // codes.
  for (int pressed : {int{'X'}, key::kBackspace, key::kDelete})
    Key(pressed, kNone, pressed == 'X' ? "x" : pressed == key::kBackspace ? "\b" : "");
  EXPECT_EQ(Codes(*field), (std::vector<int>{'a', 'b'}));
  Key(key::kRight);
  EXPECT_EQ(view->GetCaretIndex(), 2);
}

TEST_F(QelEditViewKeysTest, OverwriteReplacesCharactersButNotLineEnds) {
  Set("ZVQEL", "AutoFootnote", "0");
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->InsertText("ab\rc", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  Key(key::kInsert);
  ASSERT_FALSE(view->IsInsertMode());
  // The insertion above did not move the caret, which is still at 0, so x replaces a.
  Key('X', kNone, "x");
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'b', 13, 'c'}));
  Key('Y', kNone, "y");
  Key('Z', kNone, "z");  // on the line end: goes in before it
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'y', 'z', 13, 'c'}));
  Key(key::kReturn, kNone, "\r");  // Enter always goes in
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'y', 'z', 13, 13, 'c'}));
  // After Enter the caret is at 4, on the second break. Right takes it to 5, on c, so that of the
  // text "12" the 1 replaces c and the 2, now at the end, is added. That leaves seven codes and
  // the caret at 7.
  Key(key::kRight);
  view->InsertTextAtCaret("12");  // a text in overwrite mode, character by character
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'y', 'z', 13, 13, '1', '2'}));
  EXPECT_EQ(view->GetCaretIndex(), 7);
}

// --- punctuation keys and typed texts
// -------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, PunctuationKeysTypeTheirTexts) {
  Set("ZVQEL", "AutoAdjustBracket", "0");
  char name[32];
  // The setting's name is built from the key by the same function the program offers for it, so
  // the test does not spell the name out.
  PunctuationKeyName(static_cast<KeyCode>(kAltKey | '='), name, sizeof name);
  Set("INPUT", name, "==");
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  Key('[', kCtrl, "\x1b");
  Key('=', kAlt, "=");
  Key('0', kCtrl, "");
  // Ctrl+[ also delivers the control byte 1B, which must not be typed. The three keys give one
  // code, two codes and one code, hence the caret at 4.
  EXPECT_EQ(Codes(*field), CodesOf(B5("「") + "==" + "\xA2\xDD"));
  EXPECT_EQ(view->GetCaretIndex(), 4);
}

TEST_F(QelEditViewKeysTest, ToolWindowTextsGoInAtTheCaret) {
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  view->Notify(QelEditView::kNotifyPhrase, B5("公文").c_str());
  // Carriage return and line feed together make one line break: the line feed is dropped, so the
  // two phrase characters, the break and # come to four codes.
  view->Notify(QelEditView::kNotifySymbol, "\r\n#");
  EXPECT_EQ(Codes(*field), CodesOf(B5("公文") + "\r#"));
  EXPECT_EQ(view->GetCaretIndex(), 4);
  view->Notify(QelEditView::kNotifyPhrase, nullptr);  // nothing
  EXPECT_EQ(field->GetCount(), 4);
}

// --- the exchange question
// ---------------------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, RefusedCharactersAreAskedAboutUntilTheAnswerIsYes) {
  // "~" and 中 refused by the exchange.
  const std::string directory = temp / "codes";
  ASSERT_TRUE(MakeDirectory(directory.c_str()));
  // The length is passed because the first byte is zero and a plain C string would end there. Each
  // code takes two bytes, high byte first, with a zero before a single-byte character.
  ASSERT_TRUE(WriteWholeFile(directory + "/INVALID.DAT", std::string("\x00\x7E\xA4\xA4", 4)));
  LoadInvalidCodes(directory.c_str());
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  QELFileData::ExchangeSettings exchange = view->GetDocument().GetExchangeSettings();
  exchange.category = 3;
  view->GetDocument().SetExchangeSettings(exchange);
  // The category was changed on the document directly, so the view is told to look at it again
  // before the test relies on its asking.
  view->RecheckExchangeAsk();
  ASSERT_TRUE(view->IsExchangeAsked());

  // The expected box is set up before the key that raises it. No and Cancel both drop the
  // character and leave the category at 3, so the next refused character asks again.
  ExpectMessageBox("[~]" + B5("無法電子交換"), platform::IDNO);  // the one byte shows
  Key('~', platform::test::kShift, "~");
  ExpectMessageBox("[" + B5("中") + "]", platform::IDCANCEL);
  Commit("中");
  EXPECT_EQ(field->GetCount(), 0);
  EXPECT_EQ(view->GetDocument().GetExchangeSettings().category, 3);

  // Yes lets the character in and changes the category to 1. The ~ typed next is still on the
  // refused list, yet it goes in without a question.
  ExpectMessageBox("[" + B5("中") + "]", platform::IDYES);
  Commit("中");
  Key('~', platform::test::kShift, "~");  // no more questions
  EXPECT_EQ(Codes(*field), (std::vector<int>{0xA4A4, '~'}));
  EXPECT_EQ(view->GetDocument().GetExchangeSettings().category, 1);
  EXPECT_FALSE(view->IsExchangeAsked());
  // The refused codes are loaded apart from any view, so the test loads again from a directory it
  // never made, to keep its two codes from later tests.
  LoadInvalidCodes((temp / "none").c_str());
}

// --- outline numbers
// -----------------------------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, OutlineNumbersFollowEnterAndDeletions) {
  Set("ZVQEL", "AutoFootnote", "1");
  LinkTextStream* field = EditEmptyField("說明");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->InsertText(B5("一、甲").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // Inserting through the stream leaves the caret at 0, so it is moved behind the item before
  // Enter.
  view->SetCaretIndex(field->GetCount());
  Key(key::kReturn, kNone, "\r");
  Commit("乙");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r二、乙")));
  Key(key::kReturn, kNone, "\r");
  Commit("丙");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r二、乙\r三、丙")));
  // The second item's line goes: the third becomes the second.
  view->SetCaretIndex(5);
  // Index 5 lies inside the second item, which covers 4 to 6 with its break at 7. Ctrl+Backspace
  // removes those four codes whatever the caret's place in the line, leaving seven of eleven, and
  // the last item's number is rewritten.
  Key(key::kBackspace, kCtrl, "\x7f");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r二、丙")));
}

TEST_F(QelEditViewKeysTest, NoNumbersOutsideOutlineFields) {
  Set("ZVQEL", "AutoFootnote", "1");
  LinkTextStream* field = EditEmptyField("受文者");
  ASSERT_NE(field, nullptr);
  // The same text and key as in the numbered field, with the setting on as well, so only the
  // choice of field can explain the bare line break.
  ASSERT_TRUE(field->InsertText(B5("一、甲").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  view->SetCaretIndex(field->GetCount());
  Key(key::kReturn, kNone, "\r");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r")));
}

// --- the caret in upright text
// ---------------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, CaretInAnUprightCellLiesAcrossItsColumn) {
  // The picture is compared with a stored one, so the faces and the view's scale are fixed before
  // anything is drawn.
  ASSERT_TRUE(UseRealFaces());
  Set("ZVQEL", "ScaleViewRate", "0");
  OpenView(SampleLetterRequest());
  view->CmActualSize();
  Table* table = Table::Create(1500, 1400, 1800, 2000, 0, Table::kSingle, 0);
  ASSERT_NE(table, nullptr);
  DocData* content = view->GetDocument().GetOrAddPageGraphics(1);
  ASSERT_NE(content, nullptr);
  ASSERT_TRUE(content->GetTables().Append(table));
  TableFrame* cell = AddBorderCell(*table);
  ASSERT_NE(cell, nullptr);
  // With false the cell gets its text but editing waits for StartTextEditing below, which lets the
  // direction be set first.
  ASSERT_TRUE(view->StartCellText(cell, false));
  cell->GetText()->SetDirection(2);
  view->StartTextEditing();
  view->Notify(QelEditView::kNotifySymbol, B5("公文直書").c_str());
  // Upright text runs down the column, so Up goes back one character instead of one line: from 4
  // to 3, then to 2.
  Key(key::kUp);
  Key(key::kUp);  // two characters back up the column
  EXPECT_EQ(view->GetCaretIndex(), 2);
  Settle();
  ExpectGoldenView(*view, "caret_upright_cell.png");
  view->EndTextEditing();
}

// --- the field-history viewer's restore
// ---------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, HistoryRestoreStaysInsideTheFieldsWords) {
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  BakDateList history;
  BakDateData* run = history.AddSession();
  ASSERT_NE(run, nullptr);
  struct Case {
    const char* what;
    // A record holds the word's index, its code and a mark, 0 for an addition and 1 for a
    // deletion. Restoring takes additions out and puts deletions back.
    std::vector<BakWord> records;  ///< the viewer's last change run
    const char* fieldText;
    const char* expected;
  };
  // In the second case the run covers 2 to 4 but "abcd" ends at 3, so only c and d go. An addition
  // at 40 touches nothing, while a deletion at 9 is put back at the end, because lost text has to
  // land somewhere.
  const Case cases[] = {
      {"an addition undone", {{1, 'b', 0}, {2, 'c', 0}}, "abcd", "ad"},
      {"an addition counted past the end", {{2, 'c', 0}, {3, 'd', 0}, {4, 'e', 0}}, "abcd", "ab"},
      {"an addition placed past the end", {{40, 'x', 0}, {41, 'y', 0}}, "abcd", "abcd"},
      {"a deletion put back", {{1, 'x', 1}, {2, 'y', 1}}, "ab", "axyb"},
      {"a deletion placed past the end goes to the end", {{9, 'x', 1}}, "ab", "abx"},
  };
  platform::TWindow owner(nullptr, "Owner");
  owner.Attr.Style = platform::WS_POPUP;
  ASSERT_TRUE(owner.Create());
  BakDataWindow::Register(&owner, QelEditView::kNotifyHistory, 2302);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Records of earlier cases stay in the same session, so the expected texts hold only because
    // the restore takes the last run alone.
    for (const BakWord& word : c.records)
      ASSERT_TRUE(run->FindOrAddFrame(B5("主旨").c_str())->GetWords().AddChangeCopy(&word));
    BakDataWindow::ShowHistory(&history, run, B5("主旨").c_str(), 7);
    // The field is filled apart from the history, which is how the records can point past its end.
    field->DeleteRange(0, field->GetCount() - 1);
    ASSERT_TRUE(field->InsertText(c.fieldText, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    const char* text = BakDataWindow::TakeRestoreText();
    ASSERT_NE(text, nullptr);
    view->Notify(QelEditView::kNotifyHistory, text);
    EXPECT_EQ(Codes(*field), CodesOf(c.expected));
    EXPECT_LE(view->GetCaretIndex(), field->GetCount());
  }
  // The registered owner is a local window, so the registration is cleared before it is destroyed.
  BakDataWindow::Register(nullptr, -1, -1);
}

}  // namespace
}  // namespace editor_test
