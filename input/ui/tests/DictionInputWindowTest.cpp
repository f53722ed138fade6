// The phrase picker on real windows offscreen: its placement, the lines kept for unchanged
// content, picking by mouse with the counters and the command, the menu by display mode, the
// switch handed to the owner or done in place, the phrase editor run from the menu with the
// file saved, and the placement stored at close and used again.
#include "input/ui/DictionInputWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/StringList.h"
#include "base/ui/FloatingFrame.h"
#include "base/ui/PickFromList.h"
#include "base/ui/TextWindow.h"
#include "base/ui/tests/PlacementCases.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ui/DictionFieldEditor.h"
#include "platform/FileSystem.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowSnapshot.h"
#include "render/FontTables.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace {

// The owner registers its responses under these two ids and the picker is told the same ids, so a
// response that runs shows that the picker sent the command to its owner.
constexpr int kPhrasePick = 2300;
constexpr int kDictionarySwitch = 1560;

// Place is called directly, without a window. With a line height of 16 the default size is 10 * 16
// = 160 by 15 * 16 = 240, and the default left edge is 1024 - 160 = 864. A width of 16 is refused
// and takes the usable height of 100 with it, while the stored position stays. A left edge of 2000
// is pulled back to 1024 - 300 = 724 and a top of -5 to 0.
TEST(DictionInputWindowPlaceTest, StoredValuesOrTenByFifteenLinesAtTheTopRight) {
  constexpr int kFont = 16;
  placementtest::ExpectPlacements(
      &DictionInputWindow::Place,
      {
          {"nothing stored",
           {false, false, false, false, 0, 0, 0, 0, 1024, 744, kFont},
           {1024 - 160, 0, 160, 240}},
          {"width equal to the line height refused",
           {true, true, true, true, 10, 20, kFont, 100, 1024, 744, kFont},
           {10, 20, 160, 240}},
          {"stored and usable",
           {true, true, true, true, 10, 20, 300, 100, 1024, 744, kFont},
           {10, 20, 300, 100}},
          {"position pulled onto the screen",
           {true, true, true, true, 2000, -5, 300, 100, 1024, 744, kFont},
           {1024 - 300, 0, 300, 100}},
      });
}

// The picker is reached through global functions and not owned by the fixture. SetUp provides
// fonts, a private settings directory, an owner window and a file of three dictionaries; each test
// then names the owner and calls Show. The owner's responses fill picks and switches, which tell
// what the picker sent.
class DictionInputWindowTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The fonts come first, because the line height used further down depends on them.
    ASSERT_TRUE(InitGraphicsFrom({ChineseFace("細明體"), WesternFace("Arial")}));
    // The directory is changed before the caches are emptied, so that the next lookup of a setting
    // goes to the test's own directory.
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::ResetFileSystemCaches();
    ResetSettingsCache();
    owner.Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
    owner.Attr.W = 300;
    owner.Attr.H = 200;
    // The pick is read inside the response, so the test records what an owner would get at the
    // moment the command arrives.
    owner.Responses.AddCommand(kPhrasePick, [this] {
      const char* pick = GetDictionInputPick();
      picks.emplace_back(pick != nullptr ? pick : "<none>");
    });
    owner.Responses.AddCommand(kDictionarySwitch, [this] { ++switches; });
    ASSERT_TRUE(owner.Create());
    // Fixed lines in a fixed window: 20 phrases, 15 lines shown.
    ASSERT_TRUE(SetSetting("DictionInput", "MainDX", "200"));
    // The height is stored as exactly 15 lines. With 20 phrases the picker can then scroll, which
    // the scroll test relies on.
    ASSERT_TRUE(SetSetting("DictionInput", "MainDY",
                           std::to_string(15 * TextWindow::LineHeight()).c_str()));
    DictionField* common = file.FindOrAddField("常用");
    // The number in each phrase equals its index, so a picked text directly tells which line was
    // hit.
    for (int i = 0; i < 20; ++i)
      ASSERT_NE(common->AppendWord(("詞" + std::to_string(i)).c_str()), nullptr);
    ASSERT_NE(file.FindOrAddField("地名")->AppendWord("臺北"), nullptr);
    // This dictionary stays without phrases, as the case of a name that exists but has nothing to
    // show.
    ASSERT_NE(file.FindOrAddField("空的"), nullptr);
  }
  void TearDown() override {
    // The owner is a member of this fixture, so the picker's global state must let go of it before
    // it is destroyed.
    SetDictionInputWindowOwner(nullptr, -1, -1);
    ResetSettingsCache();
    unsetenv("ZAVON_WINDIR");
    platform::ResetFileSystemCaches();
  }

  // The reference is to the one global picker and is good until that closes. The check is an
  // EXPECT because gtest's ASSERT macros need a function that returns void.
  DictionInputWindow& Show(const char* name, int mode = 0) {
    ShowDictionInputField(&file, name, mode);
    EXPECT_TRUE(IsDictionInputWindowOpen());
    return *GetDictionInputWindow();
  }

  // The row is counted from the top of the window and not from the first phrase: after scrolling
  // down by one, row 0 hits phrase 1. The added pixel puts the point inside the line and not on
  // its upper edge.
  static void Click(DictionInputWindow& picker, int row,
                    unsigned message = platform::WM_LBUTTONDOWN) {
    picker.MouseInput(message, 5, row * TextWindow::LineHeight() + 1, 0);
  }

  DictionWord& Word(const char* field, int index) { return *file.FindField(field)->WordAt(index); }

  platform::test::TempDir dir;
  platform::TWindow owner{nullptr, "Owner"};
  DictionFile file;
  std::vector<std::string> picks;
  int switches = 0;
};

