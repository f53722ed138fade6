// Blocks, search and replace and the clipboard in the document view, driven through the
// command table and the keys as a menu and the keyboard reach them: marking with and without
// persistent blocks, the editable run, copying, moving and deleting a block, finding and
// replacing, and text and page content through the clipboard.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/Clipboard.h"
#include "base/SearchFlags.h"
#include "base/ui/PromptYesNoDialog.h"
#include "base/ui/ReplaceStringSelector.h"
#include "base/ui/SearchStringSelector.h"
#include "content/DocData.h"
#include "content/Table.h"
#include "content/TableFrame.h"
#include "content/TableList.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/BlockTestSupport.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/ui/TCommandEnabler.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/base/ClipboardTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameTextWord.h"

namespace editor_test {
namespace {

using S = SearchStringSelector;
using R = ReplaceStringSelector;

class QelEditViewBlocksTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    ASSERT_TRUE(PrepareBlockTest(temp / "run"));
  }

  /// The sample letter with field `utf8Name` holding `utf8Text` and the caret in it.
  LinkTextStream* EditField(const char* utf8Name, const char* utf8Text, std::int32_t caret,
                            int openMode = 0) {
    EditViewRequest request = SampleLetterRequest();
    request.openMode = openMode;
    if (view == nullptr) OpenView(request);
    LinkTextStream* field = Field(utf8Name);
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    Fill(*field, utf8Text);
    EditAt(field, caret);
    return field;
  }
  LinkTextStream* Field(const char* utf8Name) {
    return view->GetDocument().FindField(B5(utf8Name).c_str());
  }
  static void Fill(BaseTextStream& stream, const char* utf8Text) {
    stream.ClearSelection(nullptr, 0, BaseTextStream::kAllVisible);
    if (stream.GetCount() > 0) stream.DeleteRange(0, stream.GetCount() - 1);
    ASSERT_TRUE(stream.InsertText(B5(utf8Text).c_str(), 0, false, 0, 0, 0, 0));
  }
  void EditAt(BaseTextStream* stream, std::int32_t caret) {
    view->SetCaretStream(stream, QelEditView::kFieldStream);
    view->SetCaretIndex(caret);
    view->StartTextEditing();
    view->SetCaretIndex(caret);
  }
  /// The sample letter in background edit, 說明 holding `utf8Body`: the single stream with
  /// generated headings around each field's typed words; `start` is where the body's are.
  LinkTextStream* BackgroundEdit(const char* utf8Body, std::int32_t& start) {
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    Fill(*Field("說明"), utf8Body);
    if (!document.ToggleBackgroundEdit(true)) return nullptr;
    document.Layout();
    LinkTextStream* stream = document.FindField(B5("＠幕後編輯").c_str());
    if (stream == nullptr) return nullptr;
    const std::string body = B5(utf8Body);
    const auto words = static_cast<std::int32_t>(body.size() / 2);
    for (start = 0; start < stream->GetCount(); ++start)
      if (Text(*stream, start, start + words - 1) == body) return stream;
    return nullptr;
  }
  /// Marks from..to of the caret's text as the block.
  void Mark(std::int32_t from, std::int32_t to) { view->MarkRange(from, to); }
  void Command(unsigned id) { ASSERT_TRUE(view->RouteCommand(id)) << id; }
  void Key(int key, unsigned modifiers) { platform::test::PressKey(*view, key, modifiers, ""); }

  /// The words of the stream as Big5 text.
  static std::string Text(BaseTextStream& stream, std::int32_t first = 0,
                          std::int32_t last = 0x7FFFFFFF) {
    std::string text;
    for (std::int32_t i = std::max(first, 0); i <= last && i < stream.GetCount(); ++i) {
      const int code = stream.GetWord(i)->GetCode();
      if (code > 0xFF) text += static_cast<char>(code >> 8);
      text += static_cast<char>(code & 0xFF);
    }
    return text;
  }
  /// The block as "first..last" of its stream, "none" without one.
  std::string Block() const { return BlockRange(view->GetBlockStream()); }

