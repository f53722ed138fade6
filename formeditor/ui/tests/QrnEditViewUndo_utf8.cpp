// Undo and redo on a form, driven by real presses, drags and keys: each step compared with the
// bytes the form file gets before and after it; the levels; clearing the form; the failures
// that must change nothing; and random sequences of the table tools, repeats, layout copies
// and typing replayed against a model of the steps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/GroupGraph.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dialogs/ui/AveragePart.h"
#include "docfile/QRNFileData.h"
#include "editor/ui/tests/PageMouse.h"
#include "editor/ui/tests/UndoStepModel.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/ui/PopupMenu.h"
#include "testsupport/NothrowFailure.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/UndoData.h"
#include "text/UndoList.h"

namespace formeditor_test {
namespace {

class QrnEditViewUndoTest : public FormViewTest, public editor_test::PageMouse {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    dialogtest::RegisterDialog(AveragePart::IDD_AVERAGE_PART);
    // A right click outside a pick opens the context menu, which chooses nothing.
    platform::SetPopupMenuHook([](const platform::TMenu&, platform::Point) { return 0u; });
  }
  void TearDown() override {
    platform::SetPopupMenuHook({});
    platform::TDialog::SetExecuteHook({});
    FormViewTest::TearDown();
  }
  PrintWindow& MouseTarget() override { return *form; }

  /// A new form under the undo settings given.
  void Open(int levels, bool wordSteps = false) {
    Set("ZVTABLE", "UndoLevel", std::to_string(levels));
    Set("ZVTABLE", "AddWordUndo", wordSteps ? "1" : "0");
    Set("ZVTABLE", "AutoFootnote", "0");
    OpenForm(UntitledRequest());
    TakeShownPoint();
  }

  TableList& Tables() { return form->GetForm().GetTables(); }
  LinkList& Figures() { return form->GetForm().GetGraphData().GetList(); }
  Table* PutGrid(int columns, int rows, int dx = 0, int dy = 0) {
    return PutGridInto(Tables(), px + dx, py + dy, columns, rows);
  }
  GroupGraph* AddFigure(int x, int y) {
    GraphData& graphics = form->GetForm().GetGraphData();
    EXPECT_TRUE(graphics.AddShape(new GraphLine(x, y, x + 400, y + 200, nullptr, 1, 0, 0),
                                  form->GetForm().GetFontTable()));
    return static_cast<GroupGraph*>(graphics.GetList().Last());
  }

  bool Undo() { return form->RouteCommand(QrnEditView::kUndo); }
  bool Redo() { return form->RouteCommand(QrnEditView::kRedo); }
  UndoList& Steps() { return form->GetUndoList(); }

  /// The form as its file holds it. The clock goes back to one time first: the file keeps
  /// the time of the last save and scrambles by the time of day.
  std::string Bytes() {
    platform::SetTestClock(platform::DateTime{2026, 3, 5, 9, 30, 0, 0, 0});
    const std::string path = temp / "state.qrn";
    EXPECT_TRUE(form->GetForm().Save(path.c_str(), false));
    return ReadWholeFile(path);
  }

  /// The form goes with its frame; a fresh frame waits for the next one.
  void CloseForm() {
    frame.reset();
    form = nullptr;
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    frame->Attr.W = kWidth + 40;
    frame->Attr.H = kHeight + 40;
    ASSERT_TRUE(frame->Create());
  }

  /// A table drawn by a drag from the page point.
  void DrawTable(int x, int y) {
    form->SetMode(QrnEditView::kDrawTable);
    DragFromTo(x, y, x + 150, y + 100);
  }
};

// --- single steps -------------------------------------------------------------------------

TEST_F(QrnEditViewUndoTest, UndoOfADeletedFigureKeepsItsDrawingOrder) {
  Open(3);
  AddFigure(px, py);
  GroupGraph* middle = AddFigure(px + 100, py + 300);
  AddFigure(px + 200, py + 600);
  const std::string before = Bytes();
  form->RecordUndo(1822, 1, 0, middle);
  Figures().Delete(middle);
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), before)) << "the figure back between the other two";
  EXPECT_TRUE(form->IsModified());
}

