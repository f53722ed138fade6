// The history viewer on real windows offscreen: opened only with an owner, its lines for a
// field run by run, switching fields, taking the last change run for undo, the commands of
// its menu and the right button that opens it, closing in every way, and its placement from
// and back to [BakDataView].
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Settings.h"
#include "base/ui/FloatingFrame.h"
#include "base/ui/tests/PlacementCases.h"
#include "docfile/BakDateData.h"
#include "docfile/BakDateList.h"
#include "docfile/BakFramedata.h"
#include "docfile/BakWord.h"
#include "docfile/ui/BakDataWindow.h"
#include "docfile/ui/tests/ClientClick.h"
#include "platform/Clock.h"
#include "platform/ui/BackingStore.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/WindowApplication.h"
#include "render/FontTables.h"

namespace {


// Drives the viewer through its static operations and checks it from outside: its lines, its
// pixels, the stored settings and the commands that reach the owner. The fixture builds a history
// of three runs, two of them with changes to one field, and the tests register an owner before
// that field can be shown. Clicks go through a shared helper, with a hook standing in for the
// menu. The viewer is program-wide, so TearDown detaches it before the next test. The placement
// table needs no window and calls Place directly.
TEST(BakDataWindowPlaceTest, StoredPlacesAreKeptOnTheScreen) {
  constexpr int kFont = 16;
  // Each input lists four flags for stored x, y, width and height, then those values, the screen
  // and the font height. With a font of 16 the default is 160 by 240, set at 1024 - 160 = 864. A
  // half-stored pair counts as not stored: width 300 without a height gives 160 by 240. A place
  // past the right edge moves back to 1024 - 300 = 724, past the bottom to 768 - 200 = 568.
  placementtest::ExpectPlacements(
      &BakDataWindow::Place, {
                                 {"nothing stored: top right, 10 by 15 font heights",
                                  {false, false, false, false, 0, 0, 0, 0, 1024, 768, kFont},
                                  {1024 - 160, 0, 160, 240}},
                                 {"stored place and size",
                                  {true, true, true, true, 100, 50, 300, 200, 1024, 768, kFont},
                                  {100, 50, 300, 200}},
                                 {"too wide for the screen",
                                  {true, true, true, true, 0, 0, 5000, 200, 1024, 768, kFont},
                                  {0, 0, 160, 240}},
                                 {"no wider than a font height",
                                  {true, true, true, true, 0, 0, 16, 200, 1024, 768, kFont},
                                  {0, 0, 160, 240}},
                                 {"one size value only",
                                  {true, true, true, false, 0, 0, 300, 0, 1024, 768, kFont},
                                  {0, 0, 160, 240}},
                                 {"beyond the right edge",
                                  {true, true, true, true, 900, 10, 300, 200, 1024, 768, kFont},
                                  {724, 10, 300, 200}},
                                 {"beyond the bottom",
                                  {true, true, true, true, 10, 700, 300, 200, 1024, 768, kFont},
                                  {10, 568, 300, 200}},
                                 {"left of and above the screen",
                                  {true, true, true, true, -40, -5, 300, 200, 1024, 768, kFont},
                                  {0, 0, 300, 200}},
                                 {"one position value only",
                                  {false, true, true, true, 0, 300, 300, 200, 1024, 768, kFont},
                                  {724, 0, 300, 200}},
                             });
}

constexpr int kRestoreCommand = 2301;

// Run 0 and run 2, the current one, hold changes of 主旨; run 1 holds none, to show that it is
// skipped.
class BakDataWindowTest : public ::testing::Test {
 public:  // the ways of closing reach the fixture through a reference
  void SetUp() override {
    ASSERT_TRUE(platform::EnsureWindowApplication());
    ASSERT_TRUE(InitGraphics());
    owner_.Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
    owner_.Attr.X = 10;
    owner_.Attr.Y = 10;
    owner_.Attr.W = 300;
    owner_.Attr.H = 200;
    owner_.Responses.AddCommand(kRestoreCommand, [this] { ++restores_; });
    ASSERT_TRUE(owner_.Create());
    // Fixed before the sessions are added, so that their headers show a known time.
    platform::SetTestClock({2026, 5, 6, 7, 8, 9, 0, 0});
    // Two earlier runs and the current one.
    for (int i = 0; i < 3; ++i) ASSERT_NE(history_.AddSession(), nullptr);
    history_.GetAt(0)->SetSession("秘書室", "王小明");
    history_.GetAt(2)->SetSession("人事室", "李四");
    current_ = history_.GetAt(2);
    // Positions 10 to 12 join into abc; 20 is too far from 12 and stands alone.
    Add(history_.GetAt(0), "主旨", {{10, 'a', 0}, {11, 'b', 0}, {12, 'c', 0}, {20, 0xA5D2, 0}});
    // Positions falling from 12 to 10 read as xyz, the lowest first; kind 2 then starts the run qr
    // at record 3.
    Add(current_, "主旨", {{12, 'z', 1}, {11, 'y', 1}, {10, 'x', 1}, {30, 'q', 2}, {31, 'r', 2}});
  }

