// Undo and redo of each family of records, checked against the bytes the document writer
// writes before and after the step; the caret back in its text; failures that change
// nothing; and random sequences of typing and commands replayed against a model of the
// steps.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "content/LineText.h"
#include "editor/ui/tests/UndoViewFixture.h"
#include "platform/MessageBox.h"
#include "testsupport/NothrowFailure.h"

namespace editor_test {
namespace {

class UndoFamiliesTest : public UndoViewTest {
 protected:
  /// The letter with the caret at the start of its subject, two tables (the first with a
  /// cell text) and a figure on page 1.
  void OpenWithContent(std::vector<std::pair<const char*, std::string>> settings = {}) {
    Open(std::move(settings));
    first = AddTable(300, 300, "ab");
    second = AddTable(300, 800);
    figure = AddFigure(1200, 300);
    Edit("主旨");
  }
  /// Text into the caret's text without the typing path (which records steps of its own).
  void InsertAtCaret(const char* text) {
    BaseTextStream* stream = view->GetCaretStream();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->InsertText(text, view->GetCaretIndex(), false, 0, 0, 0, 0xFFFFFF));
    if (view->GetCaretKind() == QelEditView::kFieldStream)
      static_cast<LinkTextStream*>(stream)->LayoutAll(Fonts());
  }
  Table* first = nullptr;
  Table* second = nullptr;
  GroupGraph* figure = nullptr;
};

// --- each family ---------------------------------------------------------------------------

TEST_F(UndoFamiliesTest, EachFamilyPutsBackTheBytesBeforeAndRedoTheBytesAfter) {
  struct Case {
    const char* name;
    std::function<void()> change;
    bool withoutCaret = false;
  };
  const Case cases[] = {
      {"table changed",
       [this] {
         view->RecordUndo(1202, 0, 0, second);
         second->Move(100, 50, Fonts());
       }},
      {"figure changed",
       [this] {
         view->RecordUndo(1360, 1, 0, figure);
         figure->Move(-100, 70, Fonts());
       }},
      {"table added",
       [this] {
         view->RecordUndo(1201);
         AddTable(1500, 1500);
       }},
      {"figure added",
       [this] {
         view->RecordUndo(1302);
         AddFigure(500, 1500);
       }},
      {"first of two tables deleted",
       [this] {
         view->RecordUndo(1822, 0, 0, first);
         Tables().Delete(first);
       }},
      {"whole figure deleted",
       [this] {
         view->RecordUndo(1802, 1, 1, figure);
         Page(1).GetGraphData().DeleteGroup(figure);
       }},
      {"piece of a figure cut",
       [this] {
         view->RecordUndo(1802, 1, 0, figure);
         figure->Move(10, 10, Fonts());
       }},
      {"page tables",
       [this] {
         view->RecordUndo(1220);
         Tables().Delete(first);
         AddTable(900, 1900);
       }},
      {"page content",
       [this] {
         view->RecordUndo(1841);
         Page(1).MoveBy(40, -20, Fonts());
       }},
      {"region moved to another page",
       [this] {
         view->RecordUndo(1860, 2);
         ASSERT_TRUE(Page(1).CopyRegion(0, 0, 1000, 1200, 0, 0, Fonts(), &Page(2), false));
         Page(1).DeleteInRect(0, 0, 1000, 1200);
       }},
      {"whole document",
       [this] {
         view->RecordUndo(1742);
         Tables().Delete(second);
         InsertAtCaret("xy");
       }},
      {"field list",
       [this] {
         view->RecordUndo(1114);
         LinkTextStream* body = view->GetDocument().FindField(B5("說明").c_str());
         ASSERT_NE(body, nullptr);
         body->DeleteRange(0, body->GetCount() - 1);
         InsertAtCaret("q");
       }},
      {"conversion without a caret",
       [this] {
         view->RecordUndo(1572);
         Tables().Delete(first);
       },
       true},
      {"conversion in a field",
       [this] {
         view->RecordUndo(1571);
         InsertAtCaret("12");
       }},
      {"cell text",
       [this] {
         auto* cell = static_cast<TableFrame*>(first->GetCells().First());
         ASSERT_TRUE(view->StartCellText(cell, true));
         view->RecordTextUndo();
         cell->GetText()->DeleteRange(0, 0);
         cell->Layout(Fonts(), false);
       }},
      {"text along a figure",
       [this] {
         ASSERT_TRUE(view->StartLineText(figure));
         view->RecordTextUndo();
         InsertAtCaret("k");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithContent();
    if (c.withoutCaret) view->EndTextEditing();  // before the bytes: it drops empty cells
    const std::string before = Bytes();
    c.change();
    const std::string after = Bytes();
    EXPECT_NE(after, before);
    ASSERT_TRUE(CanUndo());
    ASSERT_TRUE(Undo());
    EXPECT_TRUE(SameBytes(Bytes(), before));
    ASSERT_TRUE(Redo());
    EXPECT_TRUE(SameBytes(Bytes(), after));
    EXPECT_FALSE(CanUndo());
    CloseView();
  }
}

// --- the caret --------------------------------------------------------------------------------

TEST_F(UndoFamiliesTest, TheCaretGoesBackToItsFieldOrCellAndLeavesAFiguresText) {
  OpenWithContent();
  Edit("主旨", 2);
  view->RecordUndo(1742);
  Type("zz");
  ASSERT_TRUE(Undo());
  EXPECT_NE(view->GetCaretStream(), nullptr);
  EXPECT_EQ(view->GetCaretKind(), QelEditView::kFieldStream);
  EXPECT_EQ(view->GetCaretStream(), view->GetDocument().FindField(B5("主旨").c_str()));
  EXPECT_EQ(view->GetCaretIndex(), 2) << "where the caret was when the step was recorded";

  auto* cell = static_cast<TableFrame*>(first->GetCells().First());
  ASSERT_TRUE(view->StartCellText(cell, true));
  Type("c");
  ASSERT_TRUE(Undo());
  ASSERT_EQ(view->GetCaretKind(), QelEditView::kCellStream);
  auto* now = static_cast<TableFrame*>(first->GetCells().First());
  EXPECT_EQ(view->GetCaretStream(), now->GetText()) << "the caret in the cell put back";
  EXPECT_EQ(view->GetCaretIndex(), 2);

  ASSERT_TRUE(view->StartLineText(figure));
  Type("k");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(view->GetCaretStream(), nullptr) << "the figure was replaced: editing ends";
}

// --- faults the records must not have ------------------------------------------------------------

TEST_F(UndoFamiliesTest, UndoingAnAddThatFailedDeletesNothing) {
  OpenWithContent();
  const std::string before = Bytes();
  view->RecordUndo(1201);  // the table it announced never came
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), before));
  EXPECT_EQ(Tables().GetCount(), 2);
}

