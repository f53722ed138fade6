// Keys and typing in the document view, sent as the desktop sends them: the key table in a
// field, a cell and a figure's text, typing replayed against a plain model, overwrite on line
// ends, punctuation keys, the exchange question, outline numbers kept in order.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "base/RefusedCodes.h"
#include "docfile/BakDateData.h"
#include "docfile/BakDateList.h"
#include "docfile/BakFramedata.h"
#include "docfile/BakWord.h"
#include "docfile/ui/BakDataWindow.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "docfile/LinkTextStream.h"
#include "editor/PunctuationKeys.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace editor_test {
namespace {

class QelEditViewKeysTest : public EditViewTest {
 protected:
  /// The sample letter with the caret at the start of field `utf8Name`, emptied.
  LinkTextStream* EditEmptyField(const char* utf8Name, int openMode = 0) {
    EditViewRequest request = SampleLetterRequest();
    request.openMode = openMode;
    OpenView(request);
    LinkTextStream* field = view->GetDocument().FindField(B5(utf8Name).c_str());
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    field->DeleteRange(0, field->GetCount() - 1);
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->SetCaretIndex(0);
    view->StartTextEditing();
    return field;
  }

  void Key(int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const char* text = "") {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, QString::fromLatin1(text));
    QCoreApplication::sendEvent(platform::test::ClientWidget(*view), &press);
  }
  /// Text committed by an input method (UTF-8).
  void Commit(const char* utf8) {
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8(utf8));
    QCoreApplication::sendEvent(platform::test::ClientWidget(*view), &commit);
  }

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
      if (byte >= 0x81 && i + 1 < big5.size())
        codes.push_back(byte * 256 + static_cast<unsigned char>(big5[++i]));
      else
        codes.push_back(byte);
    }
    return codes;
  }
};

// --- typing against a plain model ------------------------------------------------------------------

/// The editing rules without layout: a vector of codes and a caret.
struct PlainText {
  std::vector<int> codes;
  std::size_t caret = 0;
  bool insert = true;

  void Type(int code) {
    const bool onBreak = caret < codes.size() && (codes[caret] == 13 || codes[caret] == 2);
    if (insert || code == 13 || caret >= codes.size() || onBreak)
      codes.insert(codes.begin() + static_cast<std::ptrdiff_t>(caret), code);
    else
      codes[caret] = code;
    ++caret;
  }
  void Backspace() {
    if (caret == 0) return;
    --caret;
    Delete();
  }
  void Delete() {
    if (caret < codes.size()) codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(caret));
  }
};

TEST_F(QelEditViewKeysTest, TypingMatchesAPlainModelInInsertAndOverwriteMode) {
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
  std::mt19937 random(20261215);
  for (int step = 0; step < 400; ++step) {
    const unsigned pick = random() % 20;
    if (pick < 9) {
      const Typed& c = characters[random() % std::size(characters)];
      if (c.code > 0xFF) Commit(c.utf8); else Key(Qt::Key_A + (c.code - 'a'), Qt::NoModifier, c.utf8);
      model.Type(c.code);
    } else if (pick < 11) {
      Key(Qt::Key_Return, Qt::NoModifier, "\r");
      model.Type(13);
    } else if (pick < 13) {
      Key(Qt::Key_Backspace, Qt::NoModifier, "\b");
      model.Backspace();
    } else if (pick < 15) {
      Key(Qt::Key_Delete);
      model.Delete();
    } else if (pick < 16) {
      Key(Qt::Key_Insert);
      model.insert = !model.insert;
    } else if (pick < 18) {
      Key(Qt::Key_Left);
      if (model.caret > 0) --model.caret;
    } else {
      Key(Qt::Key_Right);
      if (model.caret < model.codes.size()) ++model.caret;
    }
    ASSERT_EQ(Codes(*field), model.codes) << "after step " << step;
    ASSERT_EQ(view->GetCaretIndex(), static_cast<std::int32_t>(model.caret)) << "step " << step;
    ASSERT_EQ(view->IsInsertMode(), model.insert);
  }
  EXPECT_TRUE(view->IsModified());
}

