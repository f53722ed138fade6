// The character format and layout commands of the document view, sent as menu commands: on a
// marked block, at the caret and without a caret; by the caret's kind (field, cell, text along
// a figure); the tool bar's boxes; the repeat record each command leaves; pictures of a cell
// turned vertical by the layout dialog and of a block with block attributes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/ui/IntegerInput.h"
#include "content/DocData.h"
#include "content/GroupGraph.h"
#include "content/LineText.h"
#include "content/LineTextWord.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/tests/TableTestSupport.h"
#include "dialogs/ui/BlockAttrbSelector.h"
#include "dialogs/ui/FontPressRateSelector.h"
#include "dialogs/ui/FontSizeSelector.h"
#include "dialogs/ui/FontTypeSelector.h"
#include "dialogs/ui/LineShrinkWordInput.h"
#include "dialogs/ui/SegLineInput.h"
#include "dialogs/ui/SelectTypeSet.h"
#include "dialogs/ui/SimpleFontTypeSelector.h"
#include "dialogs/ui/TextAreaInput.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "editor/ui/tests/ViewGolden.h"
#include "platform/ui/TChooseColorDialog.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TListBox.h"
#include "render/FontTables.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameText.h"
#include "text/FrameTextWord.h"

namespace editor_test {
namespace {

using platform::TDialog;

// The kind of text the caret is in when a command arrives. With kNone the tests still hold the
// subject field's text, to show that a command without a caret leaves it alone.
enum class Where { kNone, kField, kCell, kLine };

bool Checked(const TDialog& dialog, int id) {
  return dialog.IsDlgButtonChecked(id) == platform::BF_CHECKED;
}

// Labels a case in failure traces; kLine takes the default branch so that every path returns a
// string.
const char* Name(Where where) {
  switch (where) {
    case Where::kNone:
      return "no caret";
    case Where::kField:
      return "field";
    case Where::kCell:
      return "cell";
    default:
      return "figure text";
  }
}

/// The character format of a word, of a text's default, or of the insertion attributes.
struct Format {
  int chinese = 0, english = 0, size = 0, scale = 0, style = 0, direction = 0;
  std::uint32_t colour = 0;

  // A word has a single font, so it fills both font slots and a probe for the Chinese font can be
  // used on words, defaults and insertion attributes alike. The values are positional and must
  // follow the order of the members.
  static Format Of(const BaseWord& word) {
    return {word.GetFont(),  word.GetFont(),      word.GetSize(), word.GetScale(),
            word.GetStyle(), word.GetDirection(), word.GetColor()};
  }
  static Format Default(const BaseTextStream& text) {
    Format f;
    // GetDefaultFormat also hands back a background colour, which Format does not hold; it is read
    // and dropped.
    std::uint32_t back = 0;
    text.GetDefaultFormat(f.chinese, f.english, f.size, f.scale, f.style, f.direction, f.colour,
                          back);
    return f;
  }
  static Format Of(const InsertionAttributes& a) {
    return {a.chineseFont, a.englishFont, a.size, a.scale, a.style, a.direction, a.colour};
  }
};

// Fixture for format and layout commands. Open builds one scene, ExpectDialog or a tool box text
// prepares the answer, Command sends the command, and Insertion and Record show what the view
// kept. A test with a table of cases calls NextCase after each one, so that no format or record
// carries over.
class QelEditViewFormatTest : public EditViewTest {
 protected:
  static constexpr int kIntegerInput = IntegerInput::IDD_INTEGER_INPUT;

  void SetUp() override {
    EditViewTest::SetUp();
    // The bare numbers are identifiers of the dialogs the commands open; the table of cancelled
    // dialogs pairs them with their commands, such as 1541 with 230.
    for (int id : {kIntegerInput, 202, 215, 216, 226, 229, 230, 237, 244, 249})
      dialogtest::RegisterDialog(id);
  }
  void TearDown() override {
    // The caret may stand in the text of `figure`, which the test owns and not the document, so
    // the view lets go of it first. The view is null when the last case ended in NextCase.
    if (view != nullptr) view->SetCaretStream(nullptr, 0);
    // The hook is static and would otherwise go on answering colour dialogs in later tests.
    platform::TChooseColorDialog::SetExecuteHook({});
    EditViewTest::TearDown();
  }

  /// The sample letter open with the caret at the start of a text of four Chinese words in
  /// `where` (the subject field, a cell on page 1, a figure's text); words 1 and 2 marked when
  /// `block`. Null for no caret: the text stays in the subject field.
  BaseTextStream* Open(Where where, bool block = false) {
    OpenView(SampleLetterRequest());
    BaseTextStream* text = nullptr;
    // StartCell and StartLineText put the caret in the text themselves; only the field case needs
    // SetCaretStream below.
    if (where == Where::kCell) {
      text = StartCell();
    } else if (where == Where::kLine) {
      figure = std::make_unique<GroupGraph>();
      // ADD_FAILURE is used because the ASSERT macros return without a value, which a function
      // returning a pointer cannot do. Callers check the result for null instead.
      if (!view->StartLineText(figure.get())) ADD_FAILURE() << "no figure text";
      text = figure->GetLineText();
    } else {
      text = view->GetDocument().FindField(B5("主旨").c_str());
    }
    if (text == nullptr) return nullptr;
    text->DeleteRange(0, text->GetCount() - 1);
    // One insertion gives four words of like format at indexes 0 to 3, so an unmarked word can
    // stand for the state before a command.
    if (!text->InsertText(B5("甲乙丙丁").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor))
      ADD_FAILURE() << "text not inserted";
    if (where == Where::kField) view->SetCaretStream(text, QelEditView::kFieldStream);
    // Without a caret neither the stream nor the index is set and editing is not started; the text
    // is returned only to be looked at.
    if (where == Where::kNone) return text;
    view->SetCaretIndex(0);
    view->StartTextEditing();
    // Both ends are inclusive: words 1 and 2 are marked, 0 and 3 stay outside as witnesses on
    // either side.
    if (block) text->Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
    return text;
  }

  /// A cell of one table on page 1 with the caret in its (new) text.
  BaseTextStream* StartCell() {
    // The picture tests zoom to 1000, 1200, 2000, 2200, which leaves 100 units around this table
    // on each side.
    Table* table = Table::Create(1100, 1300, 1900, 2100, 0, Table::kSingle, 0);
    if (table == nullptr) return nullptr;
    cell = AddBorderCell(*table);
    if (!view->GetDocument().GetOrAddPageGraphics(1)->GetTables().Append(table)) return nullptr;
    // The cell's text is made by this call, so GetText is asked only afterwards.
    if (!view->StartCellText(cell, true)) return nullptr;
    return cell->GetText();
  }

