// What the cells show while they are edited and the keys on each: typed keys and picks into
// a field name follow "＠" and become the name; a picked name with a field style takes its
// format; the phrase picker lists the user's field styles while names are shown; one overlay
// marker a cell; the key table in a cell's text and in its name; item numbers kept in order;
// the text mode's status naming what the cells show.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/PickFromList.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "input/DictionFile.h"
#include "platform/ui/TListBox.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/DefaultFrameStyle.h"
#include "text/DefaultFrameStyleList.h"

namespace formeditor_test {
namespace {

namespace key = platform::test::key;
using platform::test::kCtrl;
using platform::test::kNoModifier;
using platform::test::kShift;

class QrnEditViewNamesTest : public FormViewTest {
 protected:
  /// The form opened with the first named cell's name taken away; that cell, the caret in it
  /// and the cells showing their names.
  TableFrame* EditEmptyName(const FormViewRequest& request) {
    OpenForm(request);
    TableFrame* cell = nullptr;
    (void)form->GetForm().GetTables().FirstNamedCell(cell);
    EXPECT_NE(cell, nullptr);
    if (cell == nullptr) return nullptr;
    EXPECT_TRUE(cell->SetName(""));
    ClickCell(cell);
    form->SetCellTextKind(TableFrame::kShowsName);
    EXPECT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
    return cell;
  }
  /// The user's field styles: "公文" in size 60.
  void WriteFieldStyles() {
    DefaultFrameStyleList styles;
    auto* style = new DefaultFrameStyle(B5("公文").c_str());
    style->SetDefaultFormat(0, 0, 60, 100, 0, 0, 0);
    ASSERT_TRUE(styles.Append(style));
    ASSERT_TRUE(DefaultFrameStyleList::SaveForDocType(systemDirectory.c_str(), styles, 1));
  }
  static std::vector<int> Codes(TableFrame* cell) {
    std::vector<int> codes;
    FrameText* text = cell->GetText();
    for (std::int32_t i = 0; text != nullptr && i < text->GetCount(); ++i)
      codes.push_back(text->GetWord(i)->GetCode());
    return codes;
  }
};

// Whatever goes first into an empty name, a "＠" stands before it unless it is one; the
// cell's name is what follows it, and ending the editing shows the cells' texts again.
TEST_F(QrnEditViewNamesTest, ANameTypedOrPickedIntoAnEmptyNameFollowsAnAtSign) {
  struct Case {
    const char* what;
    std::function<void()> enter;
    const char* shown;
    const char* name;
  };
  const Case cases[] = {
      {"typed", [this] { Type("ab"); }, "＠ab", "ab"},
      {"committed by the input method", [this] { platform::test::CommitText(*form, "姓名"); },
       "＠姓名", "姓名"},
      {"picked", [this] { form->Notify(2300, B5("日期").c_str()); }, "＠日期", "日期"},
      {"picked with its sign", [this] { form->Notify(2310, B5("＠文號").c_str()); }, "＠文號",
       "文號"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TableFrame* cell = EditEmptyName(FormRequest());
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(CellText(cell), "");
    c.enter();
    EXPECT_EQ(CellText(cell), B5(c.shown));
    EXPECT_EQ(cell->GetName(), B5(c.name));
    platform::test::PressKey(*form, key::kEscape);
    EXPECT_EQ(form->GetCellTextKind(), TableFrame::kPlain);
    EXPECT_EQ(cell->GetKind(), TableFrame::kPlain);
    EXPECT_EQ(cell->GetName(), B5(c.name));
  }
}

// A name picked into an empty name takes the format of the user's field style of that name;
// while names are shown the picker lists those styles, and it closes with the editing.
TEST_F(QrnEditViewNamesTest, APickedNameTakesItsFieldStyleAndThePickerListsTheStyles) {
  WriteFieldStyles();
  TableFrame* cell = EditEmptyName(WithDictionary());
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(form->IsPhrasePickerShown()) << "the styles are listed";
  form->Notify(2300, B5("公文").c_str());
  EXPECT_EQ(CellText(cell), B5("＠公文"));
  EXPECT_EQ(form->GetInsertionAttributes().size, 60);
  for (std::int32_t i = 0; i < cell->GetText()->GetCount(); ++i)
    EXPECT_EQ(cell->GetText()->GetWord(i)->GetSize(), 60) << i;
  form->Notify(2300, B5("公文").c_str());  // not empty now: no style, the text follows
  EXPECT_EQ(CellText(cell), B5("＠公文公文"));
  platform::test::PressKey(*form, key::kEscape);
  EXPECT_FALSE(form->IsPhrasePickerShown());

  // Without styles there is nothing to list; the texts show the dictionary.
  ASSERT_TRUE(RemoveFile((systemDirectory + "/data/1/frmdef.tpl").c_str(), true));
  cell = EditEmptyName(WithDictionary());
  ASSERT_NE(cell, nullptr);
  EXPECT_FALSE(form->IsPhrasePickerShown());
  form->SetCellTextKind(TableFrame::kPlain);
  EXPECT_TRUE(form->IsPhrasePickerShown());
  EXPECT_EQ(form->GetShownDictionary(), B5("問候語"));
}

// The picker's switch asks the view, which offers the dictionaries and shows the one chosen.
TEST_F(QrnEditViewNamesTest, ThePickersSwitchChoosesTheDictionaryShown) {
  dialogtest::RegisterDialog(IDD_PICK_LIST);
  OpenForm(WithDictionary());
  ASSERT_NE(ClickFirstNamedCell(), nullptr);
  EXPECT_EQ(form->GetShownDictionary(), B5("問候語"));
  ExpectDialog(IDD_PICK_LIST, [this](platform::TDialog& dialog) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    list.SetSelIndex(list.FindExactString(B5("公文用語").c_str()));
    dialogtest::Click(dialog, platform::IDOK);
  });
  form->Notify(QrnEditView::kNotifyDictionary, nullptr);
  EXPECT_EQ(form->GetShownDictionary(), B5("公文用語"));
  EXPECT_TRUE(form->IsPhrasePickerShown());
}

// A cell holds one overlay marker at most: the second is refused with the warning.
TEST_F(QrnEditViewNamesTest, ACellTakesOneOverlayMarker) {
  OpenForm(FormRequest());
  TableFrame* cell = ClickFirstNamedCell();
  ASSERT_NE(cell, nullptr);
  const std::size_t before = Codes(cell).size();
  form->KeyInput(BaseWord::kOverlayMarker, QrnEditView::kTypedCharacter);
  ASSERT_EQ(Codes(cell).size(), before + 1);
  ExpectMessageBox(B5("文中已有套字符號，每個欄框最多只能有一個"), platform::IDOK);
  form->KeyInput(BaseWord::kOverlayMarker, QrnEditView::kTypedCharacter);
  EXPECT_EQ(Codes(cell).size(), before + 1);
}

// The keys act alike on a cell's text and on its name, but for the "＠" a name starts with.
TEST_F(QrnEditViewNamesTest, TheKeyTableInACellsTextAndInItsName) {
  const int at = 0xA249;
  struct Case {
    const char* what;
    std::function<void()> keys;
    std::vector<int> text, name;  // the codes the cell then shows
  };
  const Case cases[] = {
      {"Backspace at the start",
       [this] { platform::test::PressKey(*form, key::kBackspace, kNoModifier, "\b"); },
       {},
       {}},
      {"Enter",
       [this] { platform::test::PressKey(*form, key::kReturn, kNoModifier, "\r"); },
       {13},
       {at, 13}},
      {"Ctrl+Enter",
       [this] { platform::test::PressKey(*form, key::kReturn, kCtrl, "\r"); },
       {3},
       {at, 3}},
      {"a, Left, b",
       [this] {
         Type("a");
         platform::test::PressKey(*form, key::kLeft);
         Type("b");
       },
       {'b', 'a'},
       {at, 'b', 'a'}},
      {"ab, Ctrl+Backspace",
       [this] {
         Type("ab");
         platform::test::PressKey(*form, key::kBackspace, kCtrl, "\x7f");
       },
       {},
       {}},
      {"overwrite: Insert, a, Home, b",
       [this] {
         platform::test::PressKey(*form, key::kInsert);
         Type("a");
         platform::test::PressKey(*form, key::kHome);
         Type("b");
       },
       {'b'},
       {'b', 'a'}},
  };
  for (const bool names : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (names ? " in a name" : " in a text"));
      TableFrame* cell = EditEmptyName(FormRequest());
      ASSERT_NE(cell, nullptr);
      if (!names) {
        form->SetCellTextKind(TableFrame::kPlain);
        cell->GetText()->Clear();
      }
      c.keys();
      EXPECT_EQ(Codes(cell), names ? c.name : c.text);
    }
  }
}