TEST_F(DictionInputWindowTest, ShowsOnlyWithAnOwnerAndADictionaryThatHoldsPhrases) {
  ShowDictionInputField(&file, "常用", 0);
  EXPECT_FALSE(IsDictionInputWindowOpen()) << "no owner";
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  DictionInputWindow& picker = Show("常用");
  EXPECT_EQ(picker.GetLineCount(), 20);
  EXPECT_EQ(GetDictionInputField(), file.FindField("常用"));
  ASSERT_NE(picker.GetParent(), nullptr);
  EXPECT_EQ(picker.GetParent()->GetWindowText(), "詞彙選擇視窗");
  for (const char* nothing : {"空的", "沒有"}) {
    // The picker is opened again before each refused name, so the check after it proves that an
    // open window was closed, and not merely that none appeared.
    Show("常用");
    ShowDictionInputField(&file, nothing, 0);
    EXPECT_FALSE(IsDictionInputWindowOpen()) << nothing;
    EXPECT_EQ(GetDictionInputField(), nullptr);
  }
  Show("常用");
  // A missing file and, further down, an empty list must close an open picker just as an empty
  // dictionary does.
  ShowDictionInputField(nullptr, "常用", 0);
  EXPECT_FALSE(IsDictionInputWindowOpen());
  StringList empty;
  Show("常用");
  ShowDictionInputList(&empty);
  EXPECT_FALSE(IsDictionInputWindowOpen());
}

TEST_F(DictionInputWindowTest, UnchangedContentKeepsItsLinesAndScrollAChangeRebuilds) {
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  DictionInputWindow& picker = Show("常用");
  // One press of the down key moves the view by one line, so the top line is now phrase 1.
  picker.KeyInput(0, static_cast<KeyCode>(kVirtualKey + platform::VK_DOWN));
  int offset = 0, top = 0;
  picker.GetScrollPosition(offset, top);
  ASSERT_EQ(top, 1);
  Click(picker, 0);
  ASSERT_NE(GetDictionInputPick(), nullptr);

  Show("常用");
  // The earlier reference still serves, because showing content again reuses the open window.
  picker.GetScrollPosition(offset, top);
  EXPECT_EQ(top, 1) << "same phrases: lines and scroll kept";
  EXPECT_STREQ(GetDictionInputPick(), "詞1") << "and the pick";

  // One more phrase makes the content different, so the scroll position and the pick are dropped
  // together with the old lines.
  ASSERT_NE(file.FindField("常用")->AppendWord("新詞"), nullptr);
  Show("常用");
  picker.GetScrollPosition(offset, top);
  EXPECT_EQ(top, 0) << "rebuilt";
  EXPECT_EQ(picker.GetLineCount(), 21);
  EXPECT_EQ(GetDictionInputPick(), nullptr);

  // A plain list: kept when equal, rebuilt when one entry differs.
  StringList values;
  for (const char* v : {"甲", "乙", "丙"}) ASSERT_TRUE(values.Add(v));
  ShowDictionInputList(&values);
  // A plain list belongs to no dictionary, so there is no current field.
  EXPECT_EQ(GetDictionInputField(), nullptr);
  Click(picker, 2);
  ShowDictionInputList(&values);
  EXPECT_STREQ(GetDictionInputPick(), "丙");
  // The number of entries stays at three and only the middle text changes, so the picker has to
  // compare the texts and not just the count.
  ASSERT_TRUE(values.SetAt(1, "丁"));
  ShowDictionInputList(&values);
  EXPECT_EQ(GetDictionInputPick(), nullptr);
  EXPECT_STREQ(picker.GetLine(1), "丁");
}

