// The character, layout and conversion commands on the form, sent as menu commands: the size
// box's bounds, rotation, slant, the brackets of a cell turned vertical, the layout dialog
// without a text, a conversion over the whole form, block attributes with nothing marked, and
// a picture of a cell in each writing direction.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/ui/IntegerInput.h"
#include "base/ui/PickFromList.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "dialogs/ui/SelectTypeSet.h"
#include "dialogs/ui/TransNumber.h"
#include "editor/FormatCommandRules.h"
#include "editor/ui/tests/ViewGolden.h"
#include "formeditor/ui/tests/FormPageTest.h"
#include "input/DictionFile.h"
#include "input/ui/DictionFieldEditor.h"
#include "platform/ui/TListBox.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"

namespace formeditor_test {
namespace {

constexpr int kBoldBit = 0x800;
constexpr int kAngleBits = 0x1FF;
constexpr int kHalfToFullDigits = 9;

class QrnEditViewFormatTest : public FormPageTest {
 protected:
  std::vector<int> Dialogs() const override {
    return {IntegerInput::IDD_INTEGER_INPUT, SelectTypeSet::IDD_SELECT_TYPE_SET,
            TransNumber::IDD_TRANS_NUMBER};
  }
  void TearDown() override {
    if (form != nullptr) form->SetCaretStream(nullptr, 0);
    FormViewTest::TearDown();
  }

