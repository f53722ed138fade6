// The frame's three menus walked as a clerk meets them, the enablers of every popup run as
// before it shows: with no window, with the sample letter open and its text edited (its page
// empty, then holding a table, a figure and a picture), and with the sample form open and a
// cell edited. An item is greyed only where its rule is off in
// that state, and the walk names each greyed item with the reason. The commands whose windows
// came last run from the document's menu and refuse where their rule is off.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "dispatch/ui/AddDocManager.h"
#include "editor/PunctuationKeys.h"
#include "editor/ui/QelEditView.h"
#include "editor/ui/tests/InsertSupport.h"
#include "formeditor/ui/QrnEditView.h"
#include "input/ui/DefineKeyEditor.h"
#include "input/ui/SpcCodeInput.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/ui/TDecoratedMDIFrame.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TMenu.h"
#include "render/ImageData.h"
#include "shell/ui/QelMDIChild.h"
#include "shell/ui/tests/AppFixture.h"
#include "shell/ui/tests/UserActions.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace apptest {
namespace {

constexpr unsigned kEditText = 1501;
constexpr unsigned kAttachments = 1145;
constexpr unsigned kSymbolPalette = 1556;
constexpr unsigned kFootnoteKeypad = 1588;
constexpr unsigned kKeyDefinitions = 2002;

/// Items the walk expects greyed, and why their rule is off.
struct Greyed {
  std::vector<unsigned> commands;
  const char* why;
};

class FrameMenuWalkTest : public AppFixture {
 protected:
  platform::TDecoratedMDIFrame& Frame() const { return *app->GetMainWindow(); }

  /// The items of the frame's menu that are greyed once the enablers of every popup ran.
  std::set<unsigned> GreyedItems() const {
    RunMenuEnablers(Frame());
    const platform::TMenu& menu = *Frame().GetMenu();
    std::set<unsigned> greyed;
    for (unsigned id : MenuItemCommands(menu))
      if ((menu.GetMenuState(id) & platform::MF_GRAYED) != 0) greyed.insert(id);
    return greyed;
  }

  /// Each greyed item must be one the list names, and each item named must be greyed: a
  /// reason that no longer holds would keep its item out of the walk.
  void ExpectGreyed(const std::vector<Greyed>& expected) const {
    std::map<unsigned, const char*> reasons;
    for (const Greyed& g : expected)
      for (unsigned id : g.commands) reasons[id] = g.why;
    const std::set<unsigned> greyed = GreyedItems();
    for (unsigned id : greyed)
      EXPECT_TRUE(reasons.contains(id)) << id << " is greyed while its rule says enabled";
    for (const auto& [id, why] : reasons)
      EXPECT_TRUE(greyed.contains(id)) << id << " is enabled, though " << why;
  }

  /// The whole run marked, copied and pasted twice, the last paste undone and a line marked:
  /// the view then has a caret, a block, text on the clipboard, an undo and a redo step.
  void WorkOnTheText() {
    for (unsigned command : {1703u, 1741u, 1742u, 1742u, 1901u, 1702u})
      ASSERT_TRUE(ClickMenuItem(Frame(), command)) << command;
  }

  void OpenLetter() {
    app->OpenDocumentWindow(0, sample.c_str(), "sample", 0, sample.c_str());
    ASSERT_NE(nullptr, app->GetActiveChild());
  }
  QelEditView& Letter() const {
    return dynamic_cast<QelEditView&>(app->GetActiveChild()->GetView());
  }

  /// A table, a figure line and a picture on the letter's current page, as pasting them
  /// would leave them.
  void PutContentOnTheLettersPage() {
    QelEditView& letter = Letter();
    DocData* page = letter.GetDocument().GetOrAddPageGraphics(letter.GetCurrentPage());
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(
        page->GetTables().Append(Table::Create(1000, 1000, 3000, 2000, 0, Table::kSingle, 0)));
    ASSERT_TRUE(page->GetGraphData().AddShape(
        new GraphLine(1000, 2500, 3000, 2500, nullptr, 0, 0, 0), nullptr));
    std::unique_ptr<ImageData> picture = editor_test::SealImage(300, 150);
    ASSERT_NE(nullptr, picture);
    picture->SetPosition(1000, 3000);
    ASSERT_TRUE(page->GetPictureLayer().Append(picture.get()));
    picture.release();
  }

