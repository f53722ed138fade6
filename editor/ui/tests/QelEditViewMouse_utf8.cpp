// The document view's mouse, sent as real events through the window layer: each mode's press
// and the tracker it starts, cancels, the context menus, the mode's status text and the
// pointer's position, text clicks, marking and the block drag.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "base/ListNode.h"
#include "base/ui/InputPositionDialog.h"
#include "content/DocData.h"
#include "content/GraphData.h"
#include "content/GraphLine.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QRNPaper.h"
#include "docfile/TextFrameList.h"
#include "editor/MouseModeTable.h"
#include "editor/PageViewport.h"
#include "editor/ui/BoundMoveBoxPuller.h"
#include "editor/ui/BoxPuller.h"
#include "editor/ui/ChangeGraphShapePuller.h"
#include "editor/ui/FixedBoxPuller.h"
#include "editor/ui/FixedGraphLinePuller.h"
#include "editor/ui/FixedGroupGraphPuller.h"
#include "editor/ui/FixedLinePuller.h"
#include "editor/ui/FixedTablePuller.h"
#include "editor/ui/LinePuller.h"
#include "editor/ui/LineToCirclePuller.h"
#include "editor/ui/LineToCurvePuller.h"
#include "editor/ui/MoveBoxPuller.h"
#include "editor/ui/MoveGraphLinePuller.h"
#include "editor/ui/MoveGroupGraphPuller.h"
#include "editor/ui/MoveTableHLinePuller.h"
#include "editor/ui/MoveTablePuller.h"
#include "editor/ui/PatternBoxPuller.h"
#include "editor/ui/ScaleBoxPuller.h"
#include "editor/ui/SnapLinePuller.h"
#include "editor/ui/TableAngleSizePuller.h"
#include "editor/ui/TableHVLinePuller.h"
#include "editor/ui/TableTwoLineDistancePuller.h"
#include "editor/ui/TextMarkPuller.h"
#include "editor/ui/tests/AreaMouseEvent.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/ui/DragCursor.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "testsupport/render/FontTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace editor_test {
namespace {

class QelEditViewMouseTest : public EditViewTest {
 protected:
  void TearDown() override {
    platform::SetPopupMenuHook({});
    EditViewTest::TearDown();
  }