TEST_F(QrnEditViewUndoTest, OneRedoTakesTheUndoBackThenThereIsNone) {
  Open(3);
  const std::string empty = Bytes();
  DrawTable(px, py);
  DrawTable(px + 300, py);
  const std::string two = Bytes();
  ASSERT_EQ(Tables().GetCount(), 2);
  EXPECT_TRUE(Enabled(QrnEditView::kUndo));
  EXPECT_FALSE(Enabled(QrnEditView::kRedo));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Tables().GetCount(), 1);
  EXPECT_TRUE(Enabled(QrnEditView::kRedo));
  ASSERT_TRUE(Redo());
  EXPECT_TRUE(SameBytes(Bytes(), two));
  // The redo took every step with it: nothing more to undo or redo.
  EXPECT_FALSE(Enabled(QrnEditView::kUndo));
  EXPECT_FALSE(Enabled(QrnEditView::kRedo));
  Redo();
  Undo();
  EXPECT_TRUE(SameBytes(Bytes(), two));
  EXPECT_NE(Bytes(), empty);
}

TEST_F(QrnEditViewUndoTest, TheLevelsBoundTheStepsAndNoLevelRecordsNothing) {
  for (int levels = 0; levels <= 5; ++levels) {
    SCOPED_TRACE("UndoLevel " + std::to_string(levels));
    Open(levels);
    std::vector<std::string> states{Bytes()};
    for (int i = 0; i < 6; ++i) {
      DrawTable(px + 200 * (i % 3), py + 200 * (i / 3));
      states.push_back(Bytes());
    }
    ASSERT_EQ(Tables().GetCount(), 6);
    EXPECT_EQ(Enabled(QrnEditView::kUndo), levels > 0);
    int undone = 0;
    while (Enabled(QrnEditView::kUndo) && undone < 7) {
      ASSERT_TRUE(Undo());
      ++undone;
      EXPECT_TRUE(SameBytes(Bytes(), states[states.size() - 1 - undone]));
    }
    EXPECT_EQ(undone, levels);
    EXPECT_EQ(Tables().GetCount(), 6 - levels);
    CloseForm();
  }
}

TEST_F(QrnEditViewUndoTest, TypingIsOneStepPerRunOrOnePerCharacterWithAddWordUndo) {
  for (const bool wordSteps : {false, true}) {
    SCOPED_TRACE(wordSteps ? "AddWordUndo" : "runs");
    Open(5, wordSteps);
    Table* grid = PutGrid(2, 1);
    form->RouteCommand(QrnEditView::kTextEditing);
    auto* cell = static_cast<TableFrame*>(grid->GetCells().First());
    ClickCell(cell);
    const std::string before = Bytes();
    Type("abc");
    EXPECT_EQ(CellText(cell), "abc");
    int steps = 0;
    while (Steps().CanUndo()) {
      ASSERT_TRUE(Undo());
      ++steps;
    }
    EXPECT_EQ(steps, wordSteps ? 3 : 1);
    EXPECT_TRUE(SameBytes(Bytes(), before)) << "the text typed is gone";
    // The undo replaced the cell; the caret is back in the new one's empty text.
    ASSERT_NE(form->GetCaretStream(), nullptr);
    EXPECT_EQ(form->GetCaretStream()->GetCount(), 0);
    CloseForm();
  }
}

TEST_F(QrnEditViewUndoTest, ClearingLeavesTheFormUnmodifiedAndUndoBringsItBack) {
  Open(3);
  DrawTable(px, py);
  AddFigure(px, py + 300);
  ASSERT_TRUE(form->IsModified());
  const std::string before = Bytes();
  EXPECT_TRUE(Enabled(QrnEditView::kClearAll));
  // Cancel keeps everything.
  ExpectMessageBox(B5("是否確定要清除全部表格資料"), platform::IDCANCEL);
  ASSERT_TRUE(form->RouteCommand(QrnEditView::kClearAll));
  EXPECT_EQ(Tables().GetCount(), 1);
  ExpectMessageBox(B5("是否確定要清除全部表格資料"), platform::IDOK);
  ASSERT_TRUE(form->RouteCommand(QrnEditView::kClearAll));
  EXPECT_FALSE(form->GetForm().HasContent());
  EXPECT_FALSE(form->IsModified());
  EXPECT_FALSE(form->IsChangedSinceSave());
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), before));
  EXPECT_TRUE(form->IsModified());
  // The redo clears it again.
  ASSERT_TRUE(Redo());
  EXPECT_FALSE(form->GetForm().HasContent());
}

// --- what must change nothing ----------------------------------------------------------------

TEST_F(QrnEditViewUndoTest, AZeroSizeTableLeavesNoStepAndAnAddThatFailedUndoesNothing) {
  Open(3);
  Table* grid = PutGrid(1, 1);
  form->SetMode(QrnEditView::kDrawTable);
  DragFromTo(px + 500, py, px + 500, py);
  EXPECT_FALSE(Steps().CanUndo()) << "a zero-size table records nothing";
  // A record of an add that never came: its undo deletes no older table.
  form->RecordUndo(1201);
  const std::string before = Bytes();
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), before));
  EXPECT_EQ(Tables().First(), grid);
}