  /// The sample form with the caret in its first named cell.
  void EditTheForm() {
    const std::string form = system + "/letter.qrn";
    app->OpenTableWindow(100, form.c_str(), "公函", 100, form.c_str());
    ASSERT_NE(nullptr, app->GetActiveChild());
    auto& view = dynamic_cast<QrnEditView&>(app->GetActiveChild()->GetView());
    TableFrame* named = nullptr;
    TableList& tables = view.GetForm().GetTables();
    for (std::int32_t t = 0; t < tables.GetCount() && named == nullptr; ++t) {
      LinkList& cells = static_cast<Table*>(tables.At(t))->GetCells();
      for (std::int32_t i = 0; i < cells.GetCount() && named == nullptr; ++i) {
        auto* cell = static_cast<TableFrame*>(cells.At(i));
        if (!cell->GetName().empty()) named = cell;
      }
    }
    ASSERT_NE(nullptr, named) << "the form names its cells after the letter's fields";
    ASSERT_TRUE(view.StartCellText(named, false));
    view.StartTextEditing();
    ASSERT_NE(nullptr, view.GetCaretStream());
  }
};

// Greyed in both views: the clerk's rights and set-up, and what the run offers.
const std::vector<Greyed> kBothViews = {
    {{1153, 1154, 1165, 1166, 1167}, "the clerk is no administrator"},
    {{1403, 1404}, "the clerk has set up no signature and no seal"},
    {{1410}, "no program here serves inserted objects"},
    {{1560, 1561, 1720}, "no phrase-dictionary file is open: the clerk's has no file here"},
    {{1732}, "nothing was searched for yet"},
    {{2015}, "the names allowed to read are for a private document"},
    {{1656, 1657, 1658, 1659, 1660, 1669}, "the caret is in no figure's text"},
};

std::vector<Greyed> Joined(std::vector<Greyed> list, const std::vector<Greyed>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

// 1574 and 1575 are never enabled, but no menu holds them.
TEST_F(FrameMenuWalkTest, EveryItemIsEnabledUnlessItsRuleIsOff) {
  // The administrator without a window: every rule of the frame's commands holds.
  StartApp(1);
  ExpectGreyed({});

  // The clerk edits the letter.
  CurrentRun().UserRights = 0;
  OpenLetter();
  ASSERT_TRUE(ClickMenuItem(Frame(), kEditText));
  ASSERT_NE(nullptr, Letter().GetCaretStream());
  WorkOnTheText();
  const std::vector<Greyed> letter = Joined(
      kBothViews,
      {
          {{1133, 2016}, "the address-book program is not installed"},
          {{1146}, "the letter is no interpellation reply"},
          {{2021}, "no phrase-dictionary file is open"},
          {{1580}, "the caret is on the first page"},
          {{1611, 1612, 1613, 1614, 1615, 1616, 1621, 1622, 1623, 1624, 1663, 1664, 1667, 1682},
           "the caret is in a field, not in a cell or a figure's text"},
          {{1832, 1833, 1834, 1835}, "the letter holds no commendation or appointment records"},
      });
  {
    SCOPED_TRACE("the letter");
    ExpectGreyed(Joined(letter, {
                                    {{1202, 1203, 1204, 1210, 1211, 1216, 1217, 1218, 1220, 1221,
                                      1222, 1223, 1224, 1225, 1230, 1240, 1912, 1914, 1916},
                                     "the letter's page holds no table"},
                                    {{1350, 1351, 1352, 1360}, "the letter's page holds no figure"},
                                    {{1420, 1440}, "the letter's page holds no picture or object"},
                                    {{1801, 1802, 1811, 1812, 1813, 1814, 1830, 1820, 1822,
                                      1823, 1824, 1825, 1831, 1910, 1841, 1843, 1844, 1845,
                                      1851, 1853, 1854, 1855, 1856, 1860, 1903, 1904, 1921},
                                     "the letter's page holds no table, figure or picture"},
                                    {{1920}, "no page of the letter holds any"},
                                }));
  }
  PutContentOnTheLettersPage();
  {
    SCOPED_TRACE("the letter with a table, a figure and a picture on its page");
    ExpectGreyed(letter);
  }

  EditTheForm();
  WorkOnTheText();
  {
    SCOPED_TRACE("the form");
    ExpectGreyed(
        Joined(kBothViews, {
                               // The form view has no phrase input of its own: the item goes on to
                               // the frame, which has no work for it either.
                               {{2021}, "no window on the form's route takes phrase input"},
                               {{1350, 1351, 1352, 1360}, "the form holds no figure"},
                               {{1420, 1440}, "the form holds no picture or object"},
                           }));
  }
}

// The attachment manager, the symbol palette, the footnote keypad and the key definitions,
// each chosen from the letter's menu: its window opens. Where its rule is off (no text for the
// palette and the keypad, a reader's read-only letter for all three) the item refuses; the key
// definitions refuse nothing but store nothing on Cancel.
TEST_F(FrameMenuWalkTest, TheLateCommandsRunFromTheLettersMenuAndRefuseWhereTheirRuleIsOff) {
  StartApp(0);
  OpenLetter();
  EXPECT_FALSE(ClickMenuItem(Frame(), kSymbolPalette)) << "no text to put a symbol in";
  EXPECT_FALSE(ClickMenuItem(Frame(), kFootnoteKeypad)) << "no text to put a code in";

  int listed = -1;
  steps.push_back([&listed](platform::TDialog& dialog) {
    ASSERT_EQ(AddDocManager::IDD_ADD_DOC_MANAGER, dialog.GetResourceId());
    listed =
        dynamic_cast<platform::TListBox&>(*dialog.GetDlgItem(AddDocManager::IDC_LIST)).GetCount();
    dialog.CmCancel();
  });
  EXPECT_TRUE(ClickMenuItem(Frame(), kAttachments));
  EXPECT_EQ(1, listed) << "the letter's schedule";

  ASSERT_TRUE(ClickMenuItem(Frame(), kEditText));
  ASSERT_TRUE(ClickMenuItem(Frame(), kSymbolPalette));
  EXPECT_TRUE(IsSpecialCodeWindowOpen());
  ASSERT_TRUE(ClickMenuItem(Frame(), kSymbolPalette));
  EXPECT_FALSE(IsSpecialCodeWindowOpen()) << "the second choice closes it";

  steps.push_back([](platform::TDialog& dialog) {
    EXPECT_EQ(SpcCodeInput::IDD_SPC_CODE_INPUT, dialog.GetResourceId());
    dialog.CmCancel();
  });
  EXPECT_TRUE(ClickMenuItem(Frame(), kFootnoteKeypad));

  // The first key's text changed in the dialog: kept on OK, dropped on Cancel.
  for (const auto& [answer, typed, kept] :
       {std::tuple{platform::IDOK, "abc", "abc"}, std::tuple{platform::IDCANCEL, "xyz", "abc"}}) {
    steps.push_back([answer, typed](platform::TDialog& dialog) {
      ASSERT_EQ(DefineKeyEditor::IDD_DEFINE_KEY, dialog.GetResourceId());
      auto& keys = dynamic_cast<platform::TListBox&>(*dialog.GetDlgItem(DefineKeyEditor::IDC_KEYS));
      keys.SetCaretIndex(0);
      dialogtest::Notify(dialog, DefineKeyEditor::IDC_KEYS, platform::LBN_SELCHANGE);
      dialog.SetDlgItemText(DefineKeyEditor::IDC_TEXT, typed);
      dialogtest::Click(dialog, DefineKeyEditor::IDC_CHANGE);
      dialogtest::Click(dialog, answer);
    });
    EXPECT_TRUE(ClickMenuItem(Frame(), kKeyDefinitions));
    char text[16] = {};
    GetPunctuationKey(kPunctuationKeys[0], text, sizeof text);
    EXPECT_STREQ(kept, text) << typed;
  }

  // A reader's letter opens read-only.
  app->GetActiveChild()->CloseWindow();
  platform::PumpMessages();
  ASSERT_EQ(nullptr, app->GetActiveChild());
  CurrentRun().UserRights = 2;
  OpenLetter();
  for (unsigned command : {kAttachments, kSymbolPalette, kFootnoteKeypad})
    EXPECT_FALSE(ClickMenuItem(Frame(), command)) << command;
  EXPECT_TRUE(steps.empty());
}

}  // namespace
}  // namespace apptest