// --- the key table ----------------------------------------------------------------------------------

struct KeyCase {
  const char* name;
  int qtKey;
  Qt::KeyboardModifiers modifiers;
  const char* text;
  std::int32_t caretBefore;
  std::vector<int> expected;  ///< the codes after the key, starting from "ab"
  std::int32_t caretAfter;
  std::int32_t cellCaretAfter = -1;  ///< where a cell differs: the caret on its last fit
};

const Qt::KeyboardModifiers kNone = Qt::NoModifier;
const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kAlt = Qt::AltModifier;

// Keys every caret kind treats alike.
const KeyCase kCommonKeys[] = {
    {"letter", Qt::Key_X, kNone, "x", 1, {'a', 'x', 'b'}, 2},
    {"backspace", Qt::Key_Backspace, kNone, "\b", 1, {'b'}, 0},
    {"backspace at the start", Qt::Key_Backspace, kNone, "\b", 0, {'a', 'b'}, 0},
    {"delete", Qt::Key_Delete, kNone, "", 1, {'a'}, 1},
    {"delete at the end", Qt::Key_Delete, kNone, "", 2, {'a', 'b'}, 2},
    {"ctrl enter breaks the frame", Qt::Key_Return, kCtrl, "", 1, {'a', 3, 'b'}, 2, 1},
    {"alt enter breaks the page once", Qt::Key_Return, kAlt, "\r", 1, {'a', 4, 'b'}, 2, 1},
    {"ctrl tab types a tab", Qt::Key_Tab, kCtrl, "\t", 1, {'a', 9, 'b'}, 2},
    {"left", Qt::Key_Left, kNone, "", 1, {'a', 'b'}, 0},
    {"right", Qt::Key_Right, kNone, "", 1, {'a', 'b'}, 2},
    {"ctrl home", Qt::Key_Home, kCtrl, "", 2, {'a', 'b'}, 0},
    {"ctrl end", Qt::Key_End, kCtrl, "", 0, {'a', 'b'}, 2},
    {"escape-free control bytes", Qt::Key_B, kCtrl, "\x02", 1, {'a', 'b'}, 1},
};