  void Command(unsigned id) { view->SendMessage(platform::WM_COMMAND, id); }

  /// The view and its frame made anew for the next case of a table.
  void NextCase() {
    // The order matters: the caret leaves the figure's text before the figure is destroyed, and
    // the view goes with its old frame before the pointer is cleared. The new frame is created
    // without a view; the next OpenView supplies one.
    view->SetCaretStream(nullptr, 0);
    figure.reset();
    host.toolBoxes.clear();
    frame = std::make_unique<platform::test::RecordingWindow>(std::vector<unsigned>{});
    view = nullptr;
    frame->Attr.W = kWidth + 40;
    frame->Attr.H = kHeight + 40;
    ASSERT_TRUE(frame->Create());
  }

  // Types into one field and closes the dialog. `ok` can be passed because some dialogs, such as
  // the font size one, close by an OK button with its own identifier.
  static void Type(TDialog& dialog, int id, const char* text, int ok = platform::IDOK) {
    dialog.SetDlgItemText(id, text);
    dialogtest::Click(dialog, ok);
  }
  // The selection is set first and the LBN_SELCHANGE that a user's click would cause is sent after
  // it, so a dialog that reads the list on that notice finds the new row.
  static void PickInList(TDialog& dialog, int id, int index) {
    dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id))->SetSelIndex(index);
    dialogtest::Notify(dialog, id, platform::LBN_SELCHANGE);
  }
  // As PickInList, with the combo box's own notice.
  static void PickInCombo(TDialog& dialog, int id, int index) {
    dynamic_cast<platform::TComboBox*>(dialog.GetDlgItem(id))->SetSelIndex(index);
    dialogtest::Notify(dialog, id, platform::CBN_SELCHANGE);
  }

  const InsertionAttributes& Insertion() const { return view->GetInsertionAttributes(); }
  const RepeatRecord& Record() const { return view->GetRepeatRecord(); }

  // Owned by the test, since StartLineText is given only a plain pointer; it has to outlive the
  // caret in its text.
  std::unique_ptr<GroupGraph> figure;
  // Points into a table placed in the open document, so it is good only until NextCase replaces
  // the view.
  TableFrame* cell = nullptr;
};

// --- character format --------------------------------------------------------------------------

struct CharacterCase {
  unsigned command;
  std::function<void()> answer;  ///< the dialog or box, before the command
  // One probe serves the insertion attributes, the text's default and single words, because each
  // is first turned into a Format.
  std::function<int(const Format&)> probe;
  int want;          ///< what the probe reads afterwards
  int repeatId;      ///< the repeat record's command
  int repeatValue1;  ///< its first value
};

// Every character command on a block, at the caret and without a caret: the insertion
// attributes and the repeat record always take the value; the caret's text takes it for new
// words; the marked words, and only those, take it too.
TEST_F(QelEditViewFormatTest, CharacterCommandsOnABlockAtTheCaretAndWithoutACaret) {
  // The font cases find 標楷體 by its name or its list row and expect index 1, so the real font table
  // has to be loaded.
  ASSERT_TRUE(UseRealFaces());
  // Returns a function instead of expecting the dialog at once: each row runs several times, and
  // every run must queue its own answer. `id` and `action` are captured by value because they are
  // used long after this call has ended.
  const auto dialog = [this](int id, std::function<void(TDialog&)> action) {
    return [this, id, action] { ExpectDialog(id, action); };
  };
  // Only the pointer is captured, so the text has to live as long as the table of cases.
  const auto box = [this](int id, const char* text) {
    return [this, id, text] { host.toolBoxes[id] = text; };
  };
  // A named string, because `box` keeps the pointer from c_str() and a temporary would be gone
  // before the first case ran.
  const std::string kai = B5("標楷體");
  // A grade of 40 is stored as 102, that is 40 times 2.54 rounded. The size box's 3 would come to
  // about 8 that way, yet 15 is expected, so small sizes are raised. An angle of -90 is stored as
  // 270 in the low nine bits, and its record starts with the mask 0x1FF, just as 1546 records the
  // bit 0x800.
  const CharacterCase cases[] = {
      {1541,
       dialog(FontTypeSelector::IDD_FONT_TYPE,
              [](TDialog& d) {
                // Typing in a combo box sends CBN_EDITCHANGE; setting the text from code is
                // therefore followed by that notice, so that the dialog takes up the new grade.
                d.SetDlgItemText(FontTypeSelector::IDC_GRADE, "40");
                dialogtest::Notify(d, FontTypeSelector::IDC_GRADE, platform::CBN_EDITCHANGE);
                dialogtest::Click(d, FontTypeSelector::IDC_OK);
              }),
       [](const Format& f) { return f.size; }, 102, 1541, 0},
      {1542,
       dialog(SimpleFontTypeSelector::IDD_SIMPLE_FONT_TYPE,
              [](TDialog& d) {
                PickInList(d, SimpleFontTypeSelector::IDC_CHINESE_FONTS, 1);
                dialogtest::Click(d, platform::IDOK);
              }),
       [](const Format& f) { return f.chinese; }, 1, 1542, 0},
      {2360, box(2360, kai.c_str()), [](const Format& f) { return f.chinese; }, 1, 1542, 1},
      {1543,
       dialog(FontSizeSelector::IDD_FONT_SIZE,
              [](TDialog& d) {
                Type(d, FontSizeSelector::IDC_GRADE, "40", FontSizeSelector::IDC_OK);
              }),
       [](const Format& f) { return f.size; }, 102, 1543, 102},
      {2362, box(2362, "3"), [](const Format& f) { return f.size; }, 15, 1543, 15},
      {1544,
       dialog(FontPressRateSelector::IDD_PRESS_RATE,
              [](TDialog& d) {
                dialogtest::Click(d, FontPressRateSelector::IDC_TALL);
                Type(d, FontPressRateSelector::IDC_PERCENT, "80");
              }),
       [](const Format& f) { return f.scale; }, 80, 1544, 80},
      {1545, {}, [](const Format& f) { return f.style >> 8; }, 15, 1545, 15},
      {1546, {}, [](const Format& f) { return f.direction & 0x800; }, 0x800, 1546, 0x800},
      {1547, dialog(kIntegerInput, [](TDialog& d) { Type(d, IntegerInput::IDC_VALUE, "-90"); }),
       [](const Format& f) { return f.direction & 0x1FF; }, 270, 1547, 0x1FF},
      {1548,
       [] {
         // The colour dialog is answered through its execute hook and not by ExpectDialog. The
         // hook stays in place until TearDown clears it.
         platform::TChooseColorDialog::SetExecuteHook([](platform::TChooseColorDialog& d) {
           d.GetData().Color = 0x0000FF;
           return platform::IDOK;
         });
       },
       [](const Format& f) { return static_cast<int>(f.colour); }, 0x0000FF, 1548, 0},
  };
  for (const CharacterCase& c : cases) {
    for (const Where where : {Where::kField, Where::kNone}) {
      for (const bool block : {true, false}) {
        // A block needs a text with a caret, so each command runs three times: on a block, at the
        // caret alone and without a caret.
        if (where == Where::kNone && block) continue;
        SCOPED_TRACE(testing::Message()
                     << c.command << " " << Name(where) << (block ? " block" : ""));
        BaseTextStream* text = Open(where, block);
        ASSERT_NE(text, nullptr);
        // Taken before the command, since without a caret the default has to come out unchanged.
        const Format defaultBefore = Format::Default(*text);
        const int wordBefore = c.probe(Format::Of(*text->GetWord(0)));
        // If the starting value were already the wanted one, the checks below would pass even when
        // the command did nothing.
        ASSERT_NE(c.probe(Format::Of(Insertion())), c.want) << "the case changes nothing";
        // The toggles have no answer, and calling an empty std::function would throw.
        if (c.answer) c.answer();
        Command(c.command);
        EXPECT_EQ(c.probe(Format::Of(Insertion())), c.want);
        EXPECT_EQ(Record().command, c.repeatId);
        EXPECT_EQ(Record().value1, c.repeatValue1);
        const Format defaultAfter = Format::Default(*text);
        // With a caret the text's default takes the value, so words typed next follow it; without
        // one the text must not notice the command.
        EXPECT_EQ(c.probe(defaultAfter), where == Where::kNone ? c.probe(defaultBefore) : c.want);
        for (std::int32_t i = 0; i < 4; ++i) {
          // Words 0 and 3 must keep the old value even with a block, which catches a range that is
          // one word too long at either end.
          const bool marked = block && (i == 1 || i == 2);
          EXPECT_EQ(c.probe(Format::Of(*text->GetWord(i))), marked ? c.want : wordBefore) << i;
        }
        NextCase();
      }
    }
  }
}