  /// Answers the find dialog with a text and the option bits.
  void ExpectFind(const char* utf8Text, SearchFlags flags) {
    ExpectDialog(S::IDD_SEARCH, FindAnswer(B5(utf8Text), flags));
  }
  void ExpectReplace(const char* utf8Text, const char* utf8Replacement, SearchFlags flags) {
    ExpectDialog(R::IDD_REPLACE, ReplaceAnswer(B5(utf8Text), B5(utf8Replacement), flags));
  }
  /// Answers the question beside a hit: 'y' Yes, 'n' No, 'c' Cancel.
  void ExpectQuestion(char answer) {
    ExpectDialog(PromptYesNoDialog::IDD_PROMPT_YES_NO, [answer](platform::TDialog& dialog) {
      EXPECT_EQ(dialog.GetDlgItemText(PromptYesNoDialog::IDC_QUESTION),
                B5("是否將反白的字串取代成新的字串？"));
      dialogtest::Click(dialog, answer == 'y'   ? int{PromptYesNoDialog::IDC_YES}
                                : answer == 'n' ? int{PromptYesNoDialog::IDC_NO}
                                                : int{platform::IDCANCEL});
    });
  }
  /// The clipboard's plain text up to its terminating zero.
  static std::string PlainText() { return ClipboardBytes("Text").c_str(); }
  void ExpectNotFound() { ExpectMessageBox(B5("找不到指定的字串"), platform::IDOK); }
};

// --- marking -----------------------------------------------------------------------------------

TEST_F(QelEditViewBlocksTest, AltCMarksAtTheCaretOrExtendsAPersistentBlock) {
  for (const bool persistent : {false, true}) {
    SCOPED_TRACE(persistent);
    Set("COMMON", "PEII", persistent ? "1" : "0");
    OpenView(SampleLetterRequest());
    LinkTextStream* field = EditField("主旨", "甲乙丙丁戊", 1);
    Key('C', platform::test::kAlt);
    EXPECT_EQ(Block(), "1..1");
    view->SetCaretIndex(3);
    Key('C', platform::test::kAlt);
    EXPECT_EQ(Block(), persistent ? "1..3" : "3..3");
    // Through the menu the command is the same mark.
    view->SetCaretIndex(4);
    Command(1701);
    EXPECT_EQ(Block(), persistent ? "1..4" : "4..4");
    EXPECT_EQ(view->GetBlockStream(), field);
    // In another text the anchor of this one means nothing: the mark starts at the caret.
    LinkTextStream* body = Field("說明");
    Fill(*body, "天地玄黃");
    EditAt(body, 2);
    Key('C', platform::test::kAlt);
    EXPECT_EQ(view->GetBlockStream(), body);
    EXPECT_EQ(Block(), "2..2");
    Command(1709);
    EXPECT_EQ(Block(), "none");
    EXPECT_FALSE(body->HasSelection());
    EXPECT_FALSE(field->HasSelection());
  }
}

TEST_F(QelEditViewBlocksTest, MarksAndHomeEndStayBetweenTheGeneratedWordsOfBackgroundEdit) {
  std::int32_t start = 0;
  LinkTextStream* stream = BackgroundEdit("一二三四", start);
  ASSERT_NE(stream, nullptr);
  EditAt(stream, start + 1);

  std::int32_t runFirst = 0, runLast = 0;
  view->GetEditableRange(start + 1, runFirst, runLast);
  EXPECT_EQ(runFirst, start);
  EXPECT_EQ(runLast, start + 3);

  Command(1703);
  EXPECT_EQ(Block(), std::to_string(start) + ".." + std::to_string(start + 3));
  Command(1709);
  view->SetCaretIndex(start + 2);
  Command(1702);
  EXPECT_EQ(Block(), std::to_string(start) + ".." + std::to_string(start + 3));
  EXPECT_EQ(view->GetCaretIndex(), start);
  Command(1709);

  // Home and End go to the run's edges, never onto the headings around it.
  view->SetCaretIndex(start + 2);
  Key(Qt::Key_End, platform::test::kNoModifier);
  EXPECT_EQ(view->GetCaretIndex(), start + 4);
  Key(Qt::Key_Home, platform::test::kNoModifier);
  EXPECT_EQ(view->GetCaretIndex(), start);
  EXPECT_TRUE(view->GetDocument().ToggleBackgroundEdit(false));
}

// --- copy, move, delete ------------------------------------------------------------------------

