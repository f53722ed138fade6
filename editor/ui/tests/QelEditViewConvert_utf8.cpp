// Conversions in the document view, driven through the command table: numbers and brackets in
// the block, in the caret's text and over the whole document; the footnote convention and the
// display code set; special strings typed in from their pickers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/Settings.h"
#include "base/ui/PickFromList.h"
#include "dialogs/ui/FootnoteTranslateSelector.h"
#include "dialogs/ui/NumberInput.h"
#include "dialogs/ui/TransNumber.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "input/FootnoteCode.h"
#include "input/FootnoteKeypad.h"
#include "input/ui/SpcCodeInput.h"
#include "platform/ui/TListBox.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"

namespace editor_test {
namespace {

// Checks what view commands leave in a real document by routing command ids through the view while
// the dialogs they open are answered by prepared handlers. A test first puts known text in a
// field, then queues the dialog answer, routes the command and compares the field's Big5 text with
// the expected result. The answer has to be queued before the command, because the dialog opens
// while the command runs. The helpers share the fixture's view: once one is open, further edits in
// the same test work on the same document. Where no caret stream is left, the same command ids act
// on the whole document instead of one field.
class QelEditViewConvertTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const int id : {int{TransNumber::IDD_TRANS_NUMBER}, int{NumberInput::IDD_NUMBER_INPUT},
                         int{IDD_PICK_LIST}, int{FootnoteTranslateSelector::IDD_FOOTNOTE_TRANSLATE},
                         int{SpcCodeInput::IDD_SPC_CODE_INPUT}})
      dialogtest::RegisterDialog(id);
  }
  // Literals here are UTF-8 while the document's names and text are Big5, so the name is converted
  // first. The result can be null, which EditField checks.
  LinkTextStream* Field(const char* utf8Name) {
    return view->GetDocument().FindField(B5(utf8Name).c_str());
  }
  static void Fill(BaseTextStream& stream, const char* utf8Text) {
    // The last index is inclusive, so an empty stream is skipped: its range would run from 0 to
    // -1.
    if (stream.GetCount() > 0) stream.DeleteRange(0, stream.GetCount() - 1);
    ASSERT_TRUE(stream.InsertText(B5(utf8Text).c_str(), 0, false, 0, 0, 0, 0));
  }
  /// The sample letter, field `utf8Name` holding `utf8Text` and the caret in it.
  LinkTextStream* EditField(const char* utf8Name, const char* utf8Text, std::int32_t caret) {
    // A view opened earlier in the test is kept, so a test that needs a fresh document calls
    // OpenView itself first.
    if (view == nullptr) OpenView(SampleLetterRequest());
    LinkTextStream* field = Field(utf8Name);
    EXPECT_NE(field, nullptr);
    if (field == nullptr) return nullptr;
    Fill(*field, utf8Text);
    // The caret is given its stream first, then text editing starts, and the index inside the text
    // is set last.
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->StartTextEditing();
    view->SetCaretIndex(caret);
    return field;
  }
  // A failed assertion returns only from this helper, and the calling test runs on; the id is
  // printed to tell which command was not handled.
  void Command(unsigned id) { ASSERT_TRUE(view->RouteCommand(id)) << id; }
  /// The number conversion dialog answered with conversion `kind`.
  void ExpectConversion(int kind) {
    ExpectDialog(TransNumber::IDD_TRANS_NUMBER, [kind](platform::TDialog& dialog) {
      // The kind is an offset from the first choice: 9 clicks IDC_FIRST_TYPE + 9.
      dialogtest::Click(dialog, TransNumber::IDC_FIRST_TYPE + kind);
      dialogtest::Click(dialog, platform::IDOK);
    });
  }
};

constexpr int kHalfToFullDigits = 9;
constexpr int kUpperToLowerNumerals = 3;