// Bold and slant toggle from the insertion attributes: mixed marked words all take the state
// the insertion attributes did not have.
TEST_F(QelEditViewFormatTest, BoldAndSlantGiveMixedMarkedWordsOneState) {
  BaseTextStream* text = Open(Where::kField, true);
  ASSERT_NE(text, nullptr);
  // Word 1 gets only the direction bit and word 2 only a slant, so each toggle meets one word that
  // has its value and one that lacks it. Toggling word by word would swap them instead of making
  // them equal.
  text->GetWord(1)->SetDirection(0x800);
  text->GetWord(2)->SetStyle(0x2D00);
  // The insertion attributes start without either value, so both commands switch on. Word 2's
  // slant of 0x2D is replaced by 15, not removed.
  Command(1546);
  Command(1545);
  for (std::int32_t i : {1, 2}) {
    EXPECT_EQ(text->GetWord(i)->GetDirection() & 0x800, 0x800) << i;
    EXPECT_EQ(text->GetWord(i)->GetStyle() >> 8, 15) << i;
  }
  // The insertion attributes now have the bit, so the same command clears it from both marked
  // words.
  Command(1546);
  EXPECT_EQ(text->GetWord(1)->GetDirection() & 0x800, 0);
  EXPECT_EQ(Record().command, 1546);
  // For this toggle the second value holds the new state of the bit, here 0 for off.
  EXPECT_EQ(Record().value2, 0);
}

// Cancelled dialogs and a locked view change nothing: neither attributes, text nor record.
TEST_F(QelEditViewFormatTest, CancelledDialogsAndLockedViewsChangeNothing) {
  BaseTextStream* text = Open(Where::kField, true);
  ASSERT_NE(text, nullptr);
  const InsertionAttributes before = Insertion();
  const Format word = Format::Of(*text->GetWord(1));
  // Each command is paired with the dialog it opens. Commands that act without a dialog are left
  // out, as they have nothing to cancel.
  const std::pair<unsigned, int> dialogs[] = {
      {1541, 230}, {1542, 229},           {1543, 226},           {1544, 237}, {1547, kIntegerInput},
      {1601, 244}, {1673, kIntegerInput}, {1674, kIntegerInput}, {1680, 216}, {1681, 215}};
  for (const auto& [command, dialogId] : dialogs) {
    ExpectDialog(dialogId, {});  // cancelled
    Command(command);
  }
  // The colour dialog does not go through ExpectDialog, so its cancel is given by the hook.
  platform::TChooseColorDialog::SetExecuteHook(
      [](platform::TChooseColorDialog&) { return platform::IDCANCEL; });
  Command(1548);
  EXPECT_EQ(Insertion(), before);
  // A command of 0 means that nothing has been recorded yet.
  EXPECT_EQ(Record().command, 0);
  EXPECT_EQ(Format::Of(*text->GetWord(1)).size, word.size);
  EXPECT_FALSE(view->IsModified());
}

TEST_F(QelEditViewFormatTest, ALockedViewRunsNoFormatCommand) {
  EditViewRequest request = SampleLetterRequest();
  request.openMode = QelEditView::kModeViewOnly;
  OpenView(request);
  LinkTextStream* field = view->GetDocument().FindField(B5("主旨").c_str());
  ASSERT_NE(field, nullptr);
  // Caret and block are set directly, without StartTextEditing, so that the commands have a target
  // and only the open mode can be what stops them.
  view->SetCaretStream(field, QelEditView::kFieldStream);
  view->SetCaretIndex(0);
  field->Select(0, 1, nullptr, 0, BaseTextStream::kAllVisible);
  const InsertionAttributes before = Insertion();
  const int count = field->GetCount();
  // Gives the size box something to apply; otherwise 2362 might leave the format alone for want of
  // a value.
  host.toolBoxes[2362] = "40";
  // No dialog may open.
  for (unsigned command : {1541u, 1545u, 1546u, 1547u, 1550u, 1601u, 1613u, 1633u, 1662u, 1671u,
                           1672u, 1680u, 1681u, 2362u})
    Command(command);
  EXPECT_EQ(Insertion(), before);
  EXPECT_EQ(Record().command, 0);
  EXPECT_EQ(field->GetCount(), count);
  EXPECT_FALSE(view->IsModified());
}