  void TearDown() override {
    // A test's hook may hold references to its locals, which are gone by now.
    platform::SetPopupMenuHook({});
    // Closes the viewer and drops the owner before history_ and owner_, which the viewer and its
    // slot point to, are destroyed.
    BakDataWindow::Register(nullptr, -1, -1);
  }

  static void Add(BakDateData* run, const char* field, std::vector<BakWord> words) {
    for (const BakWord& word : words)
      ASSERT_TRUE(run->FindOrAddFrame(field)->GetWords().AddChangeCopy(&word));
  }

  /// Whether anything dark was drawn in the row of the viewer's line.
  static bool RowHasInk(int row) {
    BakDataWindow* viewer = BakDataWindow::GetViewer();
    const platform::BackingStore* store = viewer->GetBackingStore();
    const int height = TextWindow::LineHeight();
    const platform::Rect client = viewer->GetClientRect();
    // Stops at the client's bottom edge; a row wholly below it counts as having no ink.
    for (int y = row * height; y < (row + 1) * height && y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        if ((store->GetPixel(x, y) & 0xFF) < 0x80) return true;
      }
    }
    return false;
  }

  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    BakDataWindow* viewer = BakDataWindow::GetViewer();
    // Without a viewer the list is empty, so a comparison fails instead of reading through null.
    if (viewer == nullptr) return lines;
    for (int i = 0; i < viewer->GetLineCount(); ++i) lines.emplace_back(viewer->GetLine(i));
    return lines;
  }

  void Show(const char* field) { BakDataWindow::ShowHistory(&history_, current_, field, 7); }

  /// A click at a point of the viewer's client area.
  static void Click(bool rightButton, int x, int y) {
    docfile_ui_test::ClickInClient(*BakDataWindow::GetViewer(), x, y, rightButton);
  }

  platform::TWindow owner_{nullptr, "Owner"};
  BakDateList history_;
  BakDateData* current_ = nullptr;
  int restores_ = 0;
};

TEST_F(BakDataWindowTest, NothingOpensWithoutAnOwnerOrWithoutContent) {
  // No owner is registered yet, so even full content opens nothing.
  Show("主旨");
  EXPECT_FALSE(BakDataWindow::IsOpen());
  BakDataWindow::ShowField("主旨");
  EXPECT_FALSE(BakDataWindow::IsOpen());
  BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
  BakDataWindow::ShowHistory(&history_, nullptr, "主旨", 0);
  EXPECT_FALSE(BakDataWindow::IsOpen());
  BakDataWindow::ShowHistory(&history_, current_, "", 0);
  EXPECT_FALSE(BakDataWindow::IsOpen());
  EXPECT_EQ(BakDataWindow::TakeRestoreText(), nullptr);
  std::int32_t position = -5, kind = -5, count = -5;
  EXPECT_FALSE(BakDataWindow::GetRestoreInfo(position, kind, count));
  EXPECT_EQ(position, -5);
}

