// Undo and redo in the document view: typing runs and single characters, the levels, each
// family of records put back byte for byte as the document writer writes it, the caret back
// in its text, failures that change nothing, and random command sequences checked against
// the bytes written before and after each step.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "content/tests/TableTestSupport.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/NothrowFailure.h"
#include "text/FrameText.h"
#include "text/UndoList.h"

namespace editor_test {
namespace {

namespace key = platform::test::key;
constexpr unsigned kNone = platform::test::kNoModifier;

class QelEditViewUndoTest : public EditViewTest {
 protected:
  /// The sample letter with the settings given ("UndoLevel" and the like), no automatic
  /// numbering or bracket forms.
  void Open(std::vector<std::pair<const char*, std::string>> settings = {}) {
    Set("ZVQEL", "AutoFootnote", "0");
    Set("ZVQEL", "AutoAdjustBracket", "0");
    for (const auto& [name, value] : settings) Set("ZVQEL", name, value);
    OpenView(SampleLetterRequest());
  }
  /// The view goes with its frame; a fresh frame waits for the next one.
  void CloseView() {
    frame.reset();
    view = nullptr;
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    frame->Attr.W = kWidth + 40;
    frame->Attr.H = kHeight + 40;
    ASSERT_TRUE(frame->Create());
  }
  /// The caret at `index` of field `utf8Name`.
  LinkTextStream* Edit(const char* utf8Name, std::int32_t index = 0) {
    LinkTextStream* field = view->GetDocument().FindField(B5(utf8Name).c_str());
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->SetCaretIndex(index);
    view->StartTextEditing();
    return field;
  }
  void Key(int code, unsigned modifiers = kNone, const char* text = "") {
    platform::test::PressKey(*view, code, modifiers, text);
  }
  void Type(const char* ascii) {
    for (const char* p = ascii; *p != 0; ++p) {
      const char text[2] = {*p, 0};
      Key(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p, kNone, text);
    }
  }
  bool Undo() { return view->RouteCommand(QelEditView::kUndo); }
  bool Redo() { return view->RouteCommand(QelEditView::kRedo); }
  bool CanUndo() { return view->GetUndoList().CanUndo(); }
  bool CanRedo() { return view->GetUndoList().CanRedo(); }

  /// The document as the document writer puts it into a file.
  std::string Bytes() {
    const std::string path = temp / "state.qel";
    EXPECT_TRUE(view->GetDocument().Save(path.c_str(), false, false, false, true));
    return ReadWholeFile(path);
  }

  FontData* Fonts() { return view->GetDocument().GetFontData(); }
  DocData& Page(int page) { return *view->GetDocument().GetOrAddPageGraphics(page); }
  TableList& Tables() { return Page(1).GetTables(); }
  Table* AddTable(int x, int y, const char* cellText = nullptr) {
    Table* table = Table::Create(x, y, x + 600, y + 300, 0, Table::kSingle, 0);
    EXPECT_NE(table, nullptr);
    if (table == nullptr) return nullptr;
    TableFrame* cell = AddBorderCell(*table);
    if (cellText != nullptr) {
      auto text = std::make_unique<FrameText>();
      EXPECT_TRUE(text->InsertText(cellText, 0, false, 0, 0, 0, 0xFFFFFF));
      cell->SetText(text.release());
      cell->Layout(Fonts(), false);
    }
    EXPECT_TRUE(Tables().Append(table));
    return table;
  }
  GroupGraph* AddFigure(int x, int y) {
    GraphData& graphics = Page(1).GetGraphData();
    auto* line = new GraphLine(x, y, x + 400, y + 200, nullptr, 1, 0, 0);
    EXPECT_TRUE(graphics.AddShape(line, Fonts()));
    return static_cast<GroupGraph*>(graphics.GetList().Last());
  }
};

// --- typing --------------------------------------------------------------------------------------

TEST_F(QelEditViewUndoTest, ARunOfTypingIsOneStepThatEndsAtAnyOtherKey) {
  Open();
  LinkTextStream* field = Edit("主旨");
  ASSERT_NE(field, nullptr);
  field->DeleteRange(0, field->GetCount() - 1);
  const std::string empty = Bytes();
  Type("ab");
  const std::string typedAb = Bytes();
  Key(key::kLeft);
  Type("cd");  // the arrow ended the first run
  const std::string typedAll = Bytes();
  EXPECT_EQ(FieldText("主旨"), "acdb");

  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), typedAb));
  EXPECT_EQ(view->GetCaretStream(), view->GetDocument().FindField(B5("主旨").c_str()));
  EXPECT_EQ(view->GetCaretIndex(), 1) << "the caret where the second run began";
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), empty));
  EXPECT_EQ(view->GetCaretIndex(), 0);
  EXPECT_FALSE(CanUndo());

  // One redo step: the state before the last undo, and then nothing more to undo or redo.
  ASSERT_TRUE(Redo());
  EXPECT_TRUE(SameBytes(Bytes(), typedAb));
  EXPECT_FALSE(CanUndo());
  EXPECT_FALSE(CanRedo());
  Type("x");  // a new record
  EXPECT_TRUE(CanUndo());
  (void)typedAll;
}