// --- the tool bar's boxes ------------------------------------------------------------------------

TEST_F(QelEditViewFormatTest, FontBoxesFollowTheFormatAndAnUnknownFaceIsPutBack) {
  ASSERT_TRUE(UseRealFaces());
  BaseTextStream* text = Open(Where::kField, true);
  ASSERT_NE(text, nullptr);
  // Empty texts differ from any face name or size, so the first sync has to write all three boxes.
  host.toolBoxes = {{2360, ""}, {2361, ""}, {2362, ""}};
  view->SyncFontBoxes();
  view->SyncSizeBox();
  // A reference to the view's live attributes, so later comparisons see their current values;
  // `before` further down is a copy.
  const InsertionAttributes& a = Insertion();
  EXPECT_EQ(host.toolBoxes[2360], GetChineseFontName(a.chineseFont));
  EXPECT_EQ(host.toolBoxes[2361], GetFontName(a.englishFont));
  // The box shows the stored size times 0.3937, rounded by adding 5000 before the division: 102
  // gives 406574 / 10000, which is 40. This undoes the conversion that turned a typed 40 into 102.
  EXPECT_EQ(host.toolBoxes[2362], std::to_string((a.size * 3937 + 5000) / 10000));
  // Shown already: nothing is written again.
  host.toolBoxWrites.clear();
  view->SyncFontBoxes();
  view->SyncSizeBox();
  EXPECT_TRUE(host.toolBoxWrites.empty());

  // A face the table does not have: nothing changes and the box shows the current face.
  const InsertionAttributes before = Insertion();
  const int font = text->GetWord(1)->GetFont();
  // The Chinese and the ASCII box look the name up for different fonts, so each is tried with a
  // face that neither can find.
  for (int box : {2360, 2361}) {
    host.toolBoxes[box] = "No Such Face";
    Command(static_cast<unsigned>(box));
    EXPECT_EQ(host.toolBoxes[box],
              box == 2360 ? GetChineseFontName(a.chineseFont) : GetFontName(a.englishFont));
  }
  EXPECT_EQ(Insertion(), before);
  EXPECT_EQ(text->GetWord(1)->GetFont(), font);
  EXPECT_EQ(Record().command, 0);

  // A known ASCII face is taken by its index in the all-fonts table.
  host.toolBoxes[2361] = "Arial";
  Command(2361);
  EXPECT_STREQ(GetFontName(Insertion().englishFont), "Arial");
  // The first value tells which font was changed: the Chinese box leaves 1 in the table of
  // character cases and the ASCII box leaves 2. The second value is the face's index.
  EXPECT_EQ(Record().value1, 2);
  EXPECT_EQ(Record().value2, Insertion().englishFont);
}

// --- layout by the caret's kind -----------------------------------------------------------------

/// The first identifier of a layout choice's family.
int FamilyStart(unsigned command) {
  // The starts are in ascending order, so the last one not above the command wins: 1648 passes
  // 1646 but not 1651, and the choice's value is 1648 - 1646 = 2. A command below 1611 gives 0.
  // The toggles from 1660 on belong to no family and must not be looked up here.
  int start = 0;
  for (int first : {1611, 1621, 1631, 1641, 1646, 1651, 1656})
    if (static_cast<int>(command) >= first) start = first;
  return start;
}

// One layout command and the places its value can be read. An empty function tells the test that
// this kind of text does not carry the value and must stay as it was.
struct LayoutCase {
  unsigned command;
  // Set for commands that flip a yes or no value; the others set a value counted from the start of
  // their family.
  bool toggle;
  /// The value in the insertion attributes.
  std::function<int(const InsertionAttributes&)> attribute;
  /// The value in the text of each kind; the kinds a command leaves read nothing (-1).
  std::function<int(FrameText&)> field;
  std::function<int(FrameText&)> cell;
  std::function<int(LineText&)> line;
};

