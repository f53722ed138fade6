// Blocks, search and replace, the clipboard, dictionary input and the number keypad in the
// form view, reached by keys, commands and presses as the user reaches them: marking with and
// without persistent blocks, copying, moving and dragging a block between cells, finding and
// replacing, and a cell's words or page content through the clipboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "base/SearchFlags.h"
#include "base/ui/PromptYesNoDialog.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/SearchStringSelector.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "dialogs/ui/NumberInput.h"
#include "editor/ui/tests/BlockTestSupport.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "input/DictionField.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/base/ClipboardTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"

namespace formeditor_test {
namespace {

using S = SearchStringSelector;
using R = ReplaceStringSelector;

/// A form view that counts the undo steps its commands open.
class CountingFormView : public QrnEditView {
 public:
  using QrnEditView::QrnEditView;
  void RecordUndo(unsigned command, int kind, int flag, Object* element) override {
    ++records;
    QrnEditView::RecordUndo(command, kind, flag, element);
  }
  int records = 0;  ///< text steps too: they go through RecordUndo
};

class QrnEditViewBlocksTest : public FormViewTest {
 protected:
  void SetUp() override {
    FormViewTest::SetUp();
    ASSERT_TRUE(editor_test::PrepareBlockTest(temp / "run"));
    dialogtest::RegisterDialog(NumberInput::IDD_NUMBER_INPUT);
  }

  /// The sample form in a counting view, its first two named cells holding `utf8First` and
  /// `utf8Second`, the caret in the first at `caret`.
  void EditCells(const char* utf8First, const char* utf8Second, std::int32_t caret,
                 const FormViewRequest& request) {
    counting = new CountingFormView(frame.get(), request);
    form = counting;
    form->Attr.W = kWidth;
    form->Attr.H = kHeight;
    ASSERT_TRUE(form->Create());
    form->Startup();
    platform::PumpMessages();
    TableList& tables = form->GetForm().GetTables();
    ASSERT_NE(tables.FirstNamedCell(first), nullptr);
    second = first;
    ASSERT_NE(tables.NextNamedCell(second), nullptr);
    FillCell(second, B5(utf8Second));
    FillCell(first, B5(utf8First));
    ASSERT_EQ(form->GetCaretStream(), first->GetText());
    form->SetCaretIndex(caret);
    counting->records = 0;
  }
  void EditCells(const char* utf8First, const char* utf8Second, std::int32_t caret) {
    EditCells(utf8First, utf8Second, caret, FormRequest());
  }
  void Command(unsigned id) { ASSERT_TRUE(form->RouteCommand(id)) << id; }
  void Key(int key, unsigned modifiers) { platform::test::PressKey(*form, key, modifiers, ""); }
  std::string Block() const { return editor_test::BlockRange(form->GetBlockStream()); }
  /// The device point in the middle of the cell text's words first..last.
  std::pair<int, int> WordsPoint(TableFrame* cell, std::int32_t from, std::int32_t to) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cell->GetText()->GetRangeBounds(from, to, x1, y1, x2, y2);
    return {form->ToDeviceX((x1 + x2) / 2), form->ToDeviceY((y1 + y2) / 2)};
  }
  /// A left-button drag from one device point to another, Ctrl held when `copy`.
  void Drag(std::pair<int, int> from, std::pair<int, int> to, bool copy = false) {
    const Qt::KeyboardModifiers keys = copy ? Qt::ControlModifier : Qt::NoModifier;
    editor_test::SendAreaMouse(*form, QEvent::MouseButtonPress, from.first, from.second,
                               Qt::LeftButton, Qt::LeftButton, keys);
    editor_test::SendAreaMouse(*form, QEvent::MouseMove, (from.first + to.first) / 2,
                               (from.second + to.second) / 2, Qt::NoButton, Qt::LeftButton, keys);
    editor_test::SendAreaMouse(*form, QEvent::MouseMove, to.first, to.second, Qt::NoButton,
                               Qt::LeftButton, keys);
    editor_test::SendAreaMouse(*form, QEvent::MouseButtonRelease, to.first, to.second,
                               Qt::LeftButton, Qt::NoButton, keys);
  }