TEST_F(BakDataWindowTest, AFieldShowsItsChangeRunsUnderEachRunThatTouchedIt) {
  BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
  Show("主旨");
  ASSERT_TRUE(BakDataWindow::IsOpen());
  FloatingFrame* frame = BakDataWindow::GetFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetWindowText(), "歷史文字修改資訊顯示視窗");
  EXPECT_EQ(frame->GetParent(), &owner_);
  // Seven lines: the field's header, then for runs 0 and 2 a run header and two changes each. Run
  // 1 adds nothing, and neither does the line break that ends Render.
  const std::vector<std::string> expected = {
      "顯示[主旨]欄位修改記錄",
      "單位=[秘書室] 使用者=[王小明] [2026/5/6  7:8:9]",
      "新增：abc",
      "新增：甲",
      "單位=[人事室] 使用者=[李四] [2026/5/6  7:8:9]",
      "刪除：xyz",
      "修改：qr",
  };
  EXPECT_EQ(Lines(), expected);
  // Paints now, so that the backing store holds the lines before its pixels are read.
  BakDataWindow::GetViewer()->UpdateWindow();
  EXPECT_TRUE(RowHasInk(0));
  EXPECT_TRUE(RowHasInk(6));
  // Rows count from 0, so row 6 is the last of seven and row 7 must be blank.
  EXPECT_FALSE(RowHasInk(7));
  // The run that never touched the field got an empty entry for it and shows nothing.
  EXPECT_EQ(history_.GetAt(1)->GetFrameList().GetCount(), 1);

  // Another field: its header alone; the same field again changes nothing.
  BakDataWindow::ShowField("說明");
  EXPECT_EQ(Lines(), std::vector<std::string>{"顯示[說明]欄位修改記錄"});
  history_.GetAt(0)->FindOrAddFrame("主旨")->GetWords().DeleteAll();
  BakDataWindow::ShowField("說明");
  EXPECT_EQ(Lines().size(), 1u);
  BakDataWindow::ShowField("主旨");
  // Run 0 was emptied above, so 1 + 3 = 4 lines remain: the field's header and the current run's
  // three.
  EXPECT_EQ(Lines().size(), 4u);
  EXPECT_EQ(BakDataWindow::GetFrame(), frame);  // switched, not opened again

  BakDataWindow::ShowField("");
  EXPECT_FALSE(BakDataWindow::IsOpen());
}

TEST_F(BakDataWindowTest, TheLastChangeRunOfTheCurrentRunIsTakenForUndo) {
  BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
  Show("主旨");
  struct Step {
    const char* text;  // null: nothing left
    std::int32_t position, kind, count;
  };
  // The newest run comes first. The last step finds nothing, and the numbers of the take before
  // it, 10, 1, 3, stay readable.
  const Step steps[] = {{"qr", 30, 2, 2}, {"xyz", 10, 1, 3}, {nullptr, 10, 1, 3}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text != nullptr ? step.text : "none");
    const char* text = BakDataWindow::TakeRestoreText();
    if (step.text == nullptr) {
      EXPECT_EQ(text, nullptr);
    } else {
      ASSERT_NE(text, nullptr);
      EXPECT_STREQ(text, step.text);
    }
    std::int32_t position = 0, kind = 0, count = 0;
    ASSERT_TRUE(BakDataWindow::GetRestoreInfo(position, kind, count));
    EXPECT_EQ(position, step.position);
    EXPECT_EQ(kind, step.kind);
    EXPECT_EQ(count, step.count);
  }
  EXPECT_EQ(current_->FindOrAddFrame("主旨")->GetWords().GetCount(), 0);
  // The earlier run's records are history, never undone.
  EXPECT_EQ(history_.GetAt(0)->FindOrAddFrame("主旨")->GetWords().GetCount(), 4);
  // Taking a run does not redraw, so the lines are rendered again: the emptied current run loses
  // its header, leaving 1 + 3.
  BakDataWindow::Refresh();
  EXPECT_EQ(Lines().size(), 4u);
}