// Short of memory the question is answered OK; whichever copy fails, the form stays as it
// was and the step and the redo snapshot stay for another try.
TEST_F(QrnEditViewUndoTest, AFailedUndoOrRedoChangesNothingAndKeepsItsStep) {
  Open(3);
  Table* grid = PutGrid(2, 2);
  form->SetMode(1223);
  DragFromTo(px + 200, py + 100, px + 260, py + 100);  // a ruling moved: the table copied
  const std::string moved = Bytes();
  DrawTable(px + 600, py);
  const std::string drawn = Bytes();
  ASSERT_TRUE(Undo());  // a redo step exists now
  ASSERT_TRUE(SameBytes(Bytes(), moved));
  std::vector<std::string> shown;
  platform::SetMessageBoxHook([&shown](std::string_view text, std::string_view, unsigned) {
    shown.emplace_back(text);
    return platform::IDOK;
  });
  {
    NothrowFailure failing;
    Undo();
  }
  EXPECT_TRUE(SameBytes(Bytes(), moved));
  EXPECT_TRUE(Steps().CanUndo()) << "the record stays";
  EXPECT_TRUE(Steps().CanRedo()) << "the redo step stays";
  {
    NothrowFailure failing;
    Redo();
  }
  ASSERT_GE(shown.size(), 2u);
  for (const std::string& text : shown) EXPECT_NE(text.find(B5("記憶體不夠")), std::string::npos);
  // The failed redo says what became of the data and how to get it back.
  EXPECT_NE(shown.back().find(B5("目前資料已流失。\n你可以先釋放其他程式所佔用之記憶體後")),
            std::string::npos);
  EXPECT_TRUE(SameBytes(Bytes(), moved));
  EXPECT_EQ(Tables().First(), grid);
  ASSERT_TRUE(Steps().CanRedo()) << "the redo step stays";
  ASSERT_TRUE(Redo());
  EXPECT_TRUE(SameBytes(Bytes(), drawn));
}

TEST_F(QrnEditViewUndoTest, ARecordWhoseElementIsGoneIsDroppedWithTheMessage) {
  Open(3);
  Table* grid = PutGrid(2, 2);
  DrawTable(px + 600, py);  // an older step, which the dropped one must not block
  form->RecordUndo(1202, 0, 0, grid);
  while (Tables().GetCount() > 0) Tables().Delete(Tables().First());
  const std::string before = Bytes();
  ExpectMessageBox(B5("記憶體不夠"), platform::IDOK);
  Undo();
  EXPECT_TRUE(SameBytes(Bytes(), before)) << "the form unchanged";
  EXPECT_EQ(Steps().GetUndoAction(), 1201) << "the broken record is gone";
}

// --- random sequences against a model of the steps -------------------------------------------

using editor_test::StepModel;

class QrnEditViewUndoSequenceTest : public QrnEditViewUndoTest {
 protected:
  enum class Kind {
    kTyping,   ///< a typed letter: one step per run, or per letter with AddWordUndo
    kCommand,  ///< one step when it recorded one; changing the form without one fails
    kUndo,
    kRedo,
  };
  struct Action {
    const char* name;
    Kind kind;
    std::function<void(QrnEditViewUndoSequenceTest&, std::mt19937&)> run;
  };

  void SetUp() override {
    QrnEditViewUndoTest::SetUp();
    platform::TDialog::SetExecuteHook([this](platform::TDialog& d) {
      ASSERT_EQ(d.GetResourceId(), AveragePart::IDD_AVERAGE_PART);
      d.SetDlgItemText(AveragePart::IDC_ACROSS, "2");
      d.SetDlgItemText(AveragePart::IDC_DOWN, ++answers % 2 ? "2" : "1");
      dialogtest::Click(d, platform::IDOK);
    });
    platform::SetMessageBoxHook([](std::string_view text, std::string_view, unsigned) {
      EXPECT_EQ(text.find(B5("記憶體不夠")), std::string_view::npos);
      return platform::IDOK;
    });
  }