  void ExpectFind(const char* utf8Text, SearchFlags flags) {
    ExpectDialog(S::IDD_SEARCH, editor_test::FindAnswer(B5(utf8Text), flags));
  }
  /// Replace all, without asking, from the start.
  void ExpectReplaceAll(const char* utf8Text, const char* utf8Replacement) {
    ExpectDialog(R::IDD_REPLACE, editor_test::ReplaceAnswer(
                                     B5(utf8Text), B5(utf8Replacement),
                                     SEARCH_REPLACE_ALL | SEARCH_NO_ASK | SEARCH_FROM_START));
  }

  CountingFormView* counting = nullptr;  ///< owned by the frame
  TableFrame* first = nullptr;
  TableFrame* second = nullptr;
};

// --- marking -----------------------------------------------------------------------------------

TEST_F(QrnEditViewBlocksTest, AltCStartsABlockAtTheCaretOrExtendsAPersistentOne) {
  struct Case {
    bool persistent;
    const char* second;  ///< the block after the second Alt+C, two words on
    const char* click;   ///< the block after a click elsewhere in the text
  };
  for (const Case& c : {Case{false, "3..3", "none"}, Case{true, "1..3", "1..3"}}) {
    SCOPED_TRACE(c.persistent);
    Set("COMMON", "PEII", c.persistent ? "1" : "0");
    EditCells("甲乙丙丁戊", "天地", 1);
    Key('C', platform::test::kAlt);
    EXPECT_EQ(Block(), "1..1");
    form->SetCaretIndex(3);
    Key('C', platform::test::kAlt);
    EXPECT_EQ(Block(), c.second);
    if (c.persistent) {
      // A click beside the block keeps it.
      const auto [x, y] = WordsPoint(first, 4, 4);
      editor_test::SendAreaMouse(*form, QEvent::MouseButtonPress, x, y, Qt::LeftButton,
                                 Qt::LeftButton);
      editor_test::SendAreaMouse(*form, QEvent::MouseButtonRelease, x, y, Qt::LeftButton,
                                 Qt::NoButton);
      EXPECT_EQ(Block(), c.click);
    }
    Command(1709);
    EXPECT_EQ(Block(), "none");
    EXPECT_EQ(counting->records, 0) << "marking changes nothing";
  }
}

// --- copying, moving, deleting -------------------------------------------------------------------

TEST_F(QrnEditViewBlocksTest, BlockCommandsCopyMoveAndDeleteButNeverOntoTheBlockItself) {
  struct Case {
    const char* what;
    unsigned command;
    std::int32_t caret;
    const char* first;   ///< the first cell afterwards
    const char* second;  ///< the second cell afterwards
    int records;
  };
  const Case cases[] = {
      {"copy within the cell", 1710, 4, "甲乙丙丁乙丙戊", "天地", 1},
      {"copy onto the block", 1710, 2, "甲乙丙丁戊", "天地", 0},
      {"move within the cell", 1712, 4, "甲丁乙丙戊", "天地", 1},
      {"move onto the block", 1712, 1, "甲乙丙丁戊", "天地", 0},
      {"delete", 1711, 4, "甲丁戊", "天地", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditCells("甲乙丙丁戊", "天地", 0);
    form->MarkRange(1, 2);
    form->SetCaretIndex(c.caret);
    Command(c.command);
    EXPECT_EQ(CellText(first), B5(c.first));
    EXPECT_EQ(CellText(second), B5(c.second));
    EXPECT_EQ(counting->records, c.records);
  }
  // Into another cell (persistent blocks survive the click there): a move takes the words out
  // of the first and marks them in the second.
  Set("COMMON", "PEII", "1");
  EditCells("甲乙丙丁戊", "天地", 0);
  form->MarkRange(1, 2);
  ClickCell(second);
  form->SetCaretIndex(1);
  Command(1712);
  EXPECT_EQ(CellText(first), B5("甲丁戊"));
  EXPECT_EQ(CellText(second), B5("天乙丙地"));
  EXPECT_EQ(form->GetBlockStream(), second->GetText());
  EXPECT_EQ(Block(), "1..2");
  EXPECT_TRUE(form->IsModified());
}

TEST_F(QrnEditViewBlocksTest, ACopyLeavesTheCopyMarkedOnlyWithoutPersistentBlocks) {
  for (const bool persistent : {false, true}) {
    SCOPED_TRACE(persistent);
    Set("COMMON", "PEII", persistent ? "1" : "0");
    EditCells("甲乙丙", "", 0);
    form->MarkRange(0, 1);
    form->SetCaretIndex(3);
    Command(1710);
    EXPECT_EQ(CellText(first), B5("甲乙丙甲乙"));
    EXPECT_EQ(Block(), persistent ? "0..1" : "3..4");
  }
}

TEST_F(QrnEditViewBlocksTest, DraggingTheBlockMovesItOrCopiesItWithCtrl) {
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy);
    EditCells("甲乙丙丁戊", "天地", 0);
    form->MarkRange(1, 2);
    Drag(WordsPoint(first, 2, 2), WordsPoint(second, 1, 1), copy);
    EXPECT_EQ(CellText(first), B5(copy ? "甲乙丙丁戊" : "甲丁戊"));
    const std::string moved = CellText(second);
    EXPECT_TRUE(moved == B5("天乙丙地") || moved == B5("天地乙丙")) << moved;
    EXPECT_EQ(form->GetBlockStream(), second->GetText()) << "the words put there are marked";
  }
  // Dropped inside itself, the block is only given up.
  EditCells("甲乙丙丁戊", "天地", 0);
  form->MarkRange(1, 3);
  Drag(WordsPoint(first, 1, 1), WordsPoint(first, 3, 3));
  EXPECT_EQ(CellText(first), B5("甲乙丙丁戊"));
  EXPECT_EQ(Block(), "none");
}