TEST_F(QelEditViewConvertTest, NumberConversionTakesTheBlockElseTheWholeText) {
  struct Case {
    const char* what;
    std::int32_t blockFirst, blockLast;  ///< no block when last < first
    const char* expected;
  };
  const Case cases[] = {
      {"the whole text", 0, -1, "甲１２乙３"},
      {"only the block", 1, 1, "甲１2乙3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LinkTextStream* field = EditField("主旨", "甲12乙3", 4);
    // Both ends are inclusive. In 甲12乙3 index 1 is the digit 1, so the block from 1 to 1 widens
    // that digit alone and leaves 2 and 3 as they were.
    if (c.blockLast >= c.blockFirst) view->MarkRange(c.blockFirst, c.blockLast);
    ExpectConversion(kHalfToFullDigits);
    Command(1571);
    EXPECT_EQ(FieldText("主旨"), B5(c.expected));
    EXPECT_EQ(view->GetCaretStream(), field);
    Command(QelEditView::kUndo);
    EXPECT_EQ(FieldText("主旨"), B5("甲12乙3"));
  }
  // Cancelled: nothing changes.
  EditField("主旨", "甲12", 0);
  ExpectDialog(TransNumber::IDD_TRANS_NUMBER, {});
  Command(1571);
  EXPECT_EQ(FieldText("主旨"), B5("甲12"));
}

TEST_F(QelEditViewConvertTest, WithoutATextConversionsRunOverTheWholeDocument) {
  OpenView(SampleLetterRequest());
  // Ending text editing leaves no caret stream, and that is what sends the conversion over every
  // field; the next two assertions hold this start state fast.
  view->EndTextEditing();
  ASSERT_EQ(view->GetCaretStream(), nullptr);
  ASSERT_FALSE(view->IsModified());
  // Nothing to convert: not modified.
  ExpectConversion(kUpperToLowerNumerals);
  Command(1571);
  EXPECT_FALSE(view->IsModified());

  ExpectConversion(kHalfToFullDigits);
  Command(1571);
  EXPECT_EQ(FieldText("發文字號"), B5("府教學字第１１５０００１２３４號"));
  EXPECT_EQ(FieldText("發文日期"), B5("中華民國１１５年３月５日"));
  EXPECT_TRUE(view->IsModified());
  // One undo takes the whole document back.
  Command(QelEditView::kUndo);
  // Two fields are checked because an undo that took back only the last converted field would
  // still pass with one.
  EXPECT_EQ(FieldText("發文字號"), B5("府教學字第1150001234號"));
  EXPECT_EQ(FieldText("發文日期"), B5("中華民國115年3月5日"));
}

TEST_F(QelEditViewConvertTest, BracketsTakeTheFormsOfTheTextsDirection) {
  EditField("主旨", "︵甲︶", 0);
  Command(1572);
  EXPECT_EQ(FieldText("主旨"), B5("（甲）"));
}

TEST_F(QelEditViewConvertTest, FootnoteCodesGoFromOneConventionToAnotherInATextOrEverywhere) {
  // The first numbered symbol where two conventions place it at different codes.
  int source = -1, target = -1;
  std::uint32_t from = 0, to = 0;
  // Both loop conditions test target, since leaving the inner loop alone would let a later pair
  // overwrite the first one found.
  for (int a = 0; a < kFootnoteTypeCount && target < 0; ++a)
    for (int b = 0; b < kFootnoteTypeCount && target < 0; ++b) {
      // Both values start again for each pair because NumberToFootnoteCode replaces its argument
      // with the converted code.
      std::uint32_t x = 0x1001, y = 0x1001;
      // Codes up to 0xFF are passed over, as the symbol is built below from exactly two bytes.
      if (NumberToFootnoteCode(a, x) && NumberToFootnoteCode(b, y) && x != y && x > 0xFF &&
          y > 0xFF) {
        source = a;
        target = b;
        from = x;
        to = y;
      }
    }
  ASSERT_GE(target, 0);
  // High byte first: a code of 0xA1B2 would become the bytes A1 and B2.
  const std::string symbol{static_cast<char>(from >> 8), static_cast<char>(from & 0xFF)};
  const auto answer = [source, target](platform::TDialog& dialog) {
    dialogtest::Click(dialog, FootnoteTranslateSelector::IDC_FIRST_OLD + source);
    dialogtest::Click(dialog, FootnoteTranslateSelector::IDC_FIRST_NEW + target);
    dialogtest::Click(dialog, platform::IDOK);
  };
  for (const bool inText : {true, false}) {
    SCOPED_TRACE(inText);
    OpenView(SampleLetterRequest());
    LinkTextStream* field = EditField("主旨", "甲", 1);
    ASSERT_TRUE(field->InsertText(symbol.c_str(), 1, false, 0, 0, 0, 0));
    if (!inText) view->EndTextEditing();
    ExpectDialog(FootnoteTranslateSelector::IDD_FOOTNOTE_TRANSLATE, answer);
    Command(1573);
    // The symbol's two bytes count as one word, so 甲 and the symbol make 2, and the symbol is at
    // index 1.
    ASSERT_EQ(field->GetCount(), 2);
    EXPECT_EQ(static_cast<std::uint32_t>(field->GetWord(1)->GetCode()), to);
    EXPECT_TRUE(inText || view->IsModified()) << "the whole document was converted";
  }
}

TEST_F(QelEditViewConvertTest, FootnoteConventionAndDisplaySetAreStoredAndGoToTheDocument) {
  for (const int openMode : {QelEditView::kModeNormal, QelEditView::kModeReadOnly}) {
    SCOPED_TRACE(openMode);
    EditViewRequest request = SampleLetterRequest();
    request.openMode = openMode;
    OpenView(request);
    Command(2054);  // a display set other than the first, to see it kept
    struct Case {
      unsigned command;
      const char* key;  ///< the setting the command stores
      // The state expected after the command. Footnote values are the id less 2031 (2042 gives 11)
      // and display values the id less 2051 (2059 gives 8). The rows build on each other: the
      // first row's display 3 comes from 2054 above, so reordering them breaks the expectations.
      int footnote, display;
    };
    // Each command changes its own value and keeps the other.
    for (const Case& c : {Case{2042, "FootnoteType", 11, 3}, Case{2059, "DisplayType", 11, 8},
                          Case{2051, "DisplayType", 11, 0}, Case{2031, "FootnoteType", 0, 0},
                          Case{2034, "FootnoteType", 3, 0}}) {
      SCOPED_TRACE(c.command);
      Command(c.command);
      EXPECT_EQ(view->GetDocument().GetFootnoteType(), c.footnote);
      EXPECT_EQ(view->GetDocument().GetDisplayType(), c.display);
      std::int16_t stored = -1;
      ASSERT_TRUE(GetSettingInt("SpecialCode", c.key, stored));
      // The key's first letter tells which of the two values this command should have stored.
      EXPECT_EQ(stored, c.key[0] == 'F' ? c.footnote : c.display);
    }
    // Changing either value is not an edit of the document, in the normal mode or the read-only
    // one.
    EXPECT_FALSE(view->IsModified());
  }
}

TEST_F(QelEditViewConvertTest, PickedNumbersAndDatesGoInAtTheCaret) {
  EditField("主旨", "甲乙", 1);
  ExpectDialog(NumberInput::IDD_NUMBER_INPUT, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(NumberInput::IDC_DIGITS, "12");
    dialogtest::Click(dialog, NumberInput::IDC_FIRST_STYLE);
    dialogtest::Click(dialog, platform::IDOK);
  });
  Command(1589);
  // Without this check an empty result would let the comparison below pass with nothing inserted.
  ASSERT_FALSE(FormatNumberText("12", 1).empty());
  EXPECT_EQ(FieldText("主旨"), B5("甲") + FormatNumberText("12", 1) + B5("乙"));

  std::string offered;
  EditField("主旨", "甲乙", 1);
  ExpectDialog(IDD_PICK_LIST, [&offered](platform::TDialog& dialog) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    list.SetSelIndex(0);
    // The text is read from the list before OK, so the test expects whatever the list offers
    // instead of a fixed string.
    offered = list.GetString(0);
    dialogtest::Click(dialog, platform::IDOK);
  });
  Command(1586);
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(FieldText("主旨"), B5("甲") + offered + B5("乙"));

  // The footnote keypad offers the document's convention; a glyph puts its code's two bytes
  // in.
  EditField("主旨", "甲乙", 1);
  const int convention = view->GetDocument().GetFootnoteType();
  int index = 0;
  std::uint32_t code = 0;
  while (index < kKeypadGlyphCount && !KeypadResultCode(convention, index, 5, code)) ++index;
  // Stops here if no glyph has a code for digit 5 in this convention; index would otherwise lie
  // past the last glyph.
  ASSERT_LT(index, kKeypadGlyphCount);
  ExpectDialog(SpcCodeInput::IDD_SPC_CODE_INPUT, [index](platform::TDialog& dialog) {
    // The digit must be the 5 used in the search above, or the glyph would yield another code than
    // the one expected. No OK follows: the glyph's own command enters the symbol.
    dialogtest::Click(dialog, SpcCodeInput::IDC_DIGIT_0 + 5);
    dialog.SendMessage(platform::WM_COMMAND,
                       static_cast<std::uintptr_t>(SpcCodeInput::IDC_GLYPH_FIRST + index));
  });
  Command(1588);
  const std::string symbol{static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  EXPECT_EQ(FieldText("主旨"), B5("甲") + symbol + B5("乙"));

  // Without an owner the symbol palette cannot open: the command only enters the text mode.
  Command(1556);
  EXPECT_EQ(view->GetMode(), QelEditView::kTextEditing);
}

}  // namespace
}  // namespace editor_test