class KeyTableTest : public QelEditViewKeysTest {
 protected:
  /// `layOut` lays the text out after the case's text was put in place.
  void RunCases(BaseTextStream& text, int kind, const std::function<void()>& layOut) {
    for (const KeyCase& c : kCommonKeys) {
      SCOPED_TRACE(c.name);
      text.DeleteRange(0, text.GetCount() - 1);
      ASSERT_TRUE(text.InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
      layOut();
      view->SetCaretIndex(c.caretBefore);
      Key(c.qtKey, c.modifiers, c.text);
      EXPECT_EQ(Codes(text), c.expected);
      const bool cell = kind == QelEditView::kCellStream && c.cellCaretAfter >= 0;
      EXPECT_EQ(view->GetCaretIndex(), cell ? c.cellCaretAfter : c.caretAfter);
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
  const int before = view->GetInsertionAttributes().firstIndent;
  Key(Qt::Key_Tab, kNone, "\t");
  EXPECT_EQ(view->GetInsertionAttributes().firstIndent, before + 1);
  Key(Qt::Key_Backtab, Qt::ShiftModifier, "");
  Key(Qt::Key_Backtab, Qt::ShiftModifier, "");
  EXPECT_EQ(view->GetInsertionAttributes().firstIndent, 0) << "never below 0";
}

TEST_F(KeyTableTest, CellText) {
  Set("ZVQEL", "AutoAdjustBracket", "0");
  OpenView(SampleLetterRequest());
  std::unique_ptr<Table> table(Table::Create(300, 300, 900, 600, 0, Table::kSingle, 0));
  ASSERT_NE(table, nullptr);
  TableVLine* left = nullptr;
  TableHLine* top = nullptr;
  TableVLine* right = nullptr;
  TableHLine* bottom = nullptr;
  table->GetBorderLines(left, top, right, bottom);
  TableFrame* cell = table->AddCell(left, top, right, bottom);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(view->StartCellText(cell, true));
  ASSERT_NE(cell->GetText(), nullptr);
  RunCases(*cell->GetText(), QelEditView::kCellStream,
           [&] { cell->Layout(view->GetDocument().GetFontData(), false); });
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
  const int lead = text->GetLeadCount();
  Key(Qt::Key_Tab, kNone, "\t");
  EXPECT_EQ(text->GetLeadCount(), lead + 1) << "tab widens the leading gap";
  view->SetCaretStream(nullptr, 0);
}

TEST_F(QelEditViewKeysTest, LockedViewMovesTheCaretButChangesNothing) {
  LinkTextStream* field = EditEmptyField("主旨", QelEditView::kModeViewOnly);
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->InsertText("ab", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  ASSERT_TRUE(view->IsLocked());
  view->SetCaretIndex(1);
  for (int key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete})
    Key(key, kNone, key == Qt::Key_X ? "x" : key == Qt::Key_Backspace ? "\b" : "");
  EXPECT_EQ(Codes(*field), (std::vector<int>{'a', 'b'}));
  Key(Qt::Key_Right);
  EXPECT_EQ(view->GetCaretIndex(), 2);
}

TEST_F(QelEditViewKeysTest, OverwriteReplacesCharactersButNotLineEnds) {
  Set("ZVQEL", "AutoFootnote", "0");
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->InsertText("ab\rc", 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  Key(Qt::Key_Insert);
  ASSERT_FALSE(view->IsInsertMode());
  Key(Qt::Key_X, kNone, "x");
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'b', 13, 'c'}));
  Key(Qt::Key_Y, kNone, "y");
  Key(Qt::Key_Z, kNone, "z");  // on the line end: goes in before it
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'y', 'z', 13, 'c'}));
  Key(Qt::Key_Return, kNone, "\r");  // Enter always goes in
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'y', 'z', 13, 13, 'c'}));
  Key(Qt::Key_Right);
  view->InsertTextAtCaret("12");  // a text in overwrite mode, character by character
  EXPECT_EQ(Codes(*field), (std::vector<int>{'x', 'y', 'z', 13, 13, '1', '2'}));
  EXPECT_EQ(view->GetCaretIndex(), 7);
}

// --- punctuation keys and typed texts -------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, PunctuationKeysTypeTheirTexts) {
  Set("ZVQEL", "AutoAdjustBracket", "0");
  char name[32];
  PunctuationKeyName(static_cast<KeyCode>(kAltKey | '='), name, sizeof name);
  Set("INPUT", name, "==");
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  Key(Qt::Key_BracketLeft, kCtrl, "\x1b");
  Key(Qt::Key_Equal, kAlt, "=");
  Key(Qt::Key_0, kCtrl, "");
  EXPECT_EQ(Codes(*field), CodesOf(B5("「") + "==" + "\xA2\xDD"));
  EXPECT_EQ(view->GetCaretIndex(), 4);
}

TEST_F(QelEditViewKeysTest, ToolWindowTextsGoInAtTheCaret) {
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  view->Notify(QelEditView::kNotifyPhrase, B5("公文").c_str());
  view->Notify(QelEditView::kNotifySymbol, "\r\n#");
  EXPECT_EQ(Codes(*field), CodesOf(B5("公文") + "\r#"));
  EXPECT_EQ(view->GetCaretIndex(), 4);
  view->Notify(QelEditView::kNotifyPhrase, nullptr);  // nothing
  EXPECT_EQ(field->GetCount(), 4);
}