TEST_F(QrnEditViewBlocksTest, DraggingOverTheWordsMarksThem) {
  EditCells("甲乙丙丁戊", "天地", 0);
  Drag(WordsPoint(first, 1, 1), WordsPoint(first, 3, 3));
  EXPECT_EQ(form->GetBlockStream(), first->GetText());
  const std::string block = Block();
  EXPECT_TRUE(block == "1..3" || block == "1..2") << block;
  EXPECT_EQ(CellText(first), B5("甲乙丙丁戊"));
}

// --- search and replace ------------------------------------------------------------------------

TEST_F(QrnEditViewBlocksTest, FindWarnsOnlyWhenACommandFoundNothing) {
  EditCells("甲乙甲乙", "天地", 0);
  ExpectFind("乙", SEARCH_FROM_START);
  Command(1730);
  EXPECT_EQ(Block(), "1..1");
  Command(1732);
  EXPECT_EQ(Block(), "3..3");
  // F3 past the last hit finds nothing this time.
  ExpectMessageBox(B5("找不到指定的字串"), platform::IDOK);
  Command(1732);
  EXPECT_EQ(Block(), "3..3");

  ExpectFind("丙", SEARCH_FROM_START);
  ExpectMessageBox(B5("找不到指定的字串"), platform::IDOK);
  Command(1730);
  EXPECT_EQ(CellText(first), B5("甲乙甲乙"));
}

TEST_F(QrnEditViewBlocksTest, ReplaceAllIsOneUndoStepForEveryHit) {
  EditCells("乙甲乙甲乙", "天地", 4);
  ExpectReplaceAll("乙", "天");
  Command(1731);
  EXPECT_EQ(CellText(first), B5("天甲天甲天"));
  EXPECT_EQ(counting->records, 1);
  EXPECT_EQ(CellText(second), B5("天地")) << "only the caret's text";
  // The run found three hits before it reached the end: no warning (an unexpected box would
  // fail the test).
  EXPECT_TRUE(form->IsModified());
  // One undo takes every replacement back; the cell is put back as a copy, so it is looked
  // up again.
  Command(1901);
  TableFrame* cell = nullptr;
  ASSERT_NE(form->GetForm().GetTables().FirstNamedCell(cell), nullptr);
  EXPECT_EQ(CellText(cell), B5("乙甲乙甲乙"));
}

// --- the clipboard -----------------------------------------------------------------------------

TEST_F(QrnEditViewBlocksTest, ACellsBlockGoesThroughTheClipboardIntoAnotherCell) {
  EditCells("甲乙丙丁戊", "天地", 0);
  form->MarkRange(1, 3);
  Command(1741);
  EXPECT_EQ(std::string(ClipboardBytes("Text").c_str()), B5("乙丙丁"));
  EXPECT_NE(ClipboardBytes(BaseTextStream::kFrameTextFormat), "<absent>");
  ClickCell(second);
  form->SetCaretIndex(2);
  Command(1742);
  EXPECT_EQ(CellText(second), B5("天地乙丙丁"));
  EXPECT_EQ(form->GetCaretIndex(), 5);
  // Cut takes the block away after copying it.
  ClickCell(first);
  form->MarkRange(0, 0);
  Command(1740);
  EXPECT_EQ(CellText(first), B5("乙丙丁戊"));
  EXPECT_EQ(std::string(ClipboardBytes("Text").c_str()), B5("甲"));
}

