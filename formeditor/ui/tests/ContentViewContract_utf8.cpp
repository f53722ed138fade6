// What the page-content base promises either view that stands on it, run over the document view
// and the form view alike: the caret keys inside a cell text, marking a block, typing taken back
// and done again, one step of each command group taken back, the mode switches, a tool's first
// press with the caret in a cell, the end of text editing when a redo leaves the caret nowhere,
// and closing the view during a drag. Everything goes through the window layer or the views'
// public commands.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "content/CellHit.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "editor/CommandIds.h"
#include "editor/PageViewport.h"
#include "editor/ui/ContentEditView.h"
#include "editor/ui/tests/BlockTestSupport.h"
#include "editor/ui/tests/PageMouse.h"
#include "editor/ui/tests/UndoViewFixture.h"
#include "formeditor/ui/tests/FormViewFixture.h"
#include "input/DictionFile.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "platform/Big5.h"
#include "platform/Clock.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/TWindow.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/LeakCheck.h"
#include "testsupport/base/StreamTestSupport.h"
#include "text/BaseTextStream.h"
#include "text/BaseWord.h"

namespace content_view_contract {

namespace key = platform::test::key;

// --- the two views ------------------------------------------------------------------------------
// Each opens its view with a table of two cells side by side at (px, py), 200 units a cell and a
// phrase dictionary for its picker, and gives the content as its own file writer writes it.

/// A file of one phrase dictionary in `directory`, named in the view's request.
template <class Request>
void WithPhraseDictionary(const std::string& directory, Request& request) {
  EXPECT_TRUE(MakeDirectory(directory.c_str()));
  DictionFile file;
  file.SetTitle(platform::Utf8ToBig5("常用詞").c_str());
  EXPECT_NE(file.FindOrAddField(platform::Utf8ToBig5("公文用語").c_str()), nullptr);
  EXPECT_TRUE(file.Write((directory + "/common.dic").c_str()));
  request.dictionaryDirectory = directory;
  request.dictionaryName = platform::Utf8ToBig5("常用詞");
}

/// The document view: the sample letter, the table on its current page.
class DocumentView : public editor_test::UndoViewTest {
 protected:
  void OpenWithTable() {
    EditViewRequest request = SampleLetterRequest();
    WithPhraseDictionary(temp / "dictionaries", request);
    Open({{"DictionEnable", "1"}}, request);
    TakeShownPoint();
    PutGrid(px, py, 2, 1);
    Settle();
  }
  ContentEditView& View() { return *view; }
  TableList& PageTables() { return Tables(); }
  std::string Content() { return Bytes(); }
};

/// The form view: a new form, the table its only content.
class FormView : public formeditor_test::FormViewTest, public editor_test::PageMouse {
 protected:
  void OpenWithTable() {
    Set("ZVTABLE", "AutoFootnote", "0");
    Set("ZVTABLE", "DictionEnable", "1");
    FormViewRequest request = UntitledRequest();
    WithPhraseDictionary(temp / "dictionaries", request);
    OpenForm(request);
    TakeShownPoint();
    PutGridInto(form->GetForm().GetTables(), px, py, 2, 1);
    platform::PumpMessages();
  }
  PrintWindow& MouseTarget() override { return *form; }
  ContentEditView& View() { return *form; }
  TableList& PageTables() { return form->GetForm().GetTables(); }
  /// The form file's bytes; the clock back to one time first, since the file keeps the time
  /// of its save and scrambles by the time of day.
  std::string Content() {
    platform::SetTestClock(platform::DateTime{2026, 3, 5, 9, 30, 0, 0, 0});
    const std::string path = temp / "contract.qrn";
    EXPECT_TRUE(form->GetForm().Save(path.c_str(), false));
    return ReadWholeFile(path);
  }
};

/// The application's window that owns the symbol palette, while a test needs one.
class PaletteOwner {
 public:
  PaletteOwner() {
    window.Attr.Style = platform::WS_POPUP;
    EXPECT_TRUE(window.Create());
    SetSpecialCodeWindowOwner(&window, kSymbolPicked);
  }
  ~PaletteOwner() { SetSpecialCodeWindowOwner(nullptr, -1); }
  PaletteOwner(const PaletteOwner&) = delete;
  PaletteOwner& operator=(const PaletteOwner&) = delete;