// --- the exchange question ---------------------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, RefusedCharactersAreAskedAboutUntilTheAnswerIsYes) {
  // "~" and 中 refused by the exchange.
  const std::string directory = temp / "codes";
  ASSERT_TRUE(MakeDirectory(directory.c_str()));
  ASSERT_TRUE(WriteWholeFile(directory + "/INVALID.DAT", std::string("\x00\x7E\xA4\xA4", 4)));
  LoadInvalidCodes(directory.c_str());
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  QELFileData::ExchangeSettings exchange = view->GetDocument().GetExchangeSettings();
  exchange.category = 3;
  view->GetDocument().SetExchangeSettings(exchange);
  view->RecheckExchangeAsk();
  ASSERT_TRUE(view->IsExchangeAsked());

  ExpectMessageBox("[~]" + B5("無法電子交換"), platform::IDNO);  // the one byte shows
  Key(Qt::Key_AsciiTilde, Qt::ShiftModifier, "~");
  ExpectMessageBox("[" + B5("中") + "]", platform::IDCANCEL);
  Commit("中");
  EXPECT_EQ(field->GetCount(), 0);
  EXPECT_EQ(view->GetDocument().GetExchangeSettings().category, 3);

  ExpectMessageBox("[" + B5("中") + "]", platform::IDYES);
  Commit("中");
  Key(Qt::Key_AsciiTilde, Qt::ShiftModifier, "~");  // no more questions
  EXPECT_EQ(Codes(*field), (std::vector<int>{0xA4A4, '~'}));
  EXPECT_EQ(view->GetDocument().GetExchangeSettings().category, 1);
  EXPECT_FALSE(view->IsExchangeAsked());
  LoadInvalidCodes((temp / "none").c_str());
}

// --- outline numbers -----------------------------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, OutlineNumbersFollowEnterAndDeletions) {
  Set("ZVQEL", "AutoFootnote", "1");
  LinkTextStream* field = EditEmptyField("說明");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->InsertText(B5("一、甲").c_str(), 0, false, 0, 0, 0,
                                BaseWord::kNoShadeColor));
  view->SetCaretIndex(field->GetCount());
  Key(Qt::Key_Return, kNone, "\r");
  Commit("乙");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r二、乙")));
  Key(Qt::Key_Return, kNone, "\r");
  Commit("丙");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r二、乙\r三、丙")));
  // The second item's line goes: the third becomes the second.
  view->SetCaretIndex(5);
  Key(Qt::Key_Backspace, kCtrl, "\x7f");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r二、丙")));
}

TEST_F(QelEditViewKeysTest, NoNumbersOutsideOutlineFields) {
  Set("ZVQEL", "AutoFootnote", "1");
  LinkTextStream* field = EditEmptyField("受文者");
  ASSERT_NE(field, nullptr);
  ASSERT_TRUE(field->InsertText(B5("一、甲").c_str(), 0, false, 0, 0, 0,
                                BaseWord::kNoShadeColor));
  view->SetCaretIndex(field->GetCount());
  Key(Qt::Key_Return, kNone, "\r");
  EXPECT_EQ(Codes(*field), CodesOf(B5("一、甲\r")));
}

// --- the field-history viewer's restore ---------------------------------------------------------------------

TEST_F(QelEditViewKeysTest, HistoryRestoreStaysInsideTheFieldsWords) {
  LinkTextStream* field = EditEmptyField("主旨");
  ASSERT_NE(field, nullptr);
  BakDateList history;
  BakDateData* run = history.AddSession();
  ASSERT_NE(run, nullptr);
  struct Case {
    const char* what;
    std::vector<BakWord> records;  ///< the viewer's last change run
    const char* fieldText;
    const char* expected;
  };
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
    for (const BakWord& word : c.records)
      ASSERT_TRUE(run->FindOrAddFrame(B5("主旨").c_str())->GetWords().AddChangeCopy(&word));
    BakDataWindow::ShowHistory(&history, run, B5("主旨").c_str(), 7);
    field->DeleteRange(0, field->GetCount() - 1);
    ASSERT_TRUE(field->InsertText(c.fieldText, 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    const char* text = BakDataWindow::TakeRestoreText();
    ASSERT_NE(text, nullptr);
    view->Notify(QelEditView::kNotifyHistory, text);
    EXPECT_EQ(Codes(*field), CodesOf(c.expected));
    EXPECT_LE(view->GetCaretIndex(), field->GetCount());
  }
  BakDataWindow::Register(nullptr, -1, -1);
}

}  // namespace
}  // namespace editor_test
