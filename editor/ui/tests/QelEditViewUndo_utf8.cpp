// Undo and redo of typing in the document view: runs of typing and single characters, the
// deleting keys, a single redo step, and the levels.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "editor/ui/tests/UndoViewFixture.h"

namespace editor_test {
namespace {

using QelEditViewUndoTest = UndoViewTest;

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

TEST_F(QelEditViewUndoTest, TypingOverAMarkedBlockIsOneStep) {
  Open();
  LinkTextStream* field = Edit("主旨");
  ASSERT_NE(field, nullptr);
  field->DeleteRange(0, field->GetCount() - 1);
  ASSERT_TRUE(field->InsertText("abcd", 0, false, 0, 0, 0, 0xFFFFFF));
  field->Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
  view->SetCaretIndex(1);
  const std::string marked = Bytes();
  Type("xy");
  EXPECT_EQ(FieldText("主旨"), "axyd");
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), marked));
  EXPECT_FALSE(CanUndo());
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

TEST_F(QelEditViewUndoTest, DeletesRecordWithDelWordUndoAndBlocksAndCtrlBackspaceAlways) {
  struct Case {
    const char* name;
    bool delWordUndo;
    int code;
    unsigned modifiers;
    bool recorded;
    const char* after;
    bool block = false;  ///< "bc" marked
  };
  const Case cases[] = {
      {"Delete with DelWordUndo", true, key::kDelete, kPlainKey, true, "acd"},
      {"Backspace with DelWordUndo", true, key::kBackspace, kPlainKey, true, "bcd"},
      {"Delete without it", false, key::kDelete, kPlainKey, false, "acd"},
      {"Ctrl+Backspace", false, key::kBackspace, platform::test::kCtrl, true, ""},
      {"Delete on a marked block", false, key::kDelete, kPlainKey, true, "ad", true},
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
    if (c.block) field->Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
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

TEST_F(QelEditViewUndoTest, BackgroundEditNeitherRecordsNorUndoes) {
  Open();
  Edit("主旨");
  QELFileData& document = view->GetDocument();
  Type("a");
  const std::string typed = Bytes();
  document.SetBackgroundEdit(true);
  view->RecordUndo(1841);
  Undo();
  document.SetBackgroundEdit(false);
  EXPECT_TRUE(SameBytes(Bytes(), typed));
  ASSERT_TRUE(CanUndo());
  Undo();
  EXPECT_FALSE(CanUndo()) << "the one step was the typing; background edit added none";
}

}  // namespace
}  // namespace editor_test