TEST_F(DictionInputWindowTest, AClickCountsThePhraseAndHandsItToTheOwner) {
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  DictionInputWindow& picker = Show("常用");
  Word("常用", 3).SetCount(41);
  Click(picker, 3);
  Click(picker, 3, platform::WM_LBUTTONDBLCLK);
  Click(picker, 4, platform::WM_LBUTTONUP);
  Click(picker, 4, platform::WM_RBUTTONDOWN);
  EXPECT_EQ(picks, (std::vector<std::string>{"詞3", "詞3"})) << "press and double click";
  EXPECT_EQ(Word("常用", 3).GetCount(), 43);
  EXPECT_EQ(Word("常用", 4).GetCount(), 0);

  // Below the last line: nothing.
  ShowDictionInputField(&file, "地名", 0);
  // Row 5 lies within the window, but this dictionary has a single phrase, so no line is there to
  // pick.
  Click(picker, 5);
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_EQ(Word("地名", 0).GetCount(), 0);

  // Above ten million every counter of the dictionary halves, the picked one included.
  ShowDictionInputField(&file, "常用", 0);
  // The click counts first and halves afterwards: (10000000 + 1) / 2 = 5000000 with the remainder
  // dropped, and 7 / 2 = 3. Halving before counting would give 5000001.
  Word("常用", 0).SetCount(DictionInputWindow::kCounterLimit);
  Word("常用", 1).SetCount(7);
  Click(picker, 0);
  EXPECT_EQ(Word("常用", 0).GetCount(), 5000000);
  EXPECT_EQ(Word("常用", 1).GetCount(), 3);
}

TEST_F(DictionInputWindowTest, APlainListPicksWithoutCountingOrMenuAndMinusOneSendsNothing) {
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  StringList values;
  ASSERT_TRUE(values.Add("常用"));
  ShowDictionInputList(&values);
  DictionInputWindow& picker = *GetDictionInputWindow();
  int menus = 0;
  // An answer of 0 stands for a menu closed without a choice; the hook only counts how often a
  // menu would open.
  platform::SetPopupMenuHook([&menus](const platform::TMenu&, platform::Point) {
    ++menus;
    return 0u;
  });
  // The menu belongs to the release of the right button, and a plain list has none.
  picker.MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  EXPECT_EQ(menus, 0);
  Click(picker, 0);
  EXPECT_EQ(picks, std::vector<std::string>{"常用"});
  EXPECT_EQ(file.FindField("常用")->WordAt(0)->GetCount(), 0) << "a list counts nothing";

  // With -1 for both commands the pick is still remembered and the phrase still counted; only the
  // message to the owner is left out.
  SetDictionInputWindowOwner(&owner, -1, -1);
  DictionInputWindow& quiet = Show("常用");
  Click(quiet, 2);
  EXPECT_EQ(picks.size(), 1u) << "pick command -1 sends nothing";
  EXPECT_STREQ(GetDictionInputPick(), "詞2");
  EXPECT_EQ(Word("常用", 2).GetCount(), 1);
}

TEST_F(DictionInputWindowTest, TheMenuFollowsTheModeAndTheSwitchGoesToTheOwnerOrIsDoneHere) {
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  std::vector<std::vector<unsigned>> shown;
  unsigned answer = 0;
  // The hook reads answer by reference, so the test changes the menu's choice later by assigning
  // to it, without setting another hook.
  platform::SetPopupMenuHook([&](const platform::TMenu& menu, platform::Point) {
    std::vector<unsigned> ids;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      ids.push_back(static_cast<unsigned>(menu.GetMenuItemID(i)));
    shown.push_back(ids);
    return answer;
  });
  // Modes 0 and 1 offer the same four items, while mode 2 drops 1280 and 1281 and keeps the other
  // two. The answer is still 0, so nothing is carried out yet.
  for (int mode : {0, 1, 2}) Show("常用", mode).MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  EXPECT_EQ(shown, (std::vector<std::vector<unsigned>>{
                       {1282, 1280, 1281, 1283}, {1282, 1280, 1281, 1283}, {1282, 1283}}));

  answer = DictionInputWindow::kSwitchItem;
  Show("常用").MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  EXPECT_EQ(switches, 1) << "the owner chooses";
  // With a switch command set, the picker only notifies the owner and keeps its dictionary.
  EXPECT_EQ(GetDictionInputField(), file.FindField("常用"));

  // Without a switch command the picker offers the file's dictionaries itself.
  SetDictionInputWindowOwner(&owner, kPhrasePick, -1);
  std::vector<std::string> offered;
  Drive([&offered](platform::TDialog& dialog) {
    ASSERT_EQ(dialog.GetResourceId(), IDD_PICK_LIST);
    EXPECT_EQ(dialog.GetWindowText(), "選擇詞庫");
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->GetCount(); ++i) offered.push_back(list->GetString(i));
    // The list opens on the dictionary being shown, found by its name.
    EXPECT_EQ(list->GetSelIndex(), list->FindExactString("常用"));
    list->SetSelIndex(list->FindExactString("地名"));
    dialogtest::Click(dialog, platform::IDOK);
  });
  RegisterDialogs({IDD_PICK_LIST});
  Show("常用").MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  // The dictionary without phrases is offered as well, so the list has all three names.
  EXPECT_EQ(offered.size(), 3u);
  EXPECT_EQ(GetDictionInputField(), file.FindField("地名"));
  // The count is still 1 from the earlier round: a switch done in place sends the owner nothing.
  EXPECT_EQ(switches, 1);

  answer = DictionInputWindow::kCloseItem;
  GetDictionInputWindow()->MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  EXPECT_FALSE(IsDictionInputWindowOpen());
}