TEST_F(QrnEditViewBlocksTest, CopyAndCutWithoutABlockChooseTheirBoxTools) {
  EditCells("甲乙", "天地", 0);
  PutOnClipboard("Text", "kept");
  Command(1741);
  EXPECT_EQ(form->GetCurrentMode(), 1741);
  Command(1740);
  EXPECT_EQ(form->GetCurrentMode(), 1740);
  EXPECT_EQ(ClipboardBytes("Text"), "kept");
  EXPECT_EQ(CellText(first), B5("甲乙"));
}

TEST_F(QrnEditViewBlocksTest, PageContentOnTheClipboardWaitsForItsPlaceAndDamagedContentNever) {
  EditCells("甲乙", "天地", 0);
  const std::string content = editor_test::PutPageContentOnClipboard();
  ASSERT_NE(content, "<absent>");
  Command(1742);
  ASSERT_NE(form->GetPendingContent(), nullptr);
  EXPECT_EQ(form->GetPendingContent()->GetTables().GetCount(), 1);
  EXPECT_EQ(CellText(first), B5("甲乙"));

  // The same block cut short: nothing waits, the error is shown, the cell keeps its words.
  const int tables = form->GetForm().GetTables().GetCount();
  PutOnClipboard(DocData::kClipboardFormat, content.substr(0, content.size() / 2));
  ExpectMessageBox(B5("表格資料不正確"), platform::IDOK);
  Command(1742);
  EXPECT_EQ(form->GetPendingContent(), nullptr);
  EXPECT_EQ(form->GetForm().GetTables().GetCount(), tables);
  EXPECT_EQ(CellText(first), B5("甲乙"));
}

// --- the phrase dictionary ----------------------------------------------------------------------

TEST_F(QrnEditViewBlocksTest, AMarkedPhraseGoesIntoTheShownDictionaryOnce) {
  EditCells("甲乙\n丙丁", "", 0, WithDictionary());
  DictionFile* file = OpenDictionary();
  ASSERT_NE(file, nullptr);
  DictionField* shown = file->FindField(form->GetShownDictionary().c_str());
  ASSERT_NE(shown, nullptr) << "the first dictionary is shown";
  // The block's first line is the phrase.
  form->MarkRange(1, 3);
  Command(1720);
  EXPECT_NE(shown->FindWord(B5("乙").c_str()), nullptr);
  EXPECT_EQ(shown->FindWord(B5("乙\n丙").c_str()), nullptr);
  ExpectMessageBox(B5("該詞組已在詞庫中"), platform::IDOK);
  Command(1720);
  // Without a block nothing goes in.
  form->MarkRange(0, 0);
  Command(1709);
  Command(1720);
  EXPECT_EQ(shown->FindWord(B5("甲").c_str()), nullptr);
}

// --- dictionary input and the keypad ------------------------------------------------------------

TEST_F(QrnEditViewBlocksTest, CtrlDSwitchesDictionaryInputAndTheKeypadTypesAtTheCaret) {
  EditCells("甲乙", "", 1);
  const bool before = form->GetSettings().dictionEnable;
  Command(QrnEditView::kDictionaryInput);
  EXPECT_NE(form->GetSettings().dictionEnable, before);
  Command(QrnEditView::kDictionaryInput);
  EXPECT_EQ(form->GetSettings().dictionEnable, before);

  ExpectDialog(NumberInput::IDD_NUMBER_INPUT, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, NumberInput::IDC_FIRST_STYLE + NumberInput::kPlain - 1);
    dialog.SetDlgItemText(NumberInput::IDC_DIGITS, "42");
    dialogtest::Click(dialog, platform::IDOK);
  });
  Command(1589);
  EXPECT_EQ(CellText(first), B5("甲") + "42" + B5("乙"));
  EXPECT_EQ(form->GetCaretIndex(), 3);
}

}  // namespace
}  // namespace formeditor_test