TEST_F(QelEditViewBlocksTest, CopyMoveAndDeleteTheBlockButNeverOntoItself) {
  struct Case {
    const char* what;
    unsigned command;
    std::int32_t caret;
    const char* expected;
    const char* block;
  };
  // The block is 乙丙 (1..2) each time.
  const Case cases[] = {
      {"copy after it", 1710, 4, "甲乙丙丁乙丙戊", "4..5"},
      {"copy before it", 1710, 0, "乙丙甲乙丙丁戊", "0..1"},
      {"copy inside it does nothing", 1710, 2, "甲乙丙丁戊", "1..2"},
      {"move after it", 1712, 4, "甲丁乙丙戊", "2..3"},
      {"move to the start", 1712, 0, "乙丙甲丁戊", "0..1"},
      {"move onto its own start does nothing", 1712, 1, "甲乙丙丁戊", "1..2"},
      {"delete", 1711, 4, "甲丁戊", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkTextStream* field = EditField("主旨", "甲乙丙丁戊", 1);
    Mark(1, 2);
    view->SetCaretIndex(c.caret);
    Command(c.command);
    EXPECT_EQ(Text(*field), B5(c.expected));
    EXPECT_EQ(Block(), c.block);
  }
}

TEST_F(QelEditViewBlocksTest, MovingABlockToAnotherFieldTakesItOutOfItsOwn) {
  LinkTextStream* subject = EditField("主旨", "甲乙丙丁", 0);
  LinkTextStream* body = Field("說明");
  Fill(*body, "天地");
  Mark(1, 2);
  EditAt(body, 1);
  Command(1712);
  EXPECT_EQ(Text(*subject), B5("甲丁"));
  EXPECT_EQ(Text(*body), B5("天乙丙地"));
  EXPECT_EQ(view->GetBlockStream(), body);
  EXPECT_EQ(Block(), "1..2");
  // Copying it back leaves the moved words where they are.
  EditAt(subject, 2);
  Command(1710);
  EXPECT_EQ(Text(*subject), B5("甲丁乙丙"));
  EXPECT_EQ(Text(*body), B5("天乙丙地"));
}

TEST_F(QelEditViewBlocksTest, DeletingTheBlockFromAnEmptyCellTakesThatCellAway) {
  LinkTextStream* field = EditField("主旨", "甲乙丙", 0);
  Mark(1, 1);
  Table* table = Table::Create(100, 100, 400, 300, 0, Table::kSingle, 0);
  TableVLine* l = nullptr;
  TableHLine* t = nullptr;
  TableVLine* r = nullptr;
  TableHLine* b = nullptr;
  table->GetBorderLines(l, t, r, b);
  TableFrame* cell = table->AddCell(l, t, r, b);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(
      view->GetDocument().GetOrAddPageGraphics(view->GetCurrentPage())->GetTables().Append(table));
  ASSERT_TRUE(view->StartCellText(cell, false));
  ASSERT_EQ(view->GetCaretKind(), QelEditView::kCellStream);
  Command(1711);
  EXPECT_EQ(Text(*field), B5("甲丙"));
  EXPECT_EQ(view->GetCaretStream(), field);
  EXPECT_EQ(view->GetCaretIndex(), 1);
  EXPECT_EQ(table->GetCells().GetCount(), 0);
}

TEST_F(QelEditViewBlocksTest, ALockedViewKeepsItsTextButStillMarksAndCopies) {
  LinkTextStream* field = EditField("主旨", "甲乙丙", 0, QelEditView::kModeReadOnly);
  Mark(0, 1);
  view->SetCaretIndex(3);
  PutOnClipboard("Text", B5("天"));
  view->CmCopyBlock();
  view->CmMoveBlock();
  view->CmPaste();
  view->CmDeleteBlock();
  EXPECT_EQ(Text(*field), B5("甲乙丙"));
  EXPECT_EQ(Block(), "0..1");
  Command(1741);
  EXPECT_EQ(PlainText(), B5("甲乙"));
}

// --- search and replace ------------------------------------------------------------------------

TEST_F(QelEditViewBlocksTest, FindMarksEachHitAndContinuesPastItEitherWay) {
  struct Case {
    const char* what;
    SearchFlags flags;
    std::int32_t caret;
    std::vector<std::string> hits;  ///< the blocks of the first search and each 1732
  };
  const Case cases[] = {
      {"forward from the caret", 0, 1, {"2..3", "4..5"}},
      {"forward from the start", SEARCH_FROM_START, 5, {"0..1", "2..3", "4..5"}},
      {"backward from the caret", SEARCH_BACKWARD, 6, {"4..5", "2..3", "0..1"}},
      {"English letters in either case", SEARCH_IGNORE_CASE, 0, {"6..7"}},
  };
  // 1732 is offered once a text to search for was given.
  const auto findAgainOffered = [this] {
    platform::TCommandEnabler enabler(1732);
    view->RouteCommandEnable(enabler);
    return enabler.GetEnabled();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkTextStream* field = EditField("主旨", "甲乙甲乙甲乙Ab", c.caret);
    if (&c == cases) {
      EXPECT_FALSE(findAgainOffered());
    }
    ExpectFind(c.flags == SEARCH_IGNORE_CASE ? "aB" : "甲乙", c.flags);
    Command(1730);
    EXPECT_TRUE(findAgainOffered());
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      if (i > 0) Command(1732);
      EXPECT_EQ(Block(), c.hits[i]) << i;
      EXPECT_EQ(view->GetBlockStream(), field);
    }
    // Past the last hit: said once, and the last hit stays marked.
    ExpectNotFound();
    Command(1732);
    EXPECT_EQ(Block(), c.hits.back());
  }
}