TEST_F(UndoFamiliesTest, AFailedUndoChangesNothingAndKeepsItsRecordAndTheRedoStep) {
  OpenWithContent();
  const std::string start = Bytes();
  view->RecordUndo(1202, 0, 0, first);
  first->Move(50, 0, Fonts());
  const std::string moved = Bytes();
  view->RecordUndo(1841);
  Page(1).MoveBy(0, 30, Fonts());
  ASSERT_TRUE(Undo());  // a redo step exists now
  {
    NothrowFailure failing;
    ExpectMessageBox(B5("是否確定要繼續執行回復的動作"), platform::IDOK);
    ExpectMessageBox(B5("記憶體不夠"), platform::IDOK);
    Undo();
  }
  EXPECT_TRUE(SameBytes(Bytes(), moved));
  EXPECT_TRUE(CanUndo()) << "the record stays";
  EXPECT_TRUE(CanRedo()) << "the redo step stays";
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(SameBytes(Bytes(), start));
}

TEST_F(UndoFamiliesTest, ARecordThatCanNeverBePutBackIsDroppedWithTheMessage) {
  struct Case {
    const char* name;
    std::function<void()> record;
  };
  const Case cases[] = {
      {"a command without a rule", [this] { view->RecordUndo(1999); }},
      {"its element is gone",
       [this] {
         view->RecordUndo(1202, 0, 0, second);
         while (Tables().GetCount() > 0) Tables().Delete(Tables().First());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithContent();
    c.record();
    const std::string before = Bytes();
    ExpectMessageBox(B5("記憶體不夠"), platform::IDOK);
    Undo();
    EXPECT_TRUE(SameBytes(Bytes(), before));
    EXPECT_FALSE(CanUndo()) << "the record is gone, so that it blocks no older one";
    CloseView();
  }
}

TEST_F(UndoFamiliesTest, AFailedRedoChangesNothingAndKeepsTheRedoStep) {
  OpenWithContent();
  const std::string before = Bytes();
  view->RecordUndo(1202, 0, 0, second);
  second->Move(0, 90, Fonts());
  const std::string after = Bytes();
  ASSERT_TRUE(Undo());
  {
    NothrowFailure failing;
    ExpectMessageBox(B5("記憶體不夠"), platform::IDOK);
    Redo();
  }
  EXPECT_TRUE(SameBytes(Bytes(), before));
  ASSERT_TRUE(CanRedo());
  ASSERT_TRUE(Redo());
  EXPECT_TRUE(SameBytes(Bytes(), after));
}

// --- random sequences against a model of the steps -----------------------------------------------

/// What the undo stack should hold: the bytes before and after each step, newest last, and
/// the bytes a redo brings back.
struct StepModel {
  struct Step {
    std::string before;
    std::string after;
  };
  std::vector<Step> steps;
  std::optional<std::string> redo;
  bool runOpen = false;
  std::size_t levels = 0;

  void Push(const std::string& before, const std::string& after) {
    steps.push_back({before, after});
    if (steps.size() > levels) steps.erase(steps.begin());
    redo.reset();
  }
};

class UndoSequenceTest : public UndoFamiliesTest {
 protected:
  enum class Kind {
    kTyping,    ///< a typed character: one step per run, or per character with AddWordUndo
    kStep,      ///< always one step
    kDeleting,  ///< one step when it deleted something
    kNeutral,   ///< changes nothing
    kUndo,
    kRedo,
  };
  struct Action {
    const char* name;
    Kind kind;
    std::function<void(UndoSequenceTest&, std::mt19937&)> run;
  };

  Table* AnyTable(std::mt19937& random) {
    const int count = Tables().GetCount();
    if (count == 0) return nullptr;
    return static_cast<Table*>(Tables().At(static_cast<int>(random() % count)));
  }
  GroupGraph* AnyFigure(std::mt19937& random) {
    LinkList& figures = Page(view->GetCurrentPage()).GetGraphData().GetList();
    if (figures.GetCount() == 0) return nullptr;
    return static_cast<GroupGraph*>(figures.At(static_cast<int>(random() % figures.GetCount())));
  }

  /// A step of its own; the actions on a table take it when there is none.
  void AddTableStep() {
    view->RecordUndo(1201);
    AddTable(200 + 40 * Tables().GetCount(), 1600);
  }

  /// The actions the sequences draw from; commands that record before they change the
  /// document join as rows here.
  std::vector<Action> Actions() {
    using R = std::mt19937;
    using T = UndoSequenceTest;
    return {
        {"type a letter", Kind::kTyping, [](T& t, R& r) { t.Type(r() % 2 ? "m" : "n"); }},
        {"type Enter", Kind::kTyping, [](T& t, R&) { t.Key(key::kReturn, kPlainKey, "\r"); }},
        {"Backspace", Kind::kDeleting, [](T& t, R&) { t.Key(key::kBackspace, kPlainKey, "\b"); }},
        {"Delete", Kind::kDeleting, [](T& t, R&) { t.Key(key::kDelete); }},
        {"Ctrl+Backspace", Kind::kDeleting,
         [](T& t, R&) { t.Key(key::kBackspace, platform::test::kCtrl, "\b"); }},
        {"arrow", Kind::kNeutral, [](T& t, R& r) { t.Key(r() % 2 ? key::kLeft : key::kRight); }},
        {"move text", Kind::kStep,
         [](T& t, R&) {
           if (t.view->MoveMarkedText(3, 2)) t.view->RelayoutAfterTextMove();
         }},
        {"move a table", Kind::kStep,
         [](T& t, R& r) {
           Table* table = t.AnyTable(r);
           if (table == nullptr) return t.AddTableStep();
           t.view->RecordUndo(1202, 0, 0, table);
           table->Move(20, 10, t.Fonts());
         }},
        {"add a table", Kind::kStep, [](T& t, R&) { t.AddTableStep(); }},
        {"delete a table", Kind::kStep,
         [](T& t, R& r) {
           Table* table = t.AnyTable(r);
           if (table == nullptr) return t.AddTableStep();
           t.view->RecordUndo(1822, 0, 0, table);
           t.Tables().Delete(table);
         }},
        {"move a figure", Kind::kStep,
         [](T& t, R& r) {
           GroupGraph* figure = t.AnyFigure(r);
           if (figure == nullptr) {
             t.view->RecordUndo(1302);
             t.AddFigure(1300, 900);
             return;
           }
           t.view->RecordUndo(1360, 1, 0, figure);
           figure->Move(-15, 25, t.Fonts());
         }},
        {"move the page", Kind::kStep,
         [](T& t, R&) {
           t.view->RecordUndo(1841);
           t.Page(t.view->GetCurrentPage()).MoveBy(5, 5, t.Fonts());
         }},
        {"clear the tables", Kind::kStep,
         [](T& t, R&) {
           t.view->RecordUndo(1920);
           while (t.Tables().GetCount() > 0) t.Tables().Delete(t.Tables().First());
         }},
        {"undo", Kind::kUndo, [](T& t, R&) { t.Undo(); }},
        {"redo", Kind::kRedo, [](T& t, R&) { t.Redo(); }},
    };
  }

  /// Runs the action and checks the bytes against the model, which it then updates.
  void Check(const Action& action, std::mt19937& random, StepModel& model, bool wordSteps) {
    const std::string before = Bytes();
    action.run(*this, random);
    const std::string after = Bytes();
    switch (action.kind) {
      case Kind::kTyping:
        if (model.runOpen && !wordSteps && !model.steps.empty())
          model.steps.back().after = after;
        else
          model.Push(before, after);
        model.runOpen = true;
        return;
      case Kind::kStep:
        model.Push(before, after);
        break;
      case Kind::kDeleting:
        if (after != before) model.Push(before, after);
        break;
      case Kind::kNeutral:
        EXPECT_TRUE(SameBytes(after, before));
        break;
      case Kind::kUndo:
        if (model.steps.empty()) {
          EXPECT_TRUE(SameBytes(after, before)) << "nothing to undo";
        } else {
          EXPECT_TRUE(SameBytes(after, model.steps.back().before));
          model.steps.pop_back();
          model.redo = before;
        }
        break;
      case Kind::kRedo:
        if (!model.redo) {
          EXPECT_TRUE(SameBytes(after, before)) << "nothing to redo";
        } else {
          EXPECT_TRUE(SameBytes(after, *model.redo));
          model.redo.reset();
          model.steps.clear();
        }
        break;
    }
    model.runOpen = false;
  }
};

TEST_F(UndoSequenceTest, RandomSequencesUndoToTheBytesBeforeAndRedoToTheBytesAfter) {
  const std::vector<Action> actions = Actions();
  for (int levels = 1; levels <= 5; ++levels) {
    const bool wordSteps = levels % 2 == 0;
    SCOPED_TRACE("UndoLevel " + std::to_string(levels) + (wordSteps ? " AddWordUndo" : ""));
    OpenWithContent({{"UndoLevel", std::to_string(levels)},
                     {"AddWordUndo", wordSteps ? "1" : "0"},
                     {"DelWordUndo", "1"}});
    StepModel model;
    std::string history;
    model.levels = static_cast<std::size_t>(levels);
    std::mt19937 random(20261215u + static_cast<unsigned>(levels));
    for (int step = 0; step < 60; ++step) {
      const Action& action = actions[random() % actions.size()];
      SCOPED_TRACE(std::to_string(step) + ": " + action.name);
      Check(action, random, model, wordSteps);
      history += std::string(action.name) + ", ";
      if (HasFailure()) {
        ADD_FAILURE() << "after " << history;
        break;
      }
    }
    CloseView();
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace editor_test