// Shift with an arrow takes the caret to the next cell, which shows what the others show.
TEST_F(QrnEditViewNamesTest, ShiftArrowsMoveBetweenCellsShowingTheirNames) {
  TableFrame* cell = EditEmptyName(FormRequest());
  ASSERT_NE(cell, nullptr);
  BaseTextStream* first = form->GetCaretStream();
  platform::test::PressKey(*form, key::kRight, kShift);
  platform::test::PressKey(*form, key::kDown, kShift);
  ASSERT_NE(form->GetCaretStream(), first);
  EXPECT_EQ(form->GetCaretKind(), QrnEditView::kCellStream);
  // The cell went to shows its name: "＠" and the name, or nothing when it has none.
  BaseTextStream* next = form->GetCaretStream();
  if (next->GetCount() > 0) {
    EXPECT_EQ(next->GetWord(0)->GetCode(), 0xA249);
  }
  EXPECT_EQ(cell->GetKind(), TableFrame::kShowsName);
}

// Enter after an item number in a cell starts the next item; deleting the line end before an
// item renumbers those after it.
TEST_F(QrnEditViewNamesTest, ItemNumbersInACellFollowEnterAndDeletions) {
  Set("ZVTABLE", "AutoFootnote", "1");
  OpenForm(FormRequest());
  TableFrame* cell = ClickFirstNamedCell();
  ASSERT_NE(cell, nullptr);
  FrameText* text = cell->GetText();
  text->Clear();
  ASSERT_TRUE(text->InsertText(B5("一、甲").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  form->SetCaretIndex(text->GetCount());
  platform::test::PressKey(*form, key::kReturn, kNoModifier, "\r");
  EXPECT_EQ(CellText(cell), B5("一、甲\r二、"));
  text->Clear();
  ASSERT_TRUE(text->InsertText(B5("一、甲\r二、乙\r三、丙").c_str(), 0, false, 0, 0, 0,
                               BaseWord::kNoShadeColor));
  form->SetCaretIndex(3);
  platform::test::PressKey(*form, key::kDelete);
  EXPECT_EQ(CellText(cell), B5("一、甲二、乙\r二、丙"));
}

// The text mode's status names what the cells show, then the fonts and the size in 級.
TEST_F(QrnEditViewNamesTest, TheStatusNamesWhatTheCellsShow) {
  host.menuTexts[1501] = B5("編輯文字");
  host.menuTexts[1515] = B5("編輯各欄欄名");
  TableFrame* cell = EditEmptyName(FormRequest());
  ASSERT_NE(cell, nullptr);
  const std::string names = host.statusTexts[QrnEditView::kModePane];
  EXPECT_EQ(names.rfind(B5("編輯各欄欄名,"), 0), 0U) << platform::Big5ToUtf8(names);
  EXPECT_NE(names.find(B5("級")), std::string::npos);
  form->SetCellTextKind(TableFrame::kPlain);
  const std::string texts = host.statusTexts[QrnEditView::kModePane];
  EXPECT_EQ(texts.rfind(B5("編輯文字,"), 0), 0U) << platform::Big5ToUtf8(texts);
}

}  // namespace
}  // namespace formeditor_test