  /// A mouse event at a page point (0.1 mm) of the current page.
  void Mouse(QEvent::Type type, int px, int py, Qt::MouseButton button, Qt::MouseButtons buttons,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    AtPixel(type, view->ToDeviceX(px), view->ToDeviceY(py), button, buttons, modifiers);
  }
  /// The same at a page-area pixel.
  void AtPixel(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    SendAreaMouse(*view, type, x, y, button, buttons, modifiers);
  }
  void Press(int px, int py, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Mouse(QEvent::MouseButtonPress, px, py, Qt::LeftButton, Qt::LeftButton, modifiers);
  }
  void Release(int px, int py) {
    Mouse(QEvent::MouseButtonRelease, px, py, Qt::LeftButton, Qt::NoButton);
  }
  void Drag(int px, int py) { Mouse(QEvent::MouseMove, px, py, Qt::NoButton, Qt::LeftButton); }
  /// A press and a release on the pixel that shows the page point at the press.
  void ClickAt(int px, int py) {
    const int x = view->ToDeviceX(px), y = view->ToDeviceY(py);
    AtPixel(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
    AtPixel(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  }
  void RightClick(int px, int py) {
    Mouse(QEvent::MouseButtonPress, px, py, Qt::RightButton, Qt::RightButton);
    Mouse(QEvent::MouseButtonRelease, px, py, Qt::RightButton, Qt::NoButton);
  }

  /// A page point well inside what the view shows.
  void ShownPoint(int& px, int& py) const {
    int x0, y0, x1, y1;
    view->GetVisibleArea(x0, y0, x1, y1);
    px = (x0 * 2 + x1) / 3;
    py = (y0 * 2 + y1) / 3;
  }

  /// A table of one cell round the page point, on the current page.
  Table* PutTable(int px, int py) {
    Table* table = Table::Create(px - 100, py - 100, px + 100, py + 100, 0, Table::kSingle, 0);
    TableVLine* l = nullptr;
    TableHLine* t = nullptr;
    TableVLine* r = nullptr;
    TableHLine* b = nullptr;
    table->GetBorderLines(l, t, r, b);
    EXPECT_NE(table->AddCell(l, t, r, b), nullptr);
    DocData* page = view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage());
    EXPECT_TRUE(page->GetTables().Append(table));
    return table;
  }

  /// Where the word `i` of the field stands, a little inside it.
  static void WordPoint(LinkTextStream& field, std::int32_t i, int& px, int& py) {
    field.GetWord(i)->GetPosition(px, py);
    px += 5;
    py += 5;
  }
  LinkTextStream* Subject() {
    LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
    EXPECT_NE(field, nullptr);
    return field;
  }

  /// The type name of the tracker a press at the page point starts in `mode` ("" for none).
  /// A release outside the page area then leaves every mode without its tracker.
  std::string TrackerAfterPress(int mode, int px, int py) {
    view->SetMode(mode);
    Press(px, py);
    Puller* tracker = view->GetActivePuller();
    const std::string kind = tracker == nullptr ? "" : typeid(*tracker).name();
    AtPixel(QEvent::MouseButtonRelease, -5, -5, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(view->GetActivePuller(), nullptr) << mode;
    view->CancelMouseAction(0, 0);  // ends a pick a press began
    return kind;
  }

  /// The items of the next pop-up menu, chosen nothing.
  std::vector<unsigned> MenuAt(int px, int py) {
    std::vector<unsigned> ids;
    platform::SetPopupMenuHook([&ids](const platform::TMenu& menu, platform::Point) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        ids.push_back(static_cast<unsigned>(menu.GetMenuItemID(i)));
      return 0u;
    });
    RightClick(px, py);
    return ids;
  }
};

TEST_F(QelEditViewMouseTest, EveryModesPressHitsWhatItNeedsAndStartsItsTracker) {
  OpenView(SampleLetterRequest());
  view->EndTextEditing();
  int px, py;
  ShownPoint(px, py);
  // An empty page: only the modes that need nothing start a tracker.
  for (int i = 0; i < mouse_mode::Count(); ++i) {
    const mouse_mode::Row row = mouse_mode::At(i);
    if (row.hit == mouse_mode::Hit::Text) continue;
    const bool tracks = row.hit == mouse_mode::Hit::Nothing;
    EXPECT_EQ(!TrackerAfterPress(row.mode, px + 30, py + 40).empty(), tracks) << row.mode;
  }
  EXPECT_FALSE(view->IsModified());

  // A table round the point and a figure line below it: each mode finds its own kind of
  // element and starts its own tracker, or refuses what is not its kind.
  PutTable(px, py);
  DocData* page = view->GetDocument().GetPageGraphics(view->GetCurrentPage());
  ASSERT_TRUE(page->GetGraphData().AddShape(
      new GraphLine(px - 100, py + 300, px + 100, py + 300, nullptr, 0, 0, 0), nullptr));

  struct Case {
    int mode;
    bool onFigure;        ///< pressed next to the figure line, else inside the table
    const char* tracker;  ///< its type's name; "" for none
  };
  const Case cases[] = {
      {1201, false, typeid(BoxPuller).name()},
      {1202, false, typeid(FixedTablePuller).name()},
      {1204, false, typeid(TableAngleSizePuller).name()},
      {1210, false, typeid(PatternBoxPuller).name()},
      {1211, false, typeid(TableHVLinePuller).name()},
      {1216, false, typeid(LinePuller).name()},
      {1221, false, typeid(TableTwoLineDistancePuller).name()},
      {1222, false, typeid(TableTwoLineDistancePuller).name()},
      {1223, false, typeid(MoveTableHLinePuller).name()},
      {1224, false, ""},  // only border rulings: refused
      {1230, false, typeid(FixedLinePuller).name()},
      {1230, true, ""},   // a figure line: refused
      {1240, false, ""},  // no diagonal
      {1350, true, typeid(SnapLinePuller).name()},
      {1351, true, typeid(LineToCurvePuller).name()},
      {1352, true, typeid(LineToCirclePuller).name()},
      {1360, true, typeid(ChangeGraphShapePuller).name()},
      {1420, false, ""},  // a table is no image
      {1440, false, ""},  // nor an OLE object
      {1801, false, typeid(MoveTableHLinePuller).name()},
      {1801, true, typeid(MoveGraphLinePuller).name()},
      {1802, false, ""},  // a border ruling: refused
      {1802, true, typeid(FixedGraphLinePuller).name()},
      {1813, true, typeid(FixedGraphLinePuller).name()},
      {1820, false, typeid(MoveTablePuller).name()},
      {1820, true, typeid(MoveGroupGraphPuller).name()},
      {1822, false, typeid(FixedTablePuller).name()},
      {1822, true, typeid(FixedGroupGraphPuller).name()},
      {1824, false, typeid(ScaleBoxPuller).name()},
      {1830, false, typeid(FixedBoxPuller).name()},
      {1831, true, ""},  // a figure is neither a table nor a graphic file
      {1841, false, typeid(MoveBoxPuller).name()},
      {1844, false, typeid(ScaleBoxPuller).name()},
  };
  for (const Case& c : cases) {
    const std::string kind = c.onFigure ? TrackerAfterPress(c.mode, px, py + 295)
                                        : TrackerAfterPress(c.mode, px + 30, py + 40);
    EXPECT_EQ(kind, c.tracker) << c.mode << (c.onFigure ? " on the figure" : " in the table");
  }
  EXPECT_FALSE(view->IsModified());
}

TEST_F(QelEditViewMouseTest, BothButtonsCancelTheDragAndTheLeftButtonAloneMovesIt) {
  OpenView(SampleLetterRequest());
  int px, py;
  ShownPoint(px, py);
  view->SetMode(1201);
  const int inputs = host.userInputs;
  Press(px, py);
  ASSERT_NE(view->GetActivePuller(), nullptr);
  Drag(px + 50, py + 50);
  EXPECT_EQ(host.userInputs, inputs + 2) << "a press and a drag tell the program";
  EXPECT_NE(view->GetActivePuller(), nullptr);
  // The right button while the left is held: a cancel, whichever button came second.
  Mouse(QEvent::MouseButtonPress, px + 50, py + 50, Qt::RightButton,
        Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  EXPECT_EQ(view->GetMode(), 1201);

  view->SetMode(QelEditView::kZoomBox);
  Press(px, py);
  ASSERT_NE(view->GetActivePuller(), nullptr);
  Mouse(QEvent::MouseButtonPress, px, py, Qt::LeftButton, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing) << "the zoom box returns to text";
  EXPECT_FALSE(view->IsModified());
}

TEST_F(QelEditViewMouseTest, ContextMenusFollowTheSituation) {
  OpenView(SampleLetterRequest());
  int px, py;
  ShownPoint(px, py);
  view->EndTextEditing();
  view->SetMode(1201);
  const std::vector<unsigned> nothing{1501, 1582, 0, 1113, 1114, 0, 1126, 1127, 0, 1130, 1131};
  EXPECT_EQ(MenuAt(px, py), nothing);

  PutTable(px, py);
  const std::vector<unsigned> table{1501, 0,    1820, 1822, 1801, 1802, 1811, 0,    1210,
                                    1211, 1216, 0,    1220, 1221, 1222, 1223, 1224, 1225};
  EXPECT_EQ(MenuAt(px, py), table);

  LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
  ASSERT_NE(field, nullptr);
  view->SetCaretStream(field, QelEditView::kFieldStream);
  view->SetMode(QelEditView::kTextEditing);
  std::vector<unsigned> editing = MenuAt(px, py);
  std::erase(editing, 1742u);  // what the clipboard holds decides
  EXPECT_EQ(editing,
            (std::vector<unsigned>{1501, 1530, 0, 1541, 1601, 1680, 1681, 0, 1730, 1731, 0, 1599}));

  // The chosen command reaches the view: a mode command enters its mode.
  platform::SetPopupMenuHook([](const platform::TMenu&, platform::Point) { return 1501u; });
  view->EndTextEditing();
  view->SetMode(1201);
  RightClick(px, py);
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing) << "1501 starts text editing";
  view->EndTextEditing();
  platform::SetPopupMenuHook([](const platform::TMenu&, platform::Point) { return 1202u; });
  RightClick(px, py);
  EXPECT_EQ(view->GetMode(), 1202);
}

TEST_F(QelEditViewMouseTest, OpenModeEightAsksToCancelTheSigningInsteadOfAMenu) {
  EditViewRequest request = SampleLetterRequest();
  request.openMode = QelEditView::kModeSignImages;
  OpenView(request);
  int px, py;
  ShownPoint(px, py);
  ExpectMessageBox(B5("是否取消用印？"), platform::IDCANCEL);
  EXPECT_EQ(MenuAt(px, py), std::vector<unsigned>{}) << "no menu";
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeSignImages);
  EXPECT_EQ(host.closes, 0);
  ExpectMessageBox(B5("是否取消用印？"), platform::IDOK);
  RightClick(px, py);
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeClose);
  EXPECT_TRUE(view->GetRequest().noSaveRequest);
  platform::PumpMessages();
  EXPECT_EQ(host.closes, 1);
}