  /// The first table's top left corner into (gx, gy); false when the form has no table.
  bool AimAtGrid() {
    auto* table = static_cast<Table*>(Tables().First());
    if (table == nullptr) return false;
    int r = 0, b = 0;
    table->GetRect(gx, gy, r, b);
    return true;
  }
  /// The mode chosen, then `drive`n by the mouse on the first table.
  void OnGrid(int mode, const std::function<void()>& drive) {
    if (!AimAtGrid()) return;
    form->SetMode(mode);
    drive();
  }
  /// The caret into a cell of the first table, pressed in text editing.
  bool PlaceCaret(std::mt19937& random) {
    auto* table = static_cast<Table*>(Tables().First());
    if (table == nullptr || table->GetCells().GetCount() == 0) return false;
    form->RouteCommand(QrnEditView::kTextEditing);
    LinkList& cells = table->GetCells();
    ClickCell(static_cast<TableFrame*>(cells.At(static_cast<int>(random() % cells.GetCount()))));
    return form->GetCaretStream() != nullptr;
  }

  static std::vector<Action> Actions() {
    using R = std::mt19937;
    using T = QrnEditViewUndoSequenceTest;
    return {
        {"type a letter", Kind::kTyping, [](T& t, R& r) { t.Type(r() % 2 ? "m" : "n"); }},
        {"draw a table", Kind::kCommand,
         [](T& t, R& r) {
           t.DrawTable(t.px + 700 + static_cast<int>(r() % 200),
                       t.py + static_cast<int>(r() % 400));
         }},
        {"divide a box", Kind::kCommand,
         [](T& t, R&) {
           t.OnGrid(1210, [&] { t.DragFromTo(t.gx + 10, t.gy + 10, t.gx + 190, t.gy + 190); });
         }},
        {"single ruling", Kind::kCommand,
         [](T& t, R& r) {
           const int y = t.gy + 60 + static_cast<int>(r() % 80);
           t.OnGrid(1211, [&] { t.DragFromTo(t.gx + 240, y, t.gx + 380, y); });
         }},
        {"crossing diagonals", Kind::kCommand,
         [](T& t, R&) {
           t.OnGrid(1216, [&] { t.DragFromTo(t.gx + 5, t.gy + 205, t.gx + 195, t.gy + 395); });
         }},
        {"a cell's diagonal", Kind::kCommand,
         [](T& t, R& r) {
           const int column = static_cast<int>(r() % 3);
           t.OnGrid(r() % 2 ? 1217 : 1218, [&] { t.Click(t.gx + 200 * column + 100, t.gy + 100); });
         }},
        {"round a corner", Kind::kCommand,
         [](T& t, R&) { t.OnGrid(1203, [&] { t.Click(t.gx + 10, t.gy + 10); }); }},
        {"move a ruling", Kind::kCommand,
         [](T& t, R& r) {
           const int dx = r() % 2 ? 30 : -30;
           t.OnGrid(1223,
                    [&] { t.DragFromTo(t.gx + 200, t.gy + 100, t.gx + 200 + dx, t.gy + 100); });
         }},
        {"cut a segment", Kind::kCommand,
         [](T& t, R&) { t.OnGrid(1225, [&] { t.Click(t.gx + 200, t.gy + 300); }); }},
        {"align rulings", Kind::kCommand,
         [](T& t, R&) {
           t.OnGrid(1220, [&] {
             t.Click(t.gx + 100, t.gy);
             t.Click(t.gx + 100, t.gy + 200);
             t.RightClick(t.gx + 100, t.gy + 200);
           });
         }},
        {"repeat here", Kind::kCommand,
         [](T& t, R& r) {
           const int column = static_cast<int>(r() % 3);
           t.OnGrid(1903, [&] { t.Click(t.gx + 200 * column + 100, t.gy + 300); });
         }},
        {"repeat in a box", Kind::kCommand,
         [](T& t, R&) {
           t.OnGrid(1904, [&] { t.DragFromTo(t.gx - 20, t.gy - 20, t.gx + 420, t.gy + 420); });
         }},
        {"copy a cell's layout", Kind::kCommand,
         [](T& t, R& r) {
           auto* table = static_cast<Table*>(t.Tables().First());
           if (table == nullptr || table->GetCells().GetCount() < 2) return;
           LinkList& cells = table->GetCells();
           const int first = static_cast<int>(r() % cells.GetCount());
           const int second =
               (first + 1 + static_cast<int>(r() % (cells.GetCount() - 1))) % cells.GetCount();
           t.OnGrid(1918, [&] {
             t.ClickCell(static_cast<TableFrame*>(cells.At(first)));
             t.ClickCell(static_cast<TableFrame*>(cells.At(second)));
             if (t.form->IsCellPickActive()) t.RightClick(t.gx + 100, t.gy + 300);
           });
         }},
        // Undo comes up three times as often as each tool, redo twice.
        {"undo", Kind::kUndo, [](T& t, R&) { t.Undo(); }},
        {"undo", Kind::kUndo, [](T& t, R&) { t.Undo(); }},
        {"undo", Kind::kUndo, [](T& t, R&) { t.Undo(); }},
        {"redo", Kind::kRedo, [](T& t, R&) { t.Redo(); }},
        {"redo", Kind::kRedo, [](T& t, R&) { t.Redo(); }},
        {"type a letter", Kind::kTyping, [](T& t, R& r) { t.Type(r() % 2 ? "m" : "n"); }},
    };
  }