TEST_F(QelEditViewFormatTest, LayoutChoicesAndTogglesGoToTheKindsOfTextThatCarryThem) {
  using A = const InsertionAttributes&;
  // Alignment belongs to the line and not to the whole text, so it is read at the caret. The view
  // is reached through `this` because each case has a new one.
  const auto caretAlign = [this](FrameText& t) { return t.GetLineAlignAt(view->GetCaretIndex()); };
  const LayoutCase cases[] = {
      {1613,
       false,
       [](A a) { return a.frameDirection; },
       {},
       [](FrameText& t) { return t.GetDirection(); },
       [](LineText& t) { return t.GetDirection(); }},
      {1616,
       false,
       [](A a) { return a.frameDirection; },
       {},
       [](FrameText& t) { return t.GetDirection(); },
       [](LineText& t) { return t.GetDirection(); }},
      {1623,
       false,
       [](A a) { return a.placement; },
       {},
       [](FrameText& t) { return t.GetPlacement(); },
       {}},
      {1633, false, [](A a) { return a.lineAlignment; }, caretAlign, caretAlign,
       [](LineText& t) { return t.GetLineAlign(); }},
      {1642,
       false,
       [](A a) { return a.englishBreak; },
       [](FrameText& t) { return t.GetEnglishBreak(); },
       [](FrameText& t) { return t.GetEnglishBreak(); },
       {}},
      {1648, false, [](A a) { return a.smallAlignment; },
       [](FrameText& t) { return t.GetSmallAlign(); },
       [](FrameText& t) { return t.GetSmallAlign(); },
       [](LineText& t) { return t.GetSmallAlign(); }},
      {1652,
       false,
       [](A a) { return a.lineOffset; },
       [](FrameText& t) { return t.GetLineOffset(); },
       [](FrameText& t) { return t.GetLineOffset(); },
       {}},
      {1658,
       false,
       [](A a) { return a.rotationMode; },
       {},
       {},
       [](LineText& t) { return t.GetRotationMode(); }},
      {1660,
       true,
       [](A a) { return int{a.gradualSize}; },
       {},
       {},
       [](LineText& t) { return int{t.GetGradualSize()}; }},
      {1662, true, [](A a) { return int{a.turnEnglish}; },
       [](FrameText& t) { return int{t.IsTurnEnglish()}; },
       [](FrameText& t) { return int{t.IsTurnEnglish()}; },
       [](LineText& t) { return int{t.GetTurnEnglish()}; }},
      {1663,
       true,
       [](A a) { return int{a.shrinkToFit}; },
       {},
       [](FrameText& t) { return int{t.IsShrinkToFit()}; },
       {}},
      {1664,
       true,
       [](A a) { return int{a.oneLine}; },
       {},
       [](FrameText& t) { return int{t.IsOneLine()}; },
       {}},
      {1665,
       true,
       [](A a) { return int{a.avoidEdgePunctuation}; },
       [](FrameText& t) { return int{t.IsAvoidEdgePunct()}; },
       [](FrameText& t) { return int{t.IsAvoidEdgePunct()}; },
       {}},
      {1666,
       true,
       [](A a) { return int{a.avoidWidows}; },
       [](FrameText& t) { return int{t.IsWidowControl()}; },
       [](FrameText& t) { return int{t.IsWidowControl()}; },
       {}},
      {1667,
       true,
       [](A a) { return int{a.notPrinted}; },
       {},
       [](FrameText& t) { return int{t.IsNotPrinted()}; },
       {}},
      {1668,
       true,
       [](A a) { return int{a.alignDigits}; },
       [](FrameText& t) { return int{t.IsDigitAlign()}; },
       [](FrameText& t) { return int{t.IsDigitAlign()}; },
       {}},
      {1669,
       true,
       [](A a) { return int{a.gradualScale}; },
       {},
       {},
       [](LineText& t) { return int{t.GetGradualScale()}; }},
  };
  for (const LayoutCase& c : cases) {
    for (const Where where : {Where::kField, Where::kCell, Where::kLine, Where::kNone}) {
      SCOPED_TRACE(testing::Message() << c.command << " " << Name(where));
      BaseTextStream* text = Open(where);
      ASSERT_NE(text, nullptr);
      // The casts rest on Open: it returns a LineText only for kLine, and a FrameText for a field,
      // a cell or no caret. Without a caret the field probe is used, which lets the test see an
      // unwanted change to the subject field.
      const auto read = [&]() -> int {
        if (where == Where::kLine) return c.line ? c.line(*static_cast<LineText*>(text)) : -1;
        const auto& probe = where == Where::kCell ? c.cell : c.field;
        return probe ? probe(*static_cast<FrameText*>(text)) : -1;
      };
      // Both values are read before the command, since a toggle's result depends on the first and
      // an untouched text is compared with the second.
      const int attributeBefore = c.attribute(Insertion());
      const int textBefore = read();
      Command(c.command);
      // Not printed is a cell's alone: elsewhere the command does nothing at all.
      const bool ignored = c.command == 1667 && where != Where::kCell;
      // A toggle expects the opposite of the old attribute, an ignored command the old one, and a
      // choice its distance from the family start, such as 1633 - 1631 = 2. The only ignored
      // command is a toggle, so the last two never meet.
      int want = !attributeBefore;
      if (ignored) want = attributeBefore;
      if (!c.toggle) want = static_cast<int>(c.command) - FamilyStart(c.command);
      EXPECT_EQ(c.attribute(Insertion()), want);
      if (!ignored) {
        EXPECT_EQ(Record().command, static_cast<int>(c.command));
        // A toggle records the state it reached, so a repeat can set that state instead of
        // flipping again; for a choice the command alone names the value and the first value stays
        // 0.
        EXPECT_EQ(Record().value1, c.toggle ? want : 0);
      }
      // A reading below zero is the -1 of a kind without a probe, which is how the table says that
      // the command passes that kind by.
      const bool carries = where != Where::kNone && textBefore >= 0 && !ignored;
      // The text takes the attribute's new value and not the opposite of its own, so a text that
      // already differed from the attributes ends up agreeing with them.
      EXPECT_EQ(read(), carries ? c.attribute(Insertion()) : textBefore);
      NextCase();
    }
  }
}