TEST_F(QelEditViewMouseTest, StatusTextsOfModesPreviewAndPosition) {
  host.menuTexts[1201] = B5("畫表格外框");
  OpenView(SampleLetterRequest());
  view->SetMode(1201);
  EXPECT_EQ(host.statusTexts[QelEditView::kModePane], B5("畫表格外框"));

  // The text mode's text is left alone while fonts, sizes and field stay.
  LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
  ASSERT_NE(field, nullptr);
  view->SetCaretStream(field, QelEditView::kFieldStream);
  view->SetMode(QelEditView::kTextEditing);
  const std::string shown = host.statusTexts[QelEditView::kModePane];
  EXPECT_NE(shown.find(B5("級,主旨")), std::string::npos) << platform::Big5ToUtf8(shown);
  host.statusTexts[QelEditView::kModePane] = "untouched";
  view->SetMode(QelEditView::kTextEditing);
  EXPECT_EQ(host.statusTexts[QelEditView::kModePane], "untouched");

  view->SetPrintPreview(true);
  view->SetMode(QelEditView::kTextEditing);
  EXPECT_EQ(view->GetMode(), QelEditView::kPrintPreviewMove);
  EXPECT_EQ(host.statusTexts[QelEditView::kModePane],
            B5("調整紙張資料偏移量 (請按Esc鍵取消列印預視)"));
  view->SetMode(1201);
  EXPECT_EQ(host.statusTexts[QelEditView::kModePane], B5("畫表格外框 (請按Esc鍵取消列印預視)"));

  // The pointer's page position, inside the page area only; a move without a button held
  // is no user input for the program's quiet time.
  const int inputs = host.userInputs;
  AtPixel(QEvent::MouseMove, 7, 9, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(host.userInputs, inputs);
  EXPECT_EQ(host.statusTexts[QelEditView::kPositionPane],
            mouse_mode::FormatPosition(view->ToLogicalX(7), view->ToLogicalY(9)));
  host.statusTexts[QelEditView::kPositionPane] = "kept";
  AtPixel(QEvent::MouseMove, -3, 9, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(host.statusTexts[QelEditView::kPositionPane], "kept");
}

TEST_F(QelEditViewMouseTest, AClickFindsAFigureWithin1mmBeforeACellAndAPaperFrameLast) {
  OpenView(SampleLetterRequest());
  view->EndTextEditing();
  int px, py;
  ShownPoint(px, py);
  Table* table = PutTable(px, py);
  DocData* page = view->GetDocument().GetPageGraphics(view->GetCurrentPage());
  ASSERT_TRUE(page->GetGraphData().AddShape(
      new GraphLine(px - 300, py + 50, px + 300, py + 50, nullptr, 0, 0, 0), nullptr));
  struct Case {
    const char* where;
    int dy;
    int kind;
  };
  const Case cases[] = {
      {"near the line, over the cell", 55, QelEditView::kLineStream},
      {"well beyond 1 mm, in the cell", 75, QelEditView::kCellStream},
      {"on the line", 50, QelEditView::kLineStream},
      {"in the cell above", -50, QelEditView::kCellStream},
  };
  for (const Case& c : cases) {
    Press(px, py + c.dy);
    Release(px, py + c.dy);
    EXPECT_EQ(view->GetCaretKind(), c.kind) << c.where;
    EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing) << c.where;
  }
  auto* cell = static_cast<TableFrame*>(table->GetCells().GetHead()->object);
  EXPECT_EQ(view->GetCaretStream(), cell->GetText());
  // The reach is exact in page units: 1 mm still finds the figure, a unit more the cell.
  EXPECT_TRUE(view->ClickText(px, py + 60, 1));
  EXPECT_EQ(view->GetCaretKind(), QelEditView::kLineStream);
  EXPECT_TRUE(view->ClickText(px, py + 61, 1));
  EXPECT_EQ(view->GetCaretKind(), QelEditView::kCellStream);

  // Off the page content, the paper's frame of a field: its words, the caret at the word.
  LinkTextStream* field = Subject();
  ASSERT_GT(field->GetCount(), 4);
  int wx, wy;
  WordPoint(*field, 3, wx, wy);
  Press(wx, wy);
  Release(wx, wy);
  EXPECT_EQ(view->GetCaretStream(), field);
  EXPECT_EQ(view->GetCaretKind(), QelEditView::kFieldStream);
  EXPECT_GE(view->GetCaretIndex(), 3);
  EXPECT_LE(view->GetCaretIndex(), 4);

  // Nothing to edit at the page's corner: editing ends instead of a caret placed anywhere.
  EXPECT_FALSE(view->ClickText(5, 5, 1));
  EXPECT_EQ(view->GetCaretStream(), nullptr);
}

// The first click of a letter shown whole starts editing, which zooms to the typing scale under
// the pointer: the press and the release of one pixel put the caret on the word pressed, and
// mark nothing.
TEST_F(QelEditViewMouseTest, TheFirstClickPutsTheCaretWhereItWasPressedWhateverTheZoomDoes) {
  OpenView(SampleLetterRequest());
  ASSERT_EQ(view->GetCaretStream(), nullptr);
  ASSERT_EQ(view->GetZoomMode(), PageViewport::kWholePage);
  LinkTextStream* field = view->GetDocument().FindField(B5("說明").c_str());
  ASSERT_NE(field, nullptr);
  const std::string lean = B5("依");  // 一、依本府一一五年度教育施政計畫辦理。
  const int code = (static_cast<unsigned char>(lean[0]) << 8) | static_cast<unsigned char>(lean[1]);
  std::int32_t pressed = 0;
  while (pressed < field->GetCount() && field->GetWord(pressed)->GetCode() != code) ++pressed;
  ASSERT_LT(pressed, field->GetCount());
  int wx, wy, width, height;
  field->GetWord(pressed)->GetPosition(wx, wy);
  field->GetWord(pressed)->GetCellSize(width, height);
  ClickAt(wx + width / 3, wy + height / 2);
  ASSERT_NE(view->GetZoomMode(), PageViewport::kWholePage) << "the click kept the zoom";
  EXPECT_EQ(view->GetCaretStream(), field);
  EXPECT_EQ(view->GetCaretIndex(), pressed);
  EXPECT_FALSE(field->HasSelection());
  EXPECT_EQ(view->GetBlockStream(), nullptr);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
}

TEST_F(QelEditViewMouseTest, DraggingMarksAndThePressInTheBlockDragsItWithOrWithoutCtrl) {
  // Real faces, so the picture shows the marked words themselves.
  ASSERT_TRUE(UseRealFaces());
  OpenView(SampleLetterRequest());
  LinkTextStream* field = Subject();
  ASSERT_GT(field->GetCount(), 6);
  int x0, y0, x4, y4;
  WordPoint(*field, 0, x0, y0);
  ClickAt(x0, y0);  // editing starts, at the typing scale
  WordPoint(*field, 4, x4, y4);
  Press(x0, y0);
  ASSERT_NE(dynamic_cast<TextMarkPuller*>(view->GetActivePuller()), nullptr);
  Drag(x4, y4);
  Release(x4, y4);
  EXPECT_EQ(view->GetActivePuller(), nullptr);
  ASSERT_TRUE(field->HasSelection());
  std::int32_t start = -1, end = -1;
  field->GetSelection(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_GE(end, 3);
  Settle();
  ExpectGoldenView(*view, "marked_block.png");

  int x2, y2, x6, y6;
  WordPoint(*field, 2, x2, y2);
  WordPoint(*field, 6, x6, y6);
  struct Case {
    Qt::KeyboardModifiers modifiers;
    int kind;
    int cursor;
  };
  const auto markFirstWords = [&] {
    view->RouteCommand(1709);  // a press inside a block would drag it
    Press(x0, y0);
    Drag(x4, y4);
    Release(x4, y4);
    ASSERT_TRUE(field->HasSelection());
  };
  const std::int32_t blockSize = end - start + 1;
  for (const Case& c : {Case{Qt::NoModifier, 2, platform::kMoveDragCursor},
                        Case{Qt::ControlModifier, 1, platform::kCopyDragCursor}}) {
    markFirstWords();
    const std::int32_t count = field->GetCount();
    Press(x2, y2, c.modifiers);
    EXPECT_TRUE(view->IsTextDragActive());
    EXPECT_EQ(view->GetTextDragKind(), c.kind);
    EXPECT_EQ(view->GetActivePuller(), nullptr) << "a block drag has no tracker";
    EXPECT_EQ(platform::GetDragCursor(*view), c.cursor);
    // Dropped on other text: the cursor comes back, the block is moved or copied there.
    Release(x6, y6);
    EXPECT_FALSE(view->IsTextDragActive());
    EXPECT_EQ(platform::GetDragCursor(*view), 0);
    ASSERT_TRUE(field->HasSelection());
    EXPECT_EQ(field->GetCount(), count + (c.kind == 1 ? blockSize : 0));
    field->GetSelection(start, end);
    EXPECT_EQ(end - start + 1, blockSize) << "the words put down are the block";
    EXPECT_GT(start, 0);
  }
  // Dropped inside the block itself: the block is let go, nothing else.
  markFirstWords();
  const std::string before = FieldText("主旨");
  Press(x2, y2);
  Release(x2, y2);
  EXPECT_FALSE(view->IsTextDragActive());
  EXPECT_FALSE(field->HasSelection());
  EXPECT_EQ(FieldText("主旨"), before);

  // Dropped where no text is: editing ends and the block goes with it, as a click there does.
  Press(x0, y0);
  Drag(x4, y4);
  Release(x4, y4);
  ASSERT_TRUE(field->HasSelection());
  Press(x2, y2);
  Release(x0 + 2000, y0 + 2000);
  EXPECT_FALSE(view->IsTextDragActive());
  EXPECT_EQ(view->GetCaretStream(), nullptr);
  EXPECT_FALSE(field->HasSelection());
  EXPECT_EQ(FieldText("主旨"), before);
}

TEST_F(QelEditViewMouseTest, PicksNumberRulingsAndDraggedCellsAndEndByTheRightButton) {
  OpenView(SampleLetterRequest());
  view->EndTextEditing();
  int px, py;
  ShownPoint(px, py);
  Table* table = PutTable(px, py);
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  table->GetBorderLines(l, t, r, b);

  // Rulings across like the first one take the next numbers; the others are passed over.
  view->SetMode(1220);
  Press(px, py - 100);
  Release(px, py - 100);
  EXPECT_TRUE(view->IsLinePickActive());
  EXPECT_EQ(host.statusTexts[QelEditView::kModePane],
            B5("請在視窗內按下滑鼠右鍵，開始進行表格線對齊"));
  Press(px - 100, py);  // upright: passed over
  Press(px, py + 100);
  Press(px, py - 100);  // the first again: passed over
  EXPECT_EQ(t->GetNumberLabel(), 1);
  EXPECT_EQ(b->GetNumberLabel(), 2);
  EXPECT_EQ(l->GetNumberLabel(), 0);
  // A right click outside the page area ends the pick without a change.
  AtPixel(QEvent::MouseButtonPress, -4, -4, Qt::RightButton, Qt::RightButton);
  AtPixel(QEvent::MouseButtonRelease, -4, -4, Qt::RightButton, Qt::NoButton);
  EXPECT_FALSE(view->IsLinePickActive());
  EXPECT_EQ(t->GetNumberLabel(), 0);
  EXPECT_EQ(b->GetNumberLabel(), 0);

  // Cells join a copy pick as the pressed mouse passes over them.
  ASSERT_TRUE(table->AddVLine(px, t, b, 0, Table::kSingle, 0, nullptr));
  view->SetMode(1912);
  Press(px - 50, py);
  EXPECT_TRUE(view->IsCellPickActive());
  Drag(px - 40, py);  // the same cell: skipped
  Drag(px + 50, py);
  Drag(px + 60, py);  // last picked: skipped
  Drag(px - 50, py);  // the first: skipped
  Release(px - 50, py);
  int numbers = 0;
  for (ListNode* node = table->GetCells().GetHead(); node != nullptr; node = node->next)
    numbers = numbers * 10 + static_cast<TableFrame*>(node->object)->GetOrderNumber();
  EXPECT_TRUE(numbers == 12 || numbers == 21) << numbers;
  // A right click inside carries the pick out and ends it.
  RightClick(px, py);
  EXPECT_FALSE(view->IsCellPickActive());
  EXPECT_EQ(view->GetMode(), 1912);
}

TEST_F(QelEditViewMouseTest, ShiftDragMovesFreeLayoutWordsOnlyInsideTheirCell) {
  OpenView(SampleLetterRequest());
  view->EndTextEditing();
  int px, py;
  ShownPoint(px, py);
  Table* table = PutTable(px, py);
  auto* cell = static_cast<TableFrame*>(table->GetCells().GetHead()->object);
  FrameText* text = nullptr;
  ASSERT_TRUE(view->NewFrameText(cell, text));
  text->SetDirection(5);
  auto* word = new FrameTextWord(0xA4A4, 0, 0, 40, 100, 0, 0, 0, nullptr, 0, 1);
  word->SetPosition(px - 50, py - 50);
  ASSERT_TRUE(text->InsertWord(0, word, nullptr));
  int wx = 0, wy = 0;
  text->GetWord(0)->GetPosition(wx, wy);

  view->SetMode(QelEditView::kTextEditing);
  ClickAt(wx + 5, wy + 5);  // editing starts, at the typing scale
  Press(wx + 5, wy + 5, Qt::ShiftModifier);
  ASSERT_EQ(view->GetCaretKind(), QelEditView::kCellStream);
  EXPECT_TRUE(view->IsTextDragActive());
  EXPECT_EQ(view->GetTextDragKind(), 0);
  ASSERT_NE(dynamic_cast<BoundMoveBoxPuller*>(view->GetActivePuller()), nullptr);
  Drag(wx + 300, wy + 300);
  Release(wx + 300, wy + 300);
  int nx = 0, ny = 0;
  text->GetWord(0)->GetPosition(nx, ny);
  EXPECT_GT(nx, wx);
  EXPECT_GT(ny, wy);
  int x1, y1, x2, y2;
  text->GetRect(x1, y1, x2, y2);
  EXPECT_LE(nx + 40, x2) << "the word stays inside the text's frame";
  EXPECT_LE(ny + 40, y2);
  EXPECT_TRUE(view->IsModified());

  // A double click after the press asks for the exact place, kept inside the frame too.
  dialogtest::RegisterDialog(InputPositionDialog::IDD_POSITION_ONE_LINE);
  ExpectDialog(InputPositionDialog::IDD_POSITION_ONE_LINE, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(InputPositionDialog::IDC_X, "99.00");
    dialog.SetDlgItemText(InputPositionDialog::IDC_Y, "0.00");
    dialog.CmOk();
  });
  Mouse(QEvent::MouseButtonDblClick, nx + 5, ny + 5, Qt::LeftButton, Qt::LeftButton);
  Release(nx + 5, ny + 5);
  text->GetWord(0)->GetPosition(nx, ny);
  EXPECT_EQ(nx, x2 - 40);
  EXPECT_EQ(ny, y1);
}

}  // namespace
}  // namespace editor_test