  /// Runs the action and checks the bytes against the model, which it then updates. What
  /// the caret does before typing (a cell's empty text made, or dropped as editing ends) is
  /// no step: the model and the view's steps start afresh after such a change.
  void Check(const Action& action, std::mt19937& random, StepModel& model, bool wordSteps) {
    const std::string ready = ContentBytes();
    if (action.kind == Kind::kTyping && form->GetCaretStream() == nullptr) {
      model.runOpen = false;
      if (!PlaceCaret(random)) return;
    } else if (action.kind == Kind::kCommand && form->GetCaretStream() != nullptr) {
      form->CmEndTextEditing();
    }
    if (ContentBytes() != ready) Forget(model);
    const std::string before = ContentBytes();
    const UndoData* topBefore = Steps().PeekUndo();
    action.run(*this, random);
    const std::string after = ContentBytes();
    const bool recorded = Steps().PeekUndo() != topBefore;
    switch (action.kind) {
      case Kind::kTyping:
        if (model.runOpen && !wordSteps && !recorded && !model.steps.empty())
          model.steps.back().after = after;
        else
          model.Push(before, after);
        model.runOpen = true;
        return;
      case Kind::kCommand:
        // Without levels nothing is recorded at all.
        if (recorded || model.levels == 0)
          model.Push(before, after);
        else
          EXPECT_TRUE(SameBytes(after, before)) << "a change without an undo step";
        break;
      case Kind::kUndo:
        if (model.Undone(before, after)) ++undosChecked;
        break;
      case Kind::kRedo:
        if (model.Redone(before, after)) ++redosChecked;
        break;
    }
    model.runOpen = false;
  }

  /// The caret made or dropped a cell's text, which no step records: no step before that can
  /// give the bytes the model holds, so the model and the view's steps start afresh.
  void Forget(StepModel& model) {
    form->GetUndoList().ClearAll();
    model.steps.clear();
    model.redo.reset();
    model.runOpen = false;
  }

  /// The form's content as a form file holds it, without the cells that are empty. A press
  /// of a table mode on a part of a divided cell makes that cell (empty) before the step is
  /// recorded; such cells show nothing and every pick or text end drops them again.
  std::string ContentBytes() {
    platform::SetTestClock(platform::DateTime{2026, 3, 5, 9, 30, 0, 0, 0});
    QRNFileData copy;
    EXPECT_TRUE(form->GetForm().CopyGraphics(copy, form->GetForm().GetFontTable()));
    copy.GetTables().RemoveEmptyCells(nullptr);
    const std::string path = temp / "content.qrn";
    EXPECT_TRUE(copy.Save(path.c_str(), false));
    return ReadWholeFile(path);
  }

  int gx = 0;
  int gy = 0;
  int answers = 0;
  int undosChecked = 0;
  int redosChecked = 0;
};

TEST_F(QrnEditViewUndoSequenceTest, RandomSequencesUndoToTheBytesBeforeAndRedoToTheBytesAfter) {
  const std::vector<Action> actions = Actions();
  for (int levels = 0; levels <= 5; ++levels) {
    const bool wordSteps = levels % 2 == 0;
    SCOPED_TRACE("UndoLevel " + std::to_string(levels) + (wordSteps ? " AddWordUndo" : ""));
    Open(levels, wordSteps);
    PutGrid(3, 2);
    PutGrid(1, 1, 0, 500);
    StepModel model;
    model.levels = static_cast<std::size_t>(levels);
    std::mt19937 random(20261216u + static_cast<unsigned>(levels));
    editor_test::RunRandomSteps(actions, random, 40, [&](const Action& action) {
      Check(action, random, model, wordSteps);
    });
    CloseForm();
    if (HasFailure()) break;
  }
  // The seeds give sequences that undo and redo real steps, not only empty ones.
  EXPECT_GE(undosChecked, 20);
  EXPECT_GE(redosChecked, 4);
}

}  // namespace
}  // namespace formeditor_test