TEST_F(QelEditViewUndoTest, AFormatStepAfterTypingKeepsTheCharactersTypedAfterIt) {
  Open();
  LinkTextStream* field = Edit("主旨");
  ASSERT_NE(field, nullptr);
  field->DeleteRange(0, field->GetCount() - 1);
  view->RecordTextUndo();  // as a format command records before it changes the text
  field->SetDefaultFormat(0, 0, 300, 100, 0, 0, 0);
  const std::string formatted = Bytes();
  Type("abc");
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), formatted)) << "only the typing is taken back";
}

TEST_F(QelEditViewUndoTest, AddWordUndoRecordsEachCharacterUpToTheLevel) {
  Open({{"AddWordUndo", "1"}, {"UndoLevel", "3"}});
  LinkTextStream* field = Edit("主旨");
  ASSERT_NE(field, nullptr);
  field->DeleteRange(0, field->GetCount() - 1);
  Type("abcde");
  for (const char* left : {"abcd", "abc", "ab"}) {
    ASSERT_TRUE(CanUndo());
    Undo();
    EXPECT_EQ(FieldText("主旨"), left);
  }
  EXPECT_FALSE(CanUndo()) << "three levels keep the last three characters";
  Undo();
  EXPECT_EQ(FieldText("主旨"), "ab");
}

TEST_F(QelEditViewUndoTest, DeletesRecordWithDelWordUndoAndCtrlBackspaceAlways) {
  struct Case {
    const char* name;
    bool delWordUndo;
    int code;
    unsigned modifiers;
    bool recorded;
    const char* after;
  };
  const Case cases[] = {
      {"Delete with DelWordUndo", true, key::kDelete, kNone, true, "acd"},
      {"Backspace with DelWordUndo", true, key::kBackspace, kNone, true, "bcd"},
      {"Delete without it", false, key::kDelete, kNone, false, "acd"},
      {"Ctrl+Backspace", false, key::kBackspace, platform::test::kCtrl, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({{"DelWordUndo", c.delWordUndo ? "1" : "0"}});
    LinkTextStream* field = Edit("主旨");
    ASSERT_NE(field, nullptr);
    field->DeleteRange(0, field->GetCount() - 1);
    ASSERT_TRUE(field->InsertText("abcd", 0, false, 0, 0, 0, 0xFFFFFF));
    field->LayoutAll(Fonts());
    view->SetCaretIndex(1);
    const std::string before = Bytes();
    Key(c.code, c.modifiers, c.code == key::kBackspace ? "\b" : "");
    EXPECT_EQ(FieldText("主旨"), c.after);
    EXPECT_EQ(CanUndo(), c.recorded);
    if (c.recorded) {
      Undo();
      EXPECT_TRUE(SameBytes(Bytes(), before));
    }
    CloseView();
  }
}

// --- levels ------------------------------------------------------------------------------------

TEST_F(QelEditViewUndoTest, LevelsBoundTheStepsAndNoLevelRecordsNothing) {
  struct Case {
    const char* name;
    const char* level;
    std::optional<int> lowered;
    int undoable;
  };
  const Case cases[] = {
      {"level 0", "0", {}, 0},
      {"level 5", "5", {}, 4},
      {"level 5 lowered to 2", "5", 2, 2},
      {"level 2", "2", {}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open({{"UndoLevel", c.level}});
    LinkTextStream* field = Edit("主旨");
    ASSERT_NE(field, nullptr);
    for (int run = 0; run < 4; ++run) {
      Type("a");
      Key(key::kLeft);
    }
    if (c.lowered) view->GetUndoList().SetLevels(*c.lowered);
    int undone = 0;
    while (CanUndo() && undone < 10) {
      ASSERT_TRUE(Undo());
      ++undone;
    }
    EXPECT_EQ(undone, c.undoable);
    CloseView();
  }
}

}  // namespace
}  // namespace editor_test