TEST_F(QelEditViewBlocksTest, FindInsideTheBlockStartsAtItsBoundary) {
  EditField("主旨", "甲乙甲乙甲乙", 0);
  Mark(2, 5);
  view->SetCaretIndex(0);
  ExpectFind("甲", SEARCH_IN_BLOCK | SEARCH_FROM_START);
  Command(1730);
  EXPECT_EQ(Block(), "2..2");
  // Later runs go on from the hit, no longer held to the block.
  Command(1732);
  EXPECT_EQ(Block(), "4..4");
}

TEST_F(QelEditViewBlocksTest, ReplaceAsksBesideEachHitOrReplacesEveryHitInOneRun) {
  struct Case {
    const char* what;
    SearchFlags flags;
    const char* answers;  ///< the question's answers, in order
    const char* expected;
  };
  const Case cases[] = {
      {"one hit, Yes", 0, "y", "丙乙甲乙甲"},
      {"one hit, No changes nothing", 0, "n", "甲乙甲乙甲"},
      {"replace all, asking each time", SEARCH_REPLACE_ALL, "yny", "丙乙甲乙丙"},
      {"replace all, Cancel stops the run", SEARCH_REPLACE_ALL, "yc", "丙乙甲乙甲"},
      {"replace all without asking", SEARCH_REPLACE_ALL | SEARCH_NO_ASK, "", "丙乙丙乙丙"},
      {"backwards without asking", SEARCH_REPLACE_ALL | SEARCH_NO_ASK | SEARCH_BACKWARD, "",
       "丙乙丙乙丙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkTextStream* field =
        EditField("主旨", "甲乙甲乙甲", (c.flags & SEARCH_BACKWARD) != 0 ? 5 : 0);
    ExpectReplace("甲", "丙", c.flags);
    for (const char* a = c.answers; *a != '\0'; ++a) ExpectQuestion(*a);
    Command(1731);
    EXPECT_EQ(Text(*field), B5(c.expected));
  }
  // A replacement longer than the hit: the run goes on after the new words.
  LinkTextStream* field = EditField("主旨", "甲乙甲", 0);
  ExpectReplace("甲", "甲甲", SEARCH_REPLACE_ALL | SEARCH_NO_ASK);
  Command(1731);
  EXPECT_EQ(Text(*field), B5("甲甲乙甲甲"));
}

TEST_F(QelEditViewBlocksTest, HitsOnGeneratedWordsAreNeverOffered) {
  std::int32_t start = 0;
  LinkTextStream* stream = BackgroundEdit("一二", start);
  ASSERT_NE(stream, nullptr);
  EditAt(stream, 0);
  // Every "[" is a heading's: nothing is found.
  ExpectFind("[", SEARCH_FROM_START);
  ExpectNotFound();
  Command(1730);
  EXPECT_EQ(Block(), "none");
  // A typed one is.
  ASSERT_TRUE(stream->InsertText("[", start + 1, false, 0, 0, 0, 0));
  ExpectFind("[", SEARCH_FROM_START);
  Command(1730);
  EXPECT_EQ(Block(), std::to_string(start + 1) + ".." + std::to_string(start + 1));
  EXPECT_TRUE(view->GetDocument().ToggleBackgroundEdit(false));
}

// --- undo ------------------------------------------------------------------------------------

TEST_F(QelEditViewBlocksTest, EachBlockCommandAndEachReplaceRunIsOneUndoStep) {
  struct Case {
    const char* what;
    std::function<void()> act;
    const char* after;  ///< 主旨 after the command
  };
  const Case cases[] = {
      {"copy", [&] { Command(1710); }, "甲乙丙丁乙丙戊"},
      {"move", [&] { Command(1712); }, "甲丁乙丙戊"},
      {"delete", [&] { Command(1711); }, "甲丁戊"},
      {"cut", [&] { Command(1740); }, "甲丁戊"},
      {"paste",
       [&] {
         PutOnClipboard("Text", B5("天地"));
         Command(1742);
       },
       "甲乙丙丁天地戊"},
      {"replace all without asking",
       [&] {
         ExpectReplace("乙", "天", SEARCH_REPLACE_ALL | SEARCH_NO_ASK | SEARCH_FROM_START);
         Command(1731);
       },
       "甲天丙丁戊"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenView(SampleLetterRequest());
    EditField("主旨", "甲乙丙丁戊", 0);
    Mark(1, 2);
    view->SetCaretIndex(4);
    c.act();
    EXPECT_EQ(FieldText("主旨"), B5(c.after));
    Command(QelEditView::kUndo);
    EXPECT_EQ(FieldText("主旨"), B5("甲乙丙丁戊"));
  }
  // Every hit of one replace run comes back with one undo.
  EditField("主旨", "乙甲乙甲乙", 0);
  ExpectReplace("乙", "天", SEARCH_REPLACE_ALL | SEARCH_NO_ASK);
  Command(1731);
  EXPECT_EQ(FieldText("主旨"), B5("天甲天甲天"));
  Command(QelEditView::kUndo);
  EXPECT_EQ(FieldText("主旨"), B5("乙甲乙甲乙"));
}

// --- the clipboard -----------------------------------------------------------------------------

TEST_F(QelEditViewBlocksTest, CopyCutAndPasteTextWithThePrivateFormatBesidePlainText) {
  LinkTextStream* field = EditField("主旨", "甲乙丙丁戊", 0);
  Mark(1, 2);
  Command(1741);
  EXPECT_EQ(PlainText(), B5("乙丙"));
  EXPECT_NE(ClipboardBytes(BaseTextStream::kFrameTextFormat), "<absent>");
  EXPECT_EQ(Text(*field), B5("甲乙丙丁戊"));

  Command(1740);
  EXPECT_EQ(Text(*field), B5("甲丁戊"));
  EXPECT_EQ(Block(), "none");
  EXPECT_EQ(PlainText(), B5("乙丙"));

  view->SetCaretIndex(3);
  Command(1742);
  EXPECT_EQ(Text(*field), B5("甲丁戊乙丙"));
  EXPECT_EQ(view->GetCaretIndex(), 5);

  // Plain text from another program goes in as the same characters.
  PutOnClipboard("Text", B5("天地"));
  view->SetCaretIndex(0);
  Command(1742);
  EXPECT_EQ(Text(*field), B5("天地甲丁戊乙丙"));
  EXPECT_EQ(view->GetCaretIndex(), 2);

  // Without a block, copy and cut wait for a box dragged over page content.
  Command(1741);
  EXPECT_EQ(view->GetMode(), 1741);
  Command(1740);
  EXPECT_EQ(view->GetMode(), 1740);
}

TEST_F(QelEditViewBlocksTest, PasteTakesPageContentFirstWhenBothAreOnTheClipboard) {
  LinkTextStream* field = EditField("主旨", "甲乙", 0);
  const std::string content = PutPageContentOnClipboard();
  ASSERT_NE(content, "<absent>");
  {
    Clipboard both;
    for (const auto& [format, bytes] : {std::pair<const char*, std::string>{"Text", B5("天")},
                                        {DocData::kClipboardFormat, content}}) {
      both.SetFormat(format);
      ASSERT_TRUE(both.Open("w"));
      ASSERT_TRUE(both.Write(bytes.data(), static_cast<std::int32_t>(bytes.size())));
      ASSERT_TRUE(both.Close());
    }
    ASSERT_TRUE(both.Flush());
  }
  Command(1742);
  EXPECT_EQ(Text(*field), B5("甲乙"));
  ASSERT_NE(view->GetPendingContent(), nullptr);
  EXPECT_EQ(view->GetPendingContent()->GetTables().GetCount(), 1);
}

}  // namespace
}  // namespace editor_test
