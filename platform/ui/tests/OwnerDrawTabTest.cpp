// The tab control and owner-drawn list and combo items: tabs chosen by the program tell
// nobody and the user's choice sends TCN_SELCHANGE; owner-drawn items take their owner's
// height and are drawn by the owner, with their state, in the list, in the combo box's closed
// field and on any drawing device.
#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTabBar>

#include "platform/draw/RasterDevice.h"
#include "platform/ui/DialogResourceTable.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TTab.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace platform {
namespace {

constexpr int kTabs = 140, kCombo = 141, kList = 142, kPlain = 143;

constexpr char kResource[] =
    "dialog 901 \"Owner drawn\"\n"
    "row\n"
    "tab 140 width 120\n"
    "row\n"
    "combo 141 width 80 ownerdraw\n"
    "row\n"
    "list 142 width 80 lines 4 ownerdraw\n"
    "row\n"
    "edit 143\n"
    "buttons\n"
    "button 1 \"OK\" default\n";

constexpr Colour kPlainColour = 0x0000FF;     // red
constexpr Colour kSelectedColour = 0xFF0000;  // blue
constexpr Colour kFieldColour = 0x00FF00;     // green

// Each item fills its rectangle but for a one-pixel margin: red, blue when selected, green in
// a combo box's field; and records what it was asked to draw.
struct Recorder {
  std::vector<OwnerDrawItem> drawn;

  OwnerDraw Make() {
    return OwnerDraw{[](int index) { return 20 + index; },
                     [this](DrawDevice& dc, const OwnerDrawItem& item) {
                       drawn.push_back(item);
                       Brush brush;
                       brush.colour = (item.state & ODS_COMBOBOXEDIT) ? kFieldColour
                                      : (item.state & ODS_SELECTED)   ? kSelectedColour
                                                                      : kPlainColour;
                       dc.FillRect({item.rect.left + 1, item.rect.top + 1, item.rect.right - 1,
                                    item.rect.bottom - 1},
                                   brush);
                     }};
  }
};

Colour ColourAt(const QImage& image, QPoint at) {
  const QRgb rgb = image.pixel(at);
  return static_cast<Colour>(qBlue(rgb)) << 16 | static_cast<Colour>(qGreen(rgb)) << 8 |
         static_cast<Colour>(qRed(rgb));
}

class OwnerDrawTabTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::string error;
    ASSERT_TRUE(DialogResourceTable::Register(kResource, error)) << error;
  }
  void TearDown() override { TDialog::SetExecuteHook({}); }
};

TEST_F(OwnerDrawTabTest, TabsChosenByTheProgramTellNobodyAndTheUsersChoiceIsSent) {
  TDialog dialog(nullptr, 901);
  auto* tabs = new TTab(&dialog, kTabs);
  std::vector<int> chosen;
  dialog.Responses.AddNotify(kTabs, TCN_SELCHANGE,
                             [&](const TMessage&) { chosen.push_back(tabs->GetSel()); });
  TDialog::SetExecuteHook([&](TDialog&) {
    EXPECT_EQ(tabs->GetSel(), -1);
    EXPECT_EQ(tabs->Add("General"), 0);
    EXPECT_EQ(tabs->Add("Layout"), 1);
    EXPECT_EQ(tabs->Add("Print"), 2);
    EXPECT_EQ(tabs->GetCount(), 3);
    EXPECT_EQ(tabs->GetItemText(1), "Layout");
    EXPECT_EQ(tabs->GetItemText(3), "");
    EXPECT_EQ(tabs->SetSel(2), 0);
    EXPECT_EQ(tabs->SetSel(5), -1);
    EXPECT_EQ(tabs->GetSel(), 2);
    EXPECT_TRUE(chosen.empty());
    qobject_cast<QTabBar*>(test::ClientWidget(*tabs))->setCurrentIndex(1);  // the user's click
    EXPECT_EQ(chosen, std::vector<int>{1});
  });
  dialog.Execute();
}

TEST_F(OwnerDrawTabTest, ItemsTakeTheOwnersHeightAndAreDrawnByTheOwnerWithTheirState) {
  TDialog dialog(nullptr, 901);
  auto* combo = new TComboBox(&dialog, kCombo);
  auto* list = new TListBox(&dialog, kList);
  Recorder recorder;
  TDialog::SetExecuteHook([&](TDialog&) {
    ASSERT_TRUE(SetOwnerDraw(*combo, recorder.Make()));
    ASSERT_TRUE(SetOwnerDraw(*list, recorder.Make()));
    EXPECT_FALSE(SetOwnerDraw(*dialog.GetDlgItem(kPlain), recorder.Make()));
    for (const char* item : {"0", "1", "2"}) {
      combo->AddString(item);
      list->AddString(item);
    }
    list->SetSelIndex(1);
    combo->SetSelIndex(2);

    // On any device: white around the owner's drawing.
    RasterDevice device(30, 22);
    ASSERT_TRUE(PaintOwnerDrawnItem(*combo, 1, ODS_SELECTED, device, {0, 0, 30, 22}));
    EXPECT_EQ(device.GetPixel(0, 0), 0xFFFFFFu);
    EXPECT_EQ(device.GetPixel(15, 10), kSelectedColour);
    ASSERT_EQ(recorder.drawn.size(), 1u);
    EXPECT_EQ(recorder.drawn[0].index, 1);
    EXPECT_EQ(recorder.drawn[0].rect, (Rect{0, 0, 30, 22}));
    EXPECT_FALSE(PaintOwnerDrawnItem(*dialog.GetDlgItem(kPlain), 1, 0, device, {0, 0, 30, 22}));

    // The list: each row as high as its owner says, the selected one drawn selected.
    auto* view = qobject_cast<QListWidget*>(test::ClientWidget(*list));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->visualItemRect(view->item(0)).height(), 20);
    EXPECT_EQ(view->visualItemRect(view->item(2)).height(), 22);
    const QImage rows = view->viewport()->grab().toImage();
    EXPECT_EQ(ColourAt(rows, view->visualItemRect(view->item(0)).center()), kPlainColour);
    EXPECT_EQ(ColourAt(rows, view->visualItemRect(view->item(1)).center()), kSelectedColour);

    // The closed combo box shows its current item in its field.
    recorder.drawn.clear();
    QWidget* face = test::ClientWidget(*combo);
    const QImage shown = face->grab().toImage();
    ASSERT_FALSE(recorder.drawn.empty());
    EXPECT_EQ(recorder.drawn.back().index, 2);
    EXPECT_NE(recorder.drawn.back().state & ODS_COMBOBOXEDIT, 0u);
    const Rect& field = recorder.drawn.back().rect;
    EXPECT_EQ(field.left, 0);  // drawn into an item-sized picture
    bool green = false;
    for (int x = 0; x < shown.width() && !green; ++x) {
      green = ColourAt(shown, QPoint(x, shown.height() / 2)) == kFieldColour;
    }
    EXPECT_TRUE(green);
  });
  dialog.Execute();
}

}  // namespace
}  // namespace platform