 private:
  static constexpr int kSymbolPicked = 2310;  ///< the pick's command, which no test makes
  platform::TWindow window{nullptr, "Owner"};
};

// --- the contract -------------------------------------------------------------------------------

template <class ViewUnderTest>
class ContentViewContract : public ViewUnderTest {
 protected:
  static constexpr int kCellTextMode = ContentEditView::kTextEditing;
  static constexpr unsigned kEndTextEditing = 1599;

  void SetUp() override {
    ViewUnderTest::SetUp();
    if (::testing::Test::HasFatalFailure()) return;
    this->OpenWithTable();
  }

  ContentEditView& V() { return this->View(); }
  /// The page point in the middle of cell `column` of the table.
  int CellX(int column) const { return this->px + 100 + 200 * column; }
  int CellY() const { return this->py + 100; }
  /// A press in the middle of the cell in text editing: the caret into its text.
  void CaretInCell(int column) {
    V().SetMode(kCellTextMode);
    this->Click(CellX(column), CellY());
  }
  /// The caret in the first cell, `ascii` typed there.
  void CellHolding(const char* ascii) {
    CaretInCell(0);
    ASSERT_NE(V().GetCaretStream(), nullptr) << "the press put no caret in the cell";
    ASSERT_EQ(V().GetCaretKind(), ContentEditView::kCellStream);
    this->Type(ascii);
    ASSERT_EQ(V().GetCaretStream()->GetCount(),
              static_cast<std::int32_t>(std::string(ascii).size()));
  }
  void PressKey(int code, unsigned modifiers = platform::test::kNoModifier) {
    platform::test::PressKey(V(), code, modifiers, "");
  }
  void Command(unsigned id) { ASSERT_TRUE(V().RouteCommand(id)) << id; }
  std::string Block() { return editor_test::BlockRange(V().GetBlockStream()); }
  /// Text editing ended by its command (1599, as Esc): no text keeps the caret.
  void LeaveTheCell() {
    Command(kEndTextEditing);
    ASSERT_EQ(V().GetCaretStream(), nullptr);
  }
};

struct ViewNames {
  template <class T>
  static std::string GetName(int) {
    return std::is_same_v<T, DocumentView> ? "Document" : "Form";
  }
};

using Views = ::testing::Types<DocumentView, FormView>;
TYPED_TEST_SUITE(ContentViewContract, Views, ViewNames);

// Arrows, Home and End move the caret inside the cell's text and never out of it; Shift with an
// arrow is the key that goes to the neighbouring cell.
TYPED_TEST(ContentViewContract, CaretKeysMoveInsideTheCellText) {
  this->CellHolding("abc");
  BaseTextStream* text = this->V().GetCaretStream();
  struct Case {
    const char* name;
    int key;
    unsigned modifiers;
    std::int32_t from;
    std::int32_t to;
  };
  const unsigned plain = platform::test::kNoModifier, ctrl = platform::test::kCtrl;
  const Case cases[] = {
      {"Left", key::kLeft, plain, 2, 1},
      {"Right", key::kRight, plain, 1, 2},
      {"Left at the start", key::kLeft, plain, 0, 0},
      {"Right at the end", key::kRight, plain, 3, 3},
      {"Home", key::kHome, plain, 2, 0},
      {"End", key::kEnd, plain, 1, 3},
      {"Up on the only line", key::kUp, plain, 2, 2},
      {"Down on the only line", key::kDown, plain, 1, 1},
      {"Ctrl+Home", key::kHome, ctrl, 2, 0},
      {"Ctrl+End", key::kEnd, ctrl, 1, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->V().SetCaretIndex(c.from);
    this->PressKey(c.key, c.modifiers);
    EXPECT_EQ(this->V().GetCaretStream(), text);
    EXPECT_EQ(this->V().GetCaretKind(), ContentEditView::kCellStream);
    EXPECT_EQ(this->V().GetCaretIndex(), c.to);
    EXPECT_EQ(text->GetCount(), 3) << "a move changes no word";
  }
  this->PressKey(key::kRight, platform::test::kShift);
  CellHit second;
  ASSERT_TRUE(this->PageTables().FindCellAt(this->CellX(1), this->CellY(), second));
  EXPECT_EQ(this->V().GetCaretKind(), ContentEditView::kCellStream);
  EXPECT_NE(this->V().GetCaretStream(), text) << "Shift+Right goes to the next cell";
  EXPECT_EQ(this->V().GetCaretStream(), second.cell->GetText());
}

// A block marked by Alt+C or by the marking commands lies in the caret's text; 1709 takes it
// away and leaves the words as they were.
TYPED_TEST(ContentViewContract, ABlockIsMarkedInTheCaretTextAndUnmarked) {
  this->CellHolding("abcd");
  struct Case {
    const char* name;
    std::function<void()> mark;
    const char* block;
  };
  const Case cases[] = {
      {"Alt+C at the caret", [this] { this->PressKey('C', platform::test::kAlt); }, "1..1"},
      {"mark all", [this] { this->Command(1703); }, "0..3"},
      {"words marked", [this] { this->V().MarkRange(1, 2); }, "1..2"},
  };
  const std::string before = this->Content();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->V().SetCaretIndex(1);
    c.mark();
    EXPECT_EQ(this->V().GetBlockStream(), this->V().GetCaretStream());
    EXPECT_EQ(this->Block(), c.block);
    this->Command(1709);
    EXPECT_EQ(this->Block(), "none");
  }
  EXPECT_TRUE(SameBytes(this->Content(), before)) << "marking changes no word";
}

// Typed words are one step: undo takes them out, the caret back in the cell's empty text, and
// redo puts them back. The other cell holds words: the redo leaves no place for the caret, and
// text editing ends, which takes empty cells away.
TYPED_TEST(ContentViewContract, TypingIsTakenBackAndDoneAgain) {
  this->CaretInCell(1);
  this->Type("cd");
  this->CaretInCell(0);
  const std::string empty = this->Content();
  this->Type("xyz");
  const std::string typed = this->Content();
  ASSERT_TRUE(typed != empty) << "the typing changed nothing";
  this->Command(ContentEditView::kUndo);
  EXPECT_TRUE(SameBytes(this->Content(), empty));
  ASSERT_NE(this->V().GetCaretStream(), nullptr);
  EXPECT_EQ(this->V().GetCaretKind(), ContentEditView::kCellStream);
  EXPECT_EQ(this->V().GetCaretStream()->GetCount(), 0);
  this->Command(ContentEditView::kRedo);
  EXPECT_TRUE(SameBytes(this->Content(), typed));
}

// One command of each group the base owns takes one undo step: undo puts the content back as
// it was, redo as the command left it. The format and layout commands work on the caret's cell
// text; the modes start with text editing ended. Both cells hold words: an empty cell may go
// with a press, outside any step. The cases run one after another on the same table; the added
// ruling, which splits the first cell, comes last.
TYPED_TEST(ContentViewContract, EachCommandGroupIsTakenBackAndDoneAgain) {
  struct Case {
    const char* name;
    bool inCell;
    std::function<void()> act;
  };
  const int x = this->px, y = this->py;
  const Case cases[] = {
      {"format: bold on the marked words", true,
       [this] {
         this->Command(1703);
         this->Command(1546);
       }},
      {"layout: a line alignment", true, [this] { this->Command(1633); }},
      {"drawing mode: a line", false,
       [this, x, y] {
         this->V().SetMode(1302);
         this->DragFromTo(x - 250, y - 200, x - 50, y - 50);
       }},
      {"adjustment: the middle ruling moved", false,
       [this, x, y] {
         this->V().SetMode(1801);
         this->DragFromTo(x + 200, y + 100, x + 250, y + 100);
       }},
      {"table mode: a ruling added across the first cell", false,
       [this, x, y] {
         this->V().SetMode(1211);
         this->DragFromTo(x + 40, y + 100, x + 180, y + 100);
       }},
  };
  this->CaretInCell(1);
  this->Type("cd");
  this->CellHolding("ab");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.inCell) {
      this->CaretInCell(0);
      ASSERT_EQ(this->V().GetCaretKind(), ContentEditView::kCellStream);
    } else {
      this->LeaveTheCell();
    }
    const std::string before = this->Content();
    c.act();
    const std::string after = this->Content();
    EXPECT_TRUE(after != before) << "the command changed nothing";
    this->Command(ContentEditView::kUndo);
    EXPECT_TRUE(SameBytes(this->Content(), before));
    this->Command(ContentEditView::kRedo);
    EXPECT_TRUE(SameBytes(this->Content(), after));
  }
}