TEST_F(BakDataWindowTest, EveryWayOfClosingLeavesNoViewer) {
  struct Way {
    const char* name;
    void (*close)(BakDataWindowTest&);
  };
  const Way ways[] = {
      {"Close", [](BakDataWindowTest&) { BakDataWindow::Close(); }},
      {"Register", [](BakDataWindowTest& t) { BakDataWindow::Register(&t.owner_, 1, 2); }},
      {"empty field", [](BakDataWindowTest& t) { t.Show(""); }},
      {"menu item",
       [](BakDataWindowTest&) {
         BakDataWindow::GetViewer()->RouteCommand(BakDataWindow::kCloseItem);
       }},
      // What the platform does when the user closes the frame.
      {"frame closed by the user",
       [](BakDataWindowTest&) {
         FloatingFrame* frame = BakDataWindow::GetFrame();
         // A failed ASSERT leaves only this lambda; the loop goes on and the checks after the call
         // still run.
         ASSERT_TRUE(frame->CanClose());
         frame->Destroy();
       }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
    Show("主旨");
    ASSERT_TRUE(BakDataWindow::IsOpen());
    way.close(*this);
    EXPECT_FALSE(BakDataWindow::IsOpen());
    EXPECT_EQ(BakDataWindow::TakeRestoreText(), nullptr);
    EXPECT_EQ(BakDataWindow::GetViewer(), nullptr);
    // It opens again afresh.
    BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
    Show("主旨");
    EXPECT_TRUE(BakDataWindow::IsOpen());
    EXPECT_EQ(Lines().size(), 7u);
    BakDataWindow::Close();
  }
}

TEST_F(BakDataWindowTest, TheRestoreItemSendsTheRegisteredCommandToTheOwner) {
  BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
  Show("主旨");
  // The viewer handles the item itself and sends its restore command up through its frame, which
  // has the owner as parent.
  BakDataWindow::GetViewer()->RouteCommand(BakDataWindow::kRestoreItem);
  EXPECT_EQ(restores_, 1);
  // Registering closes the viewer, so the next Show builds one with -1, for which nothing is sent;
  // the count stays at 1.
  BakDataWindow::Register(&owner_, -1, -1);
  Show("主旨");
  BakDataWindow::GetViewer()->RouteCommand(BakDataWindow::kRestoreItem);
  EXPECT_EQ(restores_, 1);
}

// The right button opens the menu at the pointer only while the shown field has changes
// of the current run to undo; the item chosen is carried out.
TEST_F(BakDataWindowTest, TheRightButtonOpensTheMenuWhileThereIsAChangeToUndo) {
  std::vector<unsigned> items;
  platform::Point shownAt{};
  // 0 means no item is chosen; later steps change it, and the hook reads it by reference.
  unsigned choice = 0;
  // Takes the place of the real menu: it notes the item ids and the point, and its return value is
  // the choice.
  platform::SetPopupMenuHook([&](const platform::TMenu& menu, platform::Point at) {
    items.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      items.push_back(static_cast<unsigned>(menu.GetMenuItemID(i)));
    shownAt = at;
    return choice;
  });
  const std::vector<unsigned> menu{BakDataWindow::kRestoreItem, BakDataWindow::kCloseItem};
  BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
  struct Case {
    const char* name;
    const char* field;
    bool rightButton;
    bool opens;
  };
  const Case cases[] = {
      {"changes of the current run", "主旨", true, true},
      {"the left button", "主旨", false, false},
      {"a field the current run never touched", "說明", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(c.field);
    // Emptied so that ids from an earlier case cannot pass for a menu opened now.
    items.clear();
    Click(c.rightButton, 20, 15);
    EXPECT_EQ(items, c.opens ? menu : std::vector<unsigned>{});
  }
  Show("主旨");
  Click(true, 20, 15);
  int ax = 0, ay = 0, width = 0, height = 0;
  // The menu point is in the viewer's own coordinates, so the client area's offset is added to the
  // click at 20, 15.
  BakDataWindow::GetViewer()->GetClientArea(ax, ay, width, height);
  EXPECT_EQ(shownAt.x, ax + 20);
  EXPECT_EQ(shownAt.y, ay + 15);

  // 回復 sends the restore command; 關閉 closes the viewer.
  choice = BakDataWindow::kRestoreItem;
  Click(true, 20, 15);
  EXPECT_EQ(restores_, 1);
  choice = BakDataWindow::kCloseItem;
  Click(true, 20, 15);
  EXPECT_FALSE(BakDataWindow::IsOpen());

  // With every change of the run taken back there is nothing to undo: no menu.
  Show("主旨");
  // Each take removes one run, qr and then xyz, which empties the current entry.
  ASSERT_NE(BakDataWindow::TakeRestoreText(), nullptr);
  ASSERT_NE(BakDataWindow::TakeRestoreText(), nullptr);
  items.clear();
  Click(true, 20, 15);
  EXPECT_TRUE(items.empty());
}

TEST_F(BakDataWindowTest, AViewerOpensWhereTheLastOneWasClosed) {
  const int font = TextWindow::LineHeight();
  ASSERT_TRUE(SetSettingInt("BakDataView", "MainX", 40));
  ASSERT_TRUE(SetSettingInt("BakDataView", "MainY", 30));
  // 12 by 9 font heights differ from the default 10 by 15, so the default cannot pass for the
  // stored size. Both exceed one font height; a width of just one would be refused.
  ASSERT_TRUE(SetSettingInt("BakDataView", "MainDX", static_cast<std::int16_t>(12 * font)));
  ASSERT_TRUE(SetSettingInt("BakDataView", "MainDY", static_cast<std::int16_t>(9 * font)));
  BakDataWindow::Register(&owner_, kRestoreCommand, 2302);
  Show("主旨");
  ASSERT_TRUE(BakDataWindow::IsOpen());
  // The frame gives the position and the viewer inside it the size; the frame's own size is not
  // what is stored.
  const platform::Rect frame = BakDataWindow::GetFrame()->GetWindowRect();
  EXPECT_EQ(frame.left, 40);
  EXPECT_EQ(frame.top, 30);
  const platform::Rect viewer = BakDataWindow::GetViewer()->GetWindowRect();
  EXPECT_EQ(viewer.right - viewer.left, 12 * font);
  EXPECT_EQ(viewer.bottom - viewer.top, 9 * font);

  BakDataWindow::GetFrame()->MoveWindow(60, 50, frame.right - frame.left, frame.bottom - frame.top);
  // Lets the messages of the move be handled before the viewer closes and saves.
  platform::PumpMessages();
  BakDataWindow::Close();
  std::int16_t x = 0, y = 0, width = 0, height = 0;
  ASSERT_TRUE(GetSettingInt("BakDataView", "MainX", x));
  ASSERT_TRUE(GetSettingInt("BakDataView", "MainY", y));
  ASSERT_TRUE(GetSettingInt("BakDataView", "MainDX", width));
  ASSERT_TRUE(GetSettingInt("BakDataView", "MainDY", height));
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 50);
  EXPECT_EQ(width, 12 * font);
  EXPECT_EQ(height, 9 * font);
}

TEST_F(BakDataWindowTest, TheOwnerGoingFirstTakesTheViewerWithIt) {
  // On the heap, because the test deletes it while the viewer is open.
  auto* owner = new platform::TWindow(nullptr, "Short-lived");
  owner->Attr.Style = platform::WS_POPUP | platform::WS_VISIBLE;
  ASSERT_TRUE(owner->Create());
  BakDataWindow::Register(owner, kRestoreCommand, 2302);
  Show("主旨");
  ASSERT_TRUE(BakDataWindow::IsOpen());
  // The frame is the owner's child and goes with it; the viewer's destructor then has the slot
  // forget it, so no dangling viewer is left.
  delete owner;
  EXPECT_FALSE(BakDataWindow::IsOpen());
  EXPECT_EQ(BakDataWindow::GetFrame(), nullptr);
}

}  // namespace