// With AutoAdjustBracket a cell turned upright takes the upright forms of its brackets, and
// turned back the lying ones; without it the words stay as they are.
TEST_F(QelEditViewFormatTest, TurningACellTurnsItsBracketsWhenAsked) {
  for (const bool adjust : {true, false}) {
    SCOPED_TRACE(adjust);
    // The setting is in place before Open makes the view for this case.
    Set("ZVQEL", "AutoAdjustBracket", adjust ? "1" : "0");
    BaseTextStream* text = Open(Where::kCell);
    ASSERT_NE(text, nullptr);
    text->DeleteRange(0, text->GetCount() - 1);
    ASSERT_TRUE(text->InsertText(B5("（甲）").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
    // The code of the opening bracket before any turn. The test compares codes because the two
    // forms of a bracket are different characters.
    const int lying = text->GetWord(0)->GetCode();
    // 1613 is direction 2, its distance from 1611; the 1611 sent next is direction 0 and turns the
    // cell back.
    Command(1613);
    EXPECT_EQ(text->GetWord(0)->GetCode() != lying, adjust);
    Command(1611);
    // Holds in both runs: with the setting the bracket is exchanged back, without it the code
    // never changed.
    EXPECT_EQ(text->GetWord(0)->GetCode(), lying);
    NextCase();
  }
}

// On a block the word-level layout values go to the marked words only, in fields and cells
// as in a figure's text; the text's default for new words follows.
TEST_F(QelEditViewFormatTest, SmallAlignmentAndLineOffsetGoToTheMarkedWords) {
  struct Case {
    unsigned command;
    Where where;
    // Reads the value from a single word. A figure's words are of another class than those of
    // fields and cells, hence the separate cast for kLine.
    std::function<int(const BaseWord&)> word;
  } const cases[] = {
      {1648, Where::kField, [](const BaseWord& w) { return w.AsFrameTextWord()->GetSmallAlign(); }},
      {1648, Where::kCell, [](const BaseWord& w) { return w.AsFrameTextWord()->GetSmallAlign(); }},
      {1648, Where::kLine,
       [](const BaseWord& w) { return dynamic_cast<const LineTextWord&>(w).GetSmallAlign(); }},
      {1653, Where::kField, [](const BaseWord& w) { return w.AsFrameTextWord()->GetLineOffset(); }},
      {1653, Where::kCell, [](const BaseWord& w) { return w.AsFrameTextWord()->GetLineOffset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.command << " " << Name(c.where));
    BaseTextStream* text = Open(c.where, true);
    ASSERT_NE(text, nullptr);
    const int before = c.word(*text->GetWord(0));
    // Both commands stand for the value 2, 1648 - 1646 and 1653 - 1651, so a text that began with
    // 2 would prove nothing.
    ASSERT_NE(before, 2);
    Command(c.command);
    for (std::int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(c.word(*text->GetWord(i)), i == 1 || i == 2 ? 2 : before) << i;
    NextCase();
  }
}

// Indents go to the paragraphs a block touches, else to the caret's paragraph.
TEST_F(QelEditViewFormatTest, IndentsGoToTheBlocksParagraphsOrTheCaretsParagraph) {
  struct Case {
    bool block;
    bool firstParagraph, secondParagraph;
  } const cases[] = {{true, false, true}, {false, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.block);
    BaseTextStream* text = Open(Where::kField);
    ASSERT_NE(text, nullptr);
    // The line end goes in at index 2, so 甲乙 are words 0 and 1, the line end is 2 and 丙丁 are 3 and
    // 4.
    ASSERT_TRUE(text->InsertText("\r", 2, false, 0, 0, 0, BaseWord::kNoShadeColor));  // 甲乙|丙丁
    // The block covers only the second paragraph while the caret stays at word 0 in the first. The
    // command therefore has to choose between the two, and the block must win.
    if (c.block) text->Select(3, 4, nullptr, 0, BaseTextStream::kAllVisible);
    ExpectDialog(LineShrinkWordInput::IDD_LINE_SHRINK,
                 [](TDialog& d) { Type(d, LineShrinkWordInput::IDC_START, "2"); });
    Command(1681);
    const auto indented = [text](std::int32_t i) {
      return text->GetWord(i)->AsFrameTextWord()->GetStartIndent() == 2;
    };
    // Words 0 and 4 stand for their paragraphs; exactly one of them may have the indent in each
    // case.
    EXPECT_EQ(indented(0), c.firstParagraph);
    EXPECT_EQ(indented(4), c.secondParagraph);
    // The insertion attributes take the indent whichever paragraph received it.
    EXPECT_EQ(Insertion().startIndent, 2);
    NextCase();
  }
}

// --- the layout dialog -------------------------------------------------------------------------

// The dialog offers each kind only the items it carries; OK sets them by kind and leaves all
// seven values in the repeat record.
TEST_F(QelEditViewFormatTest, TheLayoutDialogOffersAndSetsWhatEachKindCarries) {
  struct Case {
    Where where;
    bool rotationList, shrink, widow, digit;  ///< enabled in the dialog
  } const cases[] = {
      {Where::kField, false, false, false, true},
      {Where::kCell, false, true, false, true},
      {Where::kLine, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.where));
    BaseTextStream* text = Open(c.where);
    ASSERT_NE(text, nullptr);
    // Remembered for a field only, whose direction must survive the command; -1 fills the place
    // for the other kinds and is not compared.
    const int fieldDirection =
        c.where == Where::kField ? static_cast<FrameText*>(text)->GetDirection() : -1;
    ExpectDialog(SelectTypeSet::IDD_SELECT_TYPE_SET, [&c](TDialog& d) {
      // The bare identifiers belong to check boxes: 510 is shrink to fit, 507 widows, 516 digit
      // alignment and 504 turned English, which every kind offers.
      EXPECT_EQ(d.GetDlgItem(SelectTypeSet::IDC_ROTATION_MODE)->IsWindowEnabled(), c.rotationList);
      EXPECT_EQ(d.GetDlgItem(510)->IsWindowEnabled(), c.shrink);
      EXPECT_EQ(d.GetDlgItem(507)->IsWindowEnabled(), c.widow);
      EXPECT_EQ(d.GetDlgItem(516)->IsWindowEnabled(), c.digit);
      EXPECT_TRUE(d.GetDlgItem(504)->IsWindowEnabled());
      PickInCombo(d, SelectTypeSet::IDC_DIRECTION, 2);
      PickInCombo(d, SelectTypeSet::IDC_LINE_ALIGN, 3);
      // A click flips the box, so it is clicked only when clear; an unconditional click would
      // switch off what was already on.
      if (!Checked(d, 504)) dialogtest::Click(d, 504);  // turned English on
      dialogtest::Click(d, platform::IDOK);
    });
    Command(1601);
    const InsertionAttributes& a = Insertion();
    // The insertion attributes take the direction even when the caret is in a field, whose own
    // text keeps the old one.
    EXPECT_EQ(a.frameDirection, 2);
    EXPECT_EQ(a.lineAlignment, 3);
    EXPECT_TRUE(a.turnEnglish);
    EXPECT_EQ(Record().command, 1601);
    // The record stores the direction first and the alignment third, and the lowest bit of its
    // flags goes with turned English.
    EXPECT_EQ(Record().value1, 2);
    EXPECT_EQ(Record().value3, 3);
    EXPECT_EQ(Record().flags & 1, 1);
    if (c.where == Where::kLine) {
      auto* line = static_cast<LineText*>(text);
      EXPECT_EQ(line->GetDirection(), 2);
      EXPECT_EQ(line->GetLineAlign(), 3);
      EXPECT_TRUE(line->GetTurnEnglish());
    } else {
      auto* frameText = static_cast<FrameText*>(text);
      // A field keeps its paper frame's direction.
      EXPECT_EQ(frameText->GetDirection(), c.where == Where::kField ? fieldDirection : 2);
      // Open left the caret at word 0, so the alignment of that word's line is the one the dialog
      // set.
      EXPECT_EQ(frameText->GetLineAlignAt(0), 3);
      EXPECT_TRUE(frameText->IsTurnEnglish());
    }
    NextCase();
  }
}

TEST_F(QelEditViewFormatTest, ACellTurnedVerticalByTheLayoutDialog) {
  // The picture shows glyphs, so the real faces are needed for it to match the stored one.
  ASSERT_TRUE(UseRealFaces());
  OpenView(SampleLetterRequest());
  BaseTextStream* text = StartCell();
  ASSERT_NE(text, nullptr);
  // The default size is set while the cell is still empty, before the text goes in.
  text->SetDefaultSize(100);
  ASSERT_TRUE(
      text->InsertText(B5("公文直排測試").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  view->SetCaretIndex(0);
  view->StartTextEditing();
  ExpectDialog(SelectTypeSet::IDD_SELECT_TYPE_SET, [](TDialog& d) {
    // Row 2 of the direction list gives the value 2, as the command 1613 does.
    PickInCombo(d, SelectTypeSet::IDC_DIRECTION, 2);
    PickInCombo(d, SelectTypeSet::IDC_PLACEMENT, 2);
    dialogtest::Click(d, platform::IDOK);
  });
  Command(1601);
  EXPECT_EQ(static_cast<FrameText*>(text)->GetDirection(), 2);
  // Editing ends before the picture is taken, so that the caret does not appear in it.
  view->EndTextEditing();
  view->ZoomToRect(1000, 1200, 2000, 2200);
  // Settle comes after the last change to the view, so that the comparison sees the finished
  // picture and not one still being drawn.
  Settle();
  ExpectGoldenView(*view, "format_vertical_cell.png");
}

// --- block attributes ----------------------------------------------------------------------------

TEST_F(QelEditViewFormatTest, BlockAttributesGoToTheMarkedWordsOnly) {
  BaseTextStream* text = Open(Where::kField);
  ASSERT_NE(text, nullptr);
  Command(1550);  // nothing marked: no dialog
  EXPECT_FALSE(view->IsModified());
  // The mark is set only now, because the first 1550 had to find none. From here the same command
  // opens its dialog.
  text->Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
  ExpectDialog(BlockAttrbSelector::IDD_BLOCK_ATTRB, [](TDialog& d) {
    dialogtest::Click(d, BlockAttrbSelector::kBitBoxes[0]);
    dialogtest::Click(d, platform::IDOK);
  });
  Command(1550);
  EXPECT_NE(text->GetWord(1)->GetBlockAttr(), 0);
  // Comparing the marked words with each other shows that both took the whole value without fixing
  // its number here.
  EXPECT_EQ(text->GetWord(2)->GetBlockAttr(), text->GetWord(1)->GetBlockAttr());
  EXPECT_EQ(text->GetWord(0)->GetBlockAttr(), 0);
  EXPECT_EQ(text->GetWord(3)->GetBlockAttr(), 0);
  EXPECT_TRUE(view->IsModified());
}

TEST_F(QelEditViewFormatTest, ABlockWithBlockAttributes) {
  ASSERT_TRUE(UseRealFaces());
  OpenView(SampleLetterRequest());
  BaseTextStream* text = StartCell();
  ASSERT_NE(text, nullptr);
  text->SetDefaultSize(100);
  ASSERT_TRUE(
      text->InsertText(B5("字塊屬性測試").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // The text was put in directly and not typed, so the cell is laid out before it is edited and
  // marked.
  cell->Layout(view->GetDocument().GetFontData(), false);
  view->SetCaretIndex(0);
  view->StartTextEditing();
  text->Select(1, 3, nullptr, 0, BaseTextStream::kAllVisible);
  ExpectDialog(BlockAttrbSelector::IDD_BLOCK_ATTRB, [](TDialog& d) {
    // The lowest and the highest of the eight bits are combined with a shade pattern, so the
    // picture shows several attributes on the same words.
    dialogtest::Click(d, BlockAttrbSelector::kBitBoxes[0]);  // 0x01
    dialogtest::Click(d, BlockAttrbSelector::kBitBoxes[7]);  // 0x80
    PickInCombo(d, BlockAttrbSelector::IDC_SHADE_PATTERN, 1);
    dialogtest::Click(d, platform::IDOK);
  });
  Command(1550);
  // An end before the start marks nothing. The block is cleared so that the picture shows the
  // attributes and not the highlight of the selection.
  text->Select(-1, -2, nullptr, 0, BaseTextStream::kAllVisible);
  view->EndTextEditing();
  view->ZoomToRect(1000, 1200, 2000, 2200);
  Settle();
  ExpectGoldenView(*view, "format_block_attributes.png");
}

// --- multi-line blocks, spacing, indents, margins ------------------------------------------------

TEST_F(QelEditViewFormatTest, MultiLineBlocksAreMadeAndDissolvedInFieldsAndCellsOnly) {
  for (const Where where : {Where::kField, Where::kCell, Where::kLine}) {
    SCOPED_TRACE(Name(where));
    BaseTextStream* text = Open(where, true);
    ASSERT_NE(text, nullptr);
    // A figure's words are not FrameTextWords, so the cast gives null and they count as outside
    // any block; the same test can then run on all three kinds.
    const auto inBlock = [text](std::int32_t i) {
      const auto* word = dynamic_cast<const FrameTextWord*>(text->GetWord(i));
      return word != nullptr && word->HasMark(FrameTextWord::kInBlock);
    };
    // Kept to show that a figure's text neither gains nor loses a word through a command that does
    // not apply to it.
    const std::int32_t count = text->GetCount();
    Command(1671);
    EXPECT_EQ(inBlock(1), where != Where::kLine);
    EXPECT_FALSE(inBlock(0));
    if (where == Where::kLine) {
      EXPECT_EQ(text->GetCount(), count);
    }
    // Words 1 and 2 are marked again, so the dissolving command has its block whatever the first
    // command left of the selection.
    text->Select(1, 2, nullptr, 0, BaseTextStream::kAllVisible);
    Command(1672);
    // The count is read anew on each pass, as making and dissolving a block may change the number
    // of words.
    for (std::int32_t i = 0; i < text->GetCount(); ++i) EXPECT_FALSE(inBlock(i)) << i;
    NextCase();
  }
}

TEST_F(QelEditViewFormatTest, SpacingLimitsIndentsAndMarginsByKind) {
  // A field: multi-line spacing and limit, spacings, indents of the caret's paragraph.
  BaseTextStream* text = Open(Where::kField);
  ASSERT_NE(text, nullptr);
  auto* field = static_cast<FrameText*>(text);
  // The spacing is typed with two decimals and stored in hundredths, so 0.50 becomes 50; the limit
  // below is a plain number and 55 stays 55.
  ExpectDialog(kIntegerInput, [](TDialog& d) { Type(d, IntegerInput::IDC_VALUE, "0.50"); });
  Command(1673);
  EXPECT_EQ(field->GetMultiLineSpacing(), 50);
  ExpectDialog(kIntegerInput, [](TDialog& d) { Type(d, IntegerInput::IDC_VALUE, "55"); });
  Command(1674);
  EXPECT_EQ(field->GetMultiLineLimit(), 55);
  EXPECT_EQ(Record().command, 1674);
  EXPECT_EQ(Record().value1, 55);
  // The three spacings differ, so a value stored in the wrong place shows: 0.10, 0.30 and 0.40
  // must arrive as 10, 30 and 40.
  ExpectDialog(SegLineInput::IDD_SEG_LINE, [](TDialog& d) {
    d.SetDlgItemText(SegLineInput::IDC_CHARACTER, "0.10");
    d.SetDlgItemText(SegLineInput::IDC_LINE, "0.30");
    Type(d, SegLineInput::IDC_PARAGRAPH, "0.40");
  });
  Command(1680);
  EXPECT_EQ(field->GetCharSpacing(), 10);
  EXPECT_EQ(field->GetLineSpacing(), 30);
  EXPECT_EQ(field->GetParagraphSpacing(), 40);
  // The second of the recorded spacings is the one between lines, 30.
  EXPECT_EQ(Record().value2, 30);
  ExpectDialog(LineShrinkWordInput::IDD_LINE_SHRINK, [](TDialog& d) {
    d.SetDlgItemText(LineShrinkWordInput::IDC_PARAGRAPH, "2");
    d.SetDlgItemText(LineShrinkWordInput::IDC_START, "1");
    Type(d, LineShrinkWordInput::IDC_END, "3");
  });
  Command(1681);
  // The first and the end indent are read from the text, the start indent below from a word of the
  // paragraph.
  EXPECT_EQ(field->GetFirstIndent(), 2);
  EXPECT_EQ(field->GetEndIndent(), 3);
  // Word 3 is the last of four and no line end stands between it and the caret at word 0, so it
  // belongs to the caret's paragraph.
  const auto* word = dynamic_cast<const FrameTextWord*>(text->GetWord(3));
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->GetStartIndent(), 1) << "the caret's paragraph takes the indents";
  Command(1682);  // margins belong to cells: no dialog
  NextCase();

  // A figure's text: its ends take the indents as gaps, the character spacing only.
  auto* line = static_cast<LineText*>(Open(Where::kLine));
  ASSERT_NE(line, nullptr);
  ExpectDialog(LineShrinkWordInput::IDD_LINE_SHRINK, [](TDialog& d) {
    d.SetDlgItemText(LineShrinkWordInput::IDC_START, "4");
    Type(d, LineShrinkWordInput::IDC_END, "5");
  });
  Command(1681);
  // The indents given for start and end become counts of places kept free before and after the
  // figure's text, 4 and 5.
  EXPECT_EQ(line->GetLeadCount(), 4);
  EXPECT_EQ(line->GetTailCount(), 5);
  NextCase();

  // A cell: its four margins.
  Open(Where::kCell);
  ASSERT_NE(cell, nullptr);
  // Four different margins, typed with two decimals and stored in hundredths, so that 0.10 becomes
  // 10; any two exchanged on the way would fail the checks.
  ExpectDialog(TextAreaInput::IDD_TEXT_AREA, [](TDialog& d) {
    d.SetDlgItemText(TextAreaInput::IDC_LEFT, "0.10");
    d.SetDlgItemText(TextAreaInput::IDC_RIGHT, "0.20");
    d.SetDlgItemText(TextAreaInput::IDC_TOP, "0.30");
    Type(d, TextAreaInput::IDC_BOTTOM, "0.40");
  });
  Command(1682);
  int left = 0, right = 0, top = 0, bottom = 0;
  // The values come back in the order left, right, top, bottom, which the record shares as far as
  // its fourth value, the bottom margin.
  cell->GetMargins(left, right, top, bottom);
  EXPECT_EQ(left, 10);
  EXPECT_EQ(right, 20);
  EXPECT_EQ(top, 30);
  EXPECT_EQ(bottom, 40);
  EXPECT_EQ(Record().command, 1682);
  EXPECT_EQ(Record().value4, 40);
}

// A block that swallows an item's line end leaves the next item one place earlier: in an
// outline field with automatic numbers it is numbered again, and again when the block goes.
TEST_F(QelEditViewFormatTest, MultiLineBlocksRenumberTheOutlineItemsAfterThem) {
  for (const bool numbering : {true, false}) {
    SCOPED_TRACE(numbering);
    Set("ZVQEL", "AutoFootnote", numbering ? "1" : "0");
    OpenView(SampleLetterRequest());
    LinkTextStream* field = view->GetDocument().FindField(B5("說明").c_str());
    ASSERT_NE(field, nullptr);
    field->DeleteRange(0, field->GetCount() - 1);
    // The words are 0 一, 1 、, 2 甲, 3 line end, 4 二, 5 、, 6 乙, 7 line end, 8 三, 9 、, 10 丙.
    ASSERT_TRUE(field->InsertText(B5("一、甲\r二、乙\r三、丙").c_str(), 0, false, 0, 0, 0,
                                  BaseWord::kNoShadeColor));
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->SetCaretIndex(0);
    view->StartTextEditing();
    // Words 2 to 4 are 甲, the first line end and 二, so the block joins the first two items into
    // one line and 三 becomes the second item.
    field->Select(2, 4, nullptr, 0, BaseTextStream::kAllVisible);
    // Searches back from the last word until the word before is a line end, which stops at 三,
    // index 8 at first. Searching from the end keeps it right even when words before the item are
    // added or removed.
    const auto thirdItem = [field] {  // the number after the last line end
      std::int32_t i = field->GetCount() - 1;
      while (i > 0 && field->GetWord(i - 1)->GetCode() != '\r') --i;
      return field->GetWord(i)->GetCode();
    };
    // Read while the three items are untouched, as the number that must return at the end.
    const int three = thirdItem();
    Command(1671);
    // Word 4 is 二 inside the block and gives the code to compare with: the third item has to show
    // the same number when numbering is on, and keep 三 when it is off.
    const int two = field->GetWord(4)->GetCode();
    EXPECT_EQ(thirdItem() == two, numbering);
    // The same words are marked again, so that 1672 dissolves exactly the block made above.
    field->Select(2, 4, nullptr, 0, BaseTextStream::kAllVisible);
    Command(1672);
    // With numbering on, the freed line end makes the item third again; with it off, the number
    // was never changed. Both runs therefore end with 三.
    EXPECT_EQ(thirdItem(), three);
    NextCase();
  }
}

}  // namespace
}  // namespace editor_test