  /// `count` cells on the form, three to a row, each holding `utf8Text`.
  std::vector<TableFrame*> PutCells(int count, const char* utf8Text) {
    const int columns = count < 3 ? count : 3, rows = (count + 2) / 3;
    Table* table = PutGridInto(form->GetForm().GetTables(), px, py, columns, rows);
    std::vector<TableFrame*> cells;
    for (int i = 0; i < count; ++i) {
      CellHit hit;
      EXPECT_TRUE(form->GetForm().GetTables().FindCellAt(px + 100 + 200 * (i % 3),
                                                         py + 100 + 200 * (i / 3), hit));
      TableFrame* cell = hit.cell;
      EXPECT_TRUE(form->StartCellText(cell, false));
      FrameText* text = cell->GetText();
      EXPECT_TRUE(
          text->InsertText(B5(utf8Text).c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
      cells.push_back(cell);
    }
    static_cast<void>(table);
    form->CmEndTextEditing();
    return cells;
  }
  /// The caret at the start of the cell's text, its words first..last marked when last >= 0.
  FrameText* EditCell(TableFrame* cell, std::int32_t first = 0, std::int32_t last = -1) {
    EXPECT_TRUE(form->StartCellText(cell, false));
    form->SetCaretIndex(0);
    form->StartTextEditing();
    FrameText* text = cell->GetText();
    if (last >= first) text->Select(first, last, nullptr, 0, BaseTextStream::kAllVisible);
    return text;
  }
  void TypeInteger(const char* value) {
    ExpectDialog(IntegerInput::IDD_INTEGER_INPUT, [value](platform::TDialog& d) {
      d.SetDlgItemText(IntegerInput::IDC_VALUE, value);
      dialogtest::Click(d, platform::IDOK);
    });
  }
  const InsertionAttributes& Insertion() const { return form->GetInsertionAttributes(); }
};

// The size box takes 6 to 999 points and gives the size in page units; rotation is brought
// into 0..359 and keeps the other direction bits, bold among them.
TEST_F(QrnEditViewFormatTest, SizeBoxBoundsAndRotationKeepTheirRules) {
  const std::vector<TableFrame*> cells = PutCells(1, "甲乙");
  FrameText* text = EditCell(cells[0], 0, 1);
  const struct {
    const char* typed;
    int size;
  } sizes[] = {{"5", 15}, {"1200", 2537}};
  for (const auto& s : sizes) {
    host.toolBoxes[ContentEditView::kSizeBox] = s.typed;
    Command(ContentEditView::kSizeBox);
    EXPECT_EQ(Insertion().size, s.size) << s.typed;
    EXPECT_EQ(text->GetWord(1)->GetSize(), s.size) << s.typed;
    EXPECT_EQ(form->GetRepeatRecord().command, 1543);
  }
  Command(1546);  // bold
  const struct {
    const char* typed;
    int angle;
  } angles[] = {{"-90", 270}, {"725", 5}};
  for (const auto& a : angles) {
    TypeInteger(a.typed);
    Command(1547);
    EXPECT_EQ(Insertion().direction & kAngleBits, a.angle) << a.typed;
    EXPECT_EQ(text->GetWord(0)->GetDirection() & kAngleBits, a.angle) << a.typed;
    EXPECT_NE(text->GetWord(0)->GetDirection() & kBoldBit, 0) << "bold kept at " << a.typed;
  }
  EXPECT_TRUE(form->IsModified());
}

// A face the font table does not have changes nothing; the box shows the current face again.
TEST_F(QrnEditViewFormatTest, AnUnknownFaceInTheFontBoxChangesNothing) {
  const std::vector<TableFrame*> cells = PutCells(1, "甲乙");
  FrameText* text = EditCell(cells[0], 0, 1);
  const int font = text->GetWord(0)->GetFont();
  const InsertionAttributes before = Insertion();
  host.toolBoxes[ContentEditView::kChineseFontBox] = "no such face";
  Command(ContentEditView::kChineseFontBox);
  EXPECT_EQ(Insertion().chineseFont, before.chineseFont);
  EXPECT_EQ(text->GetWord(0)->GetFont(), font);
  EXPECT_EQ(form->GetRepeatRecord().command, 0);
  EXPECT_NE(host.toolBoxes[ContentEditView::kChineseFontBox], "no such face");
}

// Slant turns on and off again on the marked words; the unmarked word stays upright.
TEST_F(QrnEditViewFormatTest, SlantTurnsOnAndOffOnTheMarkedWords) {
  const std::vector<TableFrame*> cells = PutCells(1, "甲乙丙");
  FrameText* text = EditCell(cells[0], 1, 2);
  const int upright = text->GetWord(1)->GetStyle();
  Command(1545);
  EXPECT_NE(text->GetWord(1)->GetStyle(), upright);
  EXPECT_EQ(text->GetWord(2)->GetStyle(), text->GetWord(1)->GetStyle());
  EXPECT_EQ(text->GetWord(0)->GetStyle(), upright);
  Command(1545);
  EXPECT_EQ(text->GetWord(1)->GetStyle(), upright);
  EXPECT_EQ(text->GetWord(2)->GetStyle(), upright);
}

// A cell turned vertical takes the vertical brackets, and the horizontal ones again when it
// turns back.
TEST_F(QrnEditViewFormatTest, ACellsBracketsFollowItsDirection) {
  const std::vector<TableFrame*> cells = PutCells(1, "（甲）");
  FrameText* text = EditCell(cells[0]);
  const auto words = [text] {
    std::string out;
    for (std::int32_t i = 0; i < text->GetCount(); ++i) {
      const int code = text->GetWord(i)->GetCode();
      out += static_cast<char>(code >> 8);
      out += static_cast<char>(code & 0xFF);
    }
    return out;
  };
  Command(1613);
  EXPECT_EQ(text->GetDirection(), 2);
  EXPECT_EQ(words(), B5("︵甲︶"));
  Command(1611);
  EXPECT_EQ(text->GetDirection(), 0);
  EXPECT_EQ(words(), B5("（甲）"));
  EXPECT_EQ(form->GetRepeatRecord().command, 1611);
}

// Without a text the layout dialog still hands back every switch as it found it.
TEST_F(QrnEditViewFormatTest, TheLayoutDialogWithoutATextKeepsTheSwitches) {
  form->CmEndTextEditing();
  for (const unsigned toggle : {1660u, 1662u, 1663u, 1664u, 1665u, 1666u, 1668u, 1669u})
    Command(toggle);
  ASSERT_EQ(form->GetCaretStream(), nullptr);
  const InsertionAttributes before = Insertion();
  ExpectDialog(SelectTypeSet::IDD_SELECT_TYPE_SET,
               [](platform::TDialog& d) { dialogtest::Click(d, platform::IDOK); });
  Command(1601);
  EXPECT_EQ(PackLayoutFlags(Insertion()), PackLayoutFlags(before));
  EXPECT_TRUE(Insertion().turnEnglish && Insertion().gradualScale && Insertion().avoidWidows);
  EXPECT_FALSE(Insertion().notPrinted);
  EXPECT_EQ(form->GetRepeatRecord().command, 1601);
  EXPECT_EQ(form->GetRepeatRecord().flags | form->GetRepeatRecord().flags2 << 8,
            PackLayoutFlags(before));
}

// Without a caret the conversion runs over every cell of the form, as one undo step.
TEST_F(QrnEditViewFormatTest, ANumberConversionWithoutATextTakesTheWholeForm) {
  const std::vector<TableFrame*> cells = PutCells(2, "甲12");
  ASSERT_EQ(form->GetCaretStream(), nullptr);
  ExpectDialog(TransNumber::IDD_TRANS_NUMBER, [](platform::TDialog& d) {
    dialogtest::Click(d, TransNumber::IDC_FIRST_TYPE + kHalfToFullDigits);
    dialogtest::Click(d, platform::IDOK);
  });
  Command(1571);
  for (TableFrame* cell : cells) EXPECT_EQ(CellText(cell), B5("甲１２"));
  EXPECT_TRUE(form->IsModified());
  // One step takes the whole conversion back.
  Command(ContentEditView::kUndo);
  for (const std::pair<int, int>& at : {std::pair{100, 100}, std::pair{300, 100}}) {
    CellHit hit;
    ASSERT_TRUE(form->GetForm().GetTables().FindCellAt(px + at.first, py + at.second, hit));
    ASSERT_NE(hit.cell, nullptr);
    EXPECT_EQ(CellText(hit.cell), B5("甲12"));
  }
  EXPECT_FALSE(form->GetUndoList().CanUndo());
}

// Block attributes need marked words: without them no dialog opens and nothing changes.
TEST_F(QrnEditViewFormatTest, BlockAttributesWithNothingMarkedDoNothing) {
  const std::vector<TableFrame*> cells = PutCells(1, "甲乙");
  EditCell(cells[0]);
  const bool modifiedBefore = form->IsModified();
  Command(1550);  // the script fails on a dialog it does not expect
  EXPECT_EQ(form->IsModified(), modifiedBefore);
  EXPECT_FALSE(Enabled(1550));
}

// 1560 chooses the dictionary the picker shows from the form's dictionary file; 1561 edits
// the phrases of the one shown.
TEST_F(QrnEditViewFormatTest, TheDictionaryCommandsChooseAndEditTheShownDictionary) {
  const std::string directory = temp / "dictionaries";
  ASSERT_TRUE(MakeDirectory(directory.c_str()));
  DictionFile dictionaries;
  dictionaries.SetTitle("words");
  for (const char* name : {"first", "second"})
    ASSERT_NE(dictionaries.FindOrAddField(name), nullptr);
  ASSERT_TRUE(dictionaries.Write((directory + "/words.dic").c_str()));
  FormViewRequest request = UntitledRequest();
  request.dictionaryDirectory = directory;
  request.dictionaryName = "words";
  OpenForm(request);
  EditCell(PutCells(1, "甲")[0]);
  dialogtest::RegisterDialog(IDD_PICK_LIST);
  dialogtest::RegisterDialog(DictionFieldEditor::IDD_DICTION_FIELD_EDITOR);
  ExpectDialog(IDD_PICK_LIST, [](platform::TDialog& dialog) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    list.SetSelIndex(list.FindExactString("second"));
    dialogtest::Click(dialog, platform::IDOK);
  });
  Command(QrnEditView::kSwitchDictionary);
  EXPECT_EQ(form->GetShownDictionary(), "second");
  ExpectDialog(DictionFieldEditor::IDD_DICTION_FIELD_EDITOR, [](platform::TDialog& dialog) {
    dialogtest::Click(dialog, DictionFieldEditor::IDC_CLOSE);
  });
  Command(QrnEditView::kEditDictionary);
  EXPECT_EQ(form->GetShownDictionary(), "second");
}

// One cell per writing direction, as the form shows them.
TEST_F(QrnEditViewFormatTest, ACellInEachDirection) {
  ASSERT_TRUE(UseRealFaces());
  form->ZoomToRect(0, 0, 1200, 1200);
  TakeShownPoint();
  const std::vector<TableFrame*> cells = PutCells(6, "（甲乙）AB");
  for (int i = 0; i < 6; ++i) {
    EditCell(cells[static_cast<std::size_t>(i)]);
    Command(static_cast<unsigned>(1611 + i));
  }
  form->CmEndTextEditing();
  platform::PumpMessages();
  form->UpdateWindow();
  editor_test::ExpectGoldenView(*form, "form_cell_directions.png");
}

}  // namespace
}  // namespace formeditor_test