TEST_F(DictionInputWindowTest, EditingFromTheMenuSavesTheFileAndShowsTheNewPhraseFirst) {
  const std::string path = dir.path() + "/phrases.dic";
  // The path has to be set before the edit, as it is where the picker saves the file afterwards.
  file.SetPath(path.c_str());
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  RegisterDialogs({DictionFieldEditor::IDD_DICTION_FIELD_EDITOR});
  Drive([](platform::TDialog& dialog) {
    ASSERT_EQ(dialog.GetResourceId(), DictionFieldEditor::IDD_DICTION_FIELD_EDITOR);
    dialog.SetDlgItemText(DictionFieldEditor::IDC_PHRASE, "新詞");
    dialogtest::Click(dialog, DictionFieldEditor::IDC_ADD);
    dialogtest::Click(dialog, DictionFieldEditor::IDC_CLOSE);
  });
  platform::SetPopupMenuHook([](const platform::TMenu&, platform::Point) {
    return unsigned{DictionInputWindow::kEditItem};
  });
  DictionInputWindow& picker = Show("常用");
  picker.MouseInput(platform::WM_RBUTTONUP, 5, 5, 0);
  EXPECT_STREQ(picker.GetLine(0), "新詞");
  // A second object reads the file from disk, so the check cannot be met by the phrase held in
  // memory.
  DictionFile saved;
  ASSERT_TRUE(saved.Read(path.c_str()));
  EXPECT_STREQ(saved.FindField("常用")->WordAt(0)->GetText(), "新詞");
}

TEST_F(DictionInputWindowTest, ReopensWhereAndAsLargeAsItWasClosed) {
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  DictionInputWindow& picker = Show("常用");
  platform::TWindow* frame = picker.GetParent();
  // The frame is moved and the picker inside it takes its size from that. Both rectangles are read
  // before closing, since the windows are not to be used after it.
  frame->MoveWindow(40, 50, 260, 300);
  const platform::Rect size = picker.GetWindowRect();
  const platform::Rect place = frame->GetWindowRect();
  CloseDictionInputWindow();
  EXPECT_FALSE(IsDictionInputWindowOpen());
  std::int16_t x = 0, dx = 0;
  ASSERT_TRUE(GetSettingInt("DictionInput", "MainX", x));
  ASSERT_TRUE(GetSettingInt("DictionInput", "MainDX", dx));
  // The two stored values come from different windows: the position is the frame's and the width
  // is the picker's own, without the frame's border.
  EXPECT_EQ(x, place.left);
  EXPECT_EQ(dx, size.right - size.left);

  DictionInputWindow& again = Show("常用");
  // The new frame is compared by position and the new picker by size, the same split as in the
  // stored values.
  const platform::Rect reopened = again.GetParent()->GetWindowRect();
  EXPECT_EQ(reopened.left, place.left);
  EXPECT_EQ(reopened.top, place.top);
  EXPECT_EQ(again.GetWindowRect().right - again.GetWindowRect().left, size.right - size.left);
  EXPECT_EQ(again.GetWindowRect().bottom - again.GetWindowRect().top, size.bottom - size.top);
}

// For a person to look at: the picker in its frame, beside nothing.
TEST_F(DictionInputWindowTest, Screenshot) {
  const std::string path = testsupport::ScreenshotPath("phrase-picker.png");
  if (path.empty()) GTEST_SKIP() << "no pictures asked for";
  SetDictionInputWindowOwner(&owner, kPhrasePick, kDictionarySwitch);
  DictionInputWindow& picker = Show("常用");
  // Paints the frame at once, so that the picture taken next shows finished contents.
  picker.GetParent()->UpdateWindow();
  EXPECT_TRUE(platform::SaveWindowSnapshot(*picker.GetParent(), path.c_str()));
}

}  // namespace