// SetMode switches the mode the mouse works in and GetMode follows, the caret staying where it
// is. A press on the table in a mode that works on its rulings takes the caret out of the cell
// and the mode stays; a drawing mode's drag beside the table leaves the caret there. Text editing
// again, a press in the cell puts the caret back, and the text-editing command finds a text of its
// own.
TYPED_TEST(ContentViewContract, ModeSwitchesAndTheCaret) {
  this->CellHolding("ab");
  BaseTextStream* text = this->V().GetCaretStream();
  const int x = this->px, y = this->py;
  struct Case {
    const char* name;
    int mode;
    std::function<void()> press;
    bool leavesCell;
  };
  const Case cases[] = {
      {"table mode: rulings picked", 1220, [this] { this->Click(this->CellX(0), this->CellY()); },
       true},
      {"adjustment: a ruling moved", 1801, [this] { this->Click(this->CellX(0), this->CellY()); },
       true},
      {"drawing mode: a line", 1302,
       [this, x, y] { this->DragFromTo(x - 250, y - 200, x - 50, y - 50); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->V().SetMode(c.mode);
    EXPECT_EQ(this->V().GetMode(), c.mode);
    EXPECT_EQ(this->V().GetCaretStream(), text) << "the switch alone keeps the caret";
    c.press();
    EXPECT_EQ(this->V().GetCaretStream() == text, !c.leavesCell);
    EXPECT_EQ(this->V().GetMode(), c.mode);
    this->CaretInCell(0);
    EXPECT_EQ(this->V().GetMode(), ContentEditView::kTextEditing);
    EXPECT_EQ(this->V().GetCaretStream(), text);
  }
  this->LeaveTheCell();
  this->Command(ContentEditView::kTextEditing);
  EXPECT_EQ(this->V().GetMode(), ContentEditView::kTextEditing);
  EXPECT_NE(this->V().GetCaretStream(), nullptr);
}

// A tool's first press with the caret in a cell does the tool's work at once, and the tool
// stays: the press that takes the caret out of its cell goes on in the tool. Both cells hold
// words, so that no empty cell goes with the caret; the added ruling comes last.
TYPED_TEST(ContentViewContract, AToolsFirstPressWithTheCaretInACellDoesItsWork) {
  const int x = this->px, y = this->py;
  struct Case {
    const char* name;
    int mode;
    int x0, y0, x1, y1;
  };
  const Case cases[] = {
      {"adjustment: the middle ruling moved", cmd::kMoveLine, x + 200, y + 100, x + 250, y + 100},
      {"table mode: a ruling added across the first cell", cmd::kTableHVLine, x + 40, y + 100,
       x + 180, y + 100},
  };
  this->CaretInCell(1);
  this->Type("cd");
  this->CellHolding("ab");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    this->CaretInCell(0);
    ASSERT_EQ(this->V().GetCaretKind(), ContentEditView::kCellStream);
    const std::string before = this->Content();
    this->V().SetMode(c.mode);
    this->DragFromTo(c.x0, c.y0, c.x1, c.y1);
    EXPECT_EQ(this->V().GetCaretStream(), nullptr);
    EXPECT_EQ(this->V().GetMode(), c.mode);
    EXPECT_TRUE(this->Content() != before) << "the first press did not do the tool's work";
  }
}

// A redo puts back content that has no place for the caret: text editing ends as it ends
// anywhere. The cursor box stops blinking, the symbol palette (to come back with the next text)
// and the phrase picker close, and a key goes where a key goes without a caret, changing no
// word.
TYPED_TEST(ContentViewContract, TextEditingEndsWhollyWhenARedoLeavesTheCaretNowhere) {
  PaletteOwner owner;
  this->CaretInCell(0);
  this->Command(cmd::kSymbolPalette);
  ASSERT_TRUE(IsSpecialCodeWindowOpen());
  ASSERT_TRUE(this->V().IsPhrasePickerShown()) << "the picker shows with a cell's text";
  this->Type("xyz");
  this->Command(ContentEditView::kUndo);
  ASSERT_NE(this->V().GetCaretStream(), nullptr) << "the undo put the caret back";
  this->Command(ContentEditView::kRedo);
  ASSERT_EQ(this->V().GetCaretStream(), nullptr) << "the redo found a place for the caret";
  EXPECT_EQ(this->V().GetViewFlags() & PrintWindow::kCursorBoxOn, 0u)
      << "the cursor box still blinks";
  EXPECT_FALSE(IsSpecialCodeWindowOpen());
  EXPECT_FALSE(this->V().IsPhrasePickerShown());
  EXPECT_EQ(this->V().GetMode(), ContentEditView::kTextEditing);
  const std::string done = this->Content();
  this->Type("q");
  EXPECT_TRUE(SameBytes(this->Content(), done)) << "a key without a caret changes no word";
  this->CaretInCell(0);
  ASSERT_NE(this->V().GetCaretStream(), nullptr);
  EXPECT_TRUE(IsSpecialCodeWindowOpen()) << "the palette comes back with the next text";
}

// The press that starts text editing on a page shown whole zooms to the typing scale under the
// pointer; the release on the same pixel leaves the caret on the word pressed, nothing marked.
TYPED_TEST(ContentViewContract, TheFirstPressPutsTheCaretWhereItWasPressedWhateverTheZoomDoes) {
  this->CellHolding("abcd");
  BaseTextStream* text = this->V().GetCaretStream();
  this->LeaveTheCell();
  this->V().SetZoomMode(PageViewport::kWholePage);
  int wx, wy, width, height;
  text->GetWord(3)->GetPosition(wx, wy);
  text->GetWord(3)->GetCellSize(width, height);
  // The left edge of the last word: the caret goes before it.
  const int x = this->V().ToDeviceX(wx + 1), y = this->V().ToDeviceY(wy + height / 2);
  this->AtPixel(QEvent::MouseButtonPress, x, y, Qt::LeftButton, Qt::LeftButton);
  ASSERT_NE(this->V().GetZoomMode(), PageViewport::kWholePage) << "the press kept the zoom";
  this->AtPixel(QEvent::MouseButtonRelease, x, y, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(this->V().GetCaretStream(), text);
  EXPECT_EQ(this->V().GetCaretIndex(), 3);
  EXPECT_FALSE(text->HasSelection());
  EXPECT_EQ(this->V().GetBlockStream(), nullptr);
  EXPECT_EQ(this->V().GetActivePuller(), nullptr);
}

// Closing the view while a drag runs (a ZAVON curve with its first point given) takes the
// drag's tracker with it: the sanitizer's leak check finds nothing left behind.
TYPED_TEST(ContentViewContract, ClosingTheViewDuringADragLeavesNothingBehind) {
  if (!platform::test::kCanCheckLeaks) GTEST_SKIP() << "the leak check comes with the sanitizer";
  this->V().SetMode(cmd::kDrawZavonCurve);
  this->Click(this->px - 250, this->py - 200);
  ASSERT_NE(this->V().GetActivePuller(), nullptr) << "no drag runs";
  this->CloseView();
  EXPECT_TRUE(platform::test::NothingLeakedSoFar()) << "the leak report is above";
}

}  // namespace content_view_contract
