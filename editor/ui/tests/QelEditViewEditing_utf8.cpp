// Starting and ending text editing: editing resumed where it ended, the background-edit
// headers found past the same text typed earlier, Esc, the variable-field marker command and
// the jumps between embedded fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/StringList.h"
#include "base/ui/PickFromList.h"
#include "dialogs/ui/FrameNameInput.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/ui/DialogTestSupport.h"
#include "text/BaseWord.h"
#include "text/FrameNameData.h"
#include "text/FrameTextWord.h"

namespace editor_test {
namespace {

// Fixture for tests that drive a live view over the sample letter. Names go in as UTF-8 and pass
// through B5, since the document and the view hand names back in that encoding. A test reads the
// caret stream, the caret index and the remembered field and offset to see what a command did.
class QelEditViewEditingTest : public EditViewTest {
 protected:
  LinkTextStream* Field(const char* utf8Name) {
    return view->GetDocument().FindField(B5(utf8Name).c_str());
  }
  // Puts the caret at word `index` of `field` and starts editing. The stream goes first because
  // the index counts words within it.
  void EditAt(LinkTextStream* field, std::int32_t index) {
    view->SetCaretStream(field, QelEditView::kFieldStream);
    view->SetCaretIndex(index);
    view->StartTextEditing();
  }
  void Key(int key, unsigned modifiers = platform::test::kNoModifier, const char* text = "") {
    platform::test::PressKey(*view, key, modifiers, text);
  }
  // Flattens a stream to bytes for comparison with a B5 string. A code above 0xFF is a two-byte
  // character and goes out high byte first, so 0xA5D2 appends 0xA5 and then 0xD2; a smaller code
  // appends one byte.
  static std::string Text(BaseTextStream& stream) {
    std::string text;
    for (std::int32_t i = 0; i < stream.GetCount(); ++i) {
      const int code = stream.GetWord(i)->GetCode();
      if (code > 0xFF) text += static_cast<char>(code >> 8);
      text += static_cast<char>(code & 0xFF);
    }
    return text;
  }
};

TEST_F(QelEditViewEditingTest, EditingResumesInTheSameFieldAtTheSameOffset) {
  OpenView(SampleLetterRequest());
  LinkTextStream* field = Field("說明");
  ASSERT_NE(field, nullptr);
  // Offset 5 has to lie inside the text, or the resumed caret could not be told from one moved to
  // fit.
  ASSERT_GT(field->GetCount(), 5);
  EditAt(field, 5);
  Key(platform::test::key::kEscape, platform::test::kNoModifier, "\x1b");
  EXPECT_EQ(view->GetCaretStream(), nullptr);
  // Esc drops the caret stream but keeps the place as a field name and an offset, which CmEditText
  // turns back into a stream and an index.
  EXPECT_EQ(view->GetRememberedField(), B5("說明"));
  EXPECT_EQ(view->GetRememberedOffset(), 5);
  EXPECT_EQ(view->GetViewFlags() & PrintWindow::kCursorBoxOn, 0u);

  view->CmEditText();
  EXPECT_EQ(view->GetCaretStream(), field);
  EXPECT_EQ(view->GetCaretIndex(), 5);

  // Ending without a caret forgets the place: editing starts in the page's first field.
  view->EndTextEditing();
  // The call before this one still has a caret and so only saves the place; this one runs with no
  // caret and clears it.
  view->EndTextEditing();
  EXPECT_EQ(view->GetRememberedField(), "");
  view->CmEditText();
  ASSERT_NE(view->GetCaretStream(), nullptr);
  EXPECT_EQ(static_cast<LinkTextStream*>(view->GetCaretStream())->GetName(),
            std::string(view->GetDocument().GetFirstFieldOfPage(view->GetCurrentPage())));
}

// In background edit the fields' texts stand in one stream behind generated headers. A search by
// characters alone would stop at the typed copy in the first field, so the test checks that the
// caret lands behind the words marked kGenerated.
TEST_F(QelEditViewEditingTest, BackgroundEditHeaderIsFoundPastTheSameTextTypedBefore) {
  OpenView(SampleLetterRequest());
  QELFileData& document = view->GetDocument();
  // The name of the second field is typed into the first field's text.
  LinkTextStream* subject = Field("主旨");
  ASSERT_NE(subject, nullptr);
  ASSERT_TRUE(
      subject->InsertText(B5("[說明]").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  ASSERT_TRUE(document.ToggleBackgroundEdit(true));
  document.Layout();
  LinkTextStream* stream = Field("＠幕後編輯");
  ASSERT_NE(stream, nullptr);
  // Background edit shows its header field first on the page.
  ASSERT_EQ(std::string(document.GetFirstFieldOfPage(view->GetCurrentPage())), stream->GetName());

  view->StartEditingAt(B5("說明").c_str(), 2);
  // The stream is the shared background one, while the caret's field name still tells which
  // field's part the caret is in.
  ASSERT_EQ(view->GetCaretStream(), stream);
  EXPECT_EQ(view->GetCaretFieldName(), B5("說明"));
  const std::int32_t caret = view->GetCaretIndex();
  // With the caret two words into 說明, caret - 1 and caret - 2 are the text's own words and caret -
  // 3 is the last word of the generated header. Landing behind the typed copy would find an
  // unmarked word here.
  const auto* before = dynamic_cast<const FrameTextWord*>(stream->GetWord(caret - 3));
  ASSERT_NE(before, nullptr);
  EXPECT_TRUE(before->HasMark(FrameTextWord::kGenerated)) << "two words into the text";
  EXPECT_FALSE(dynamic_cast<const FrameTextWord*>(stream->GetWord(caret - 2))
                   ->HasMark(FrameTextWord::kGenerated));

  view->EndTextEditing();
  EXPECT_EQ(view->GetRememberedField(), B5("說明"));
  // The offset counts from the start of the field's own text, not from the start of the shared
  // stream, so it is 2 whatever stands before the header.
  EXPECT_EQ(view->GetRememberedOffset(), 2);
  EXPECT_TRUE(document.ToggleBackgroundEdit(false));
}

TEST_F(QelEditViewEditingTest, VariableFieldMarker) {
  dialogtest::RegisterDialog(FrameNameInput::IDD_FRAME_NAME);
  OpenView(SampleLetterRequest());
  LinkTextStream* field = Field("主旨");
  ASSERT_NE(field, nullptr);
  // DeleteRange takes the last index inclusively; emptying the field makes the word indexes in the
  // table count from 0.
  field->DeleteRange(0, field->GetCount() - 1);
  ASSERT_TRUE(
      field->InsertText(B5("甲[＠舊名＠]乙").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // Builds the script that types a name and presses OK. The converted name is captured by value
  // because the returned function runs after `answer` has ended.
  auto answer = [](const char* utf8Name) {
    return [name = B5(utf8Name)](platform::TDialog& dialog) {
      dialog.SetDlgItemText(FrameNameInput::IDC_NAME, name.c_str());
      dialogtest::Click(dialog, platform::IDOK);
    };
  };
  struct Case {
    const char* what;
    std::int32_t caret;
    const char* dialogName;  ///< what the dialog shows first
    const char* newName;
    const char* expected;
  };
  // The rows run in order on one field, each starting from the text the row before left. In
  // 甲[＠舊名＠]乙 word 0 is 甲, 1 to 6 are the marker and 7 is 乙, so caret 3 is inside and caret 6 is on
  // the closing bracket. In the last row caret 2 is the end of 甲乙.
  const Case cases[] = {
      {"inside: renamed", 3, "舊名", "新名", "甲[＠新名＠]乙"},
      {"on its last word", 6, "新名", "名", "甲[＠名＠]乙"},
      {"inside with no name: deleted", 2, "名", "", "甲乙"},
      {"outside with no name: nothing", 0, "", "", "甲乙"},
      {"outside with a name: a new marker at the caret", 2, "", "丙", "甲乙[＠丙＠]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditAt(field, c.caret);
    const std::string shown = B5(c.dialogName);
    // The script is queued before the command because the dialog opens and closes inside it.
    // Capturing `shown` by reference is sound for the same reason: the script runs within this
    // pass of the loop.
    ExpectDialog(FrameNameInput::IDD_FRAME_NAME,
                 [&, next = answer(c.newName)](platform::TDialog& dialog) {
                   EXPECT_EQ(dialog.GetDlgItemText(FrameNameInput::IDC_NAME), shown);
                   next(dialog);
                 });
    view->CmRenameVariableField();
    EXPECT_EQ(Text(*field), B5(c.expected));
    view->EndTextEditing();
  }
}

TEST_F(QelEditViewEditingTest, ChangeFieldOffersThePagesFieldsAndMovesTheCaret) {
  dialogtest::RegisterDialog(IDD_PICK_LIST);
  OpenView(SampleLetterRequest());
  StringList onPage;
  ASSERT_TRUE(view->GetDocument().CollectPageFields(view->GetCurrentPage(), onPage));
  ASSERT_GT(onPage.GetCount(), 1);
  EditAt(Field("主旨"), 0);
  // The entries are copied out while the dialog is open, as its list box cannot be asked once OK
  // has closed it.
  std::vector<std::string> offered;
  std::string preselected;
  ExpectDialog(IDD_PICK_LIST, [&](platform::TDialog& dialog) {
    auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    for (int i = 0; i < list.GetCount(); ++i) offered.push_back(list.GetString(i));
    preselected = list.GetString(list.GetSelIndex());
    for (int i = 0; i < list.GetCount(); ++i)
      if (list.GetString(i) == B5("說明")) list.SetSelIndex(i);
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->SendMessage(platform::WM_COMMAND, QelEditView::kChangeField);
  std::vector<std::string> expected;
  for (int i = 0; i < onPage.GetCount(); ++i) expected.emplace_back(onPage.GetAt(i));
  // Comparing whole vectors checks the order as well as the names: the list must follow
  // CollectPageFields.
  EXPECT_EQ(offered, expected);
  EXPECT_EQ(preselected, B5("主旨"));
  EXPECT_EQ(view->GetCaretStream(), Field("說明"));
}

// The phrase goes into the dictionary group named by the field's alternative name, and only the
// text before the first line end is taken: 請查照\r\n辦理 gives 請查照. The result is read back from disk,
// so the test covers the saving too.
TEST_F(QelEditViewEditingTest, ABlockBecomesAPhraseOfTheFieldsDictionaryByItsFirstLine) {
  const std::string directory = temp / "dictionaries";
  ASSERT_TRUE(MakeDirectory(directory.c_str()));
  DictionFile file;
  file.SetTitle(B5("常用詞").c_str());
  ASSERT_TRUE(file.Write((directory + "/common.dic").c_str()));
  EditViewRequest request = SampleLetterRequest();
  request.dictionaryDirectory = directory;
  // The request picks the dictionary by the title set in the file, not by the file name
  // common.dic.
  request.dictionaryName = B5("常用詞");
  OpenView(request);
  LinkTextStream* field = Field("主旨");
  ASSERT_NE(field, nullptr);
  view->GetDocument().GetMainField(B5("主旨").c_str())->SetAltName(B5("公文用語").c_str());
  field->DeleteRange(0, field->GetCount() - 1);
  ASSERT_TRUE(
      field->InsertText(B5("請查照\r\n辦理").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  EditAt(field, 0);
  field->SelectRange(0, field->GetCount() - 1, nullptr, 0, 0, false);
  view->SendMessage(platform::WM_COMMAND, QelEditView::kAddToDictionary);
  EXPECT_TRUE(view->IsDictionaryChanged());
  // Again: the phrase is there already.
  ExpectMessageBox(B5("該詞組已在詞庫中"), platform::IDOK);
  view->SendMessage(platform::WM_COMMAND, QelEditView::kAddToDictionary);

  const std::int16_t enabled = view->GetSettings().dictionEnable;
  view->SendMessage(platform::WM_COMMAND, QelEditView::kToggleDictionInput);
  EXPECT_NE(view->GetSettings().dictionEnable, enabled);
  view->EndTextEditing();
  frame.reset();  // the view writes its dictionary back
  // The view went with its frame, so the pointer is cleared before anything can use it. The file
  // is read only after this, since the view writes it while being destroyed.
  view = nullptr;
  DictionFile written;
  ASSERT_TRUE(written.Read((directory + "/common.dic").c_str()));
  DictionField* group = written.FindField(B5("公文用語").c_str());
  ASSERT_NE(group, nullptr);
  // A count of one shows that the second command, answered by the message box, added no duplicate.
  ASSERT_EQ(group->GetCount(), 1);
  EXPECT_STREQ(group->WordAt(0)->GetText(), B5("請查照").c_str());
}

/// A host field: "a", then the embedded texts "x" and "yz", each after a generated line end
/// and ending in its field-name word.
class EmbeddedJumpTest : public QelEditViewEditingTest {
 protected:
  void SetUp() override {
    QelEditViewEditingTest::SetUp();
    OpenView(SampleLetterRequest());
    host = Field("主旨");
    ASSERT_NE(host, nullptr);
    host->DeleteRange(0, host->GetCount() - 1);
    host->SetImported(true);
    Add('a', false);
    for (const char* part : {"x", "yz"}) {
      Add(13, true);
      for (const char* p = part; *p != 0; ++p) Add(*p, false);
      // The name word follows the text it names, so the name of the text at the caret is found by
      // looking forward.
      auto* word = new FrameTextWord(BaseWord::kFrameName, 0, 0, 120, 100, 0, 0, 0xFFFFFFFF,
                                     new FrameNameData(0, part), 0, 0);
      ASSERT_TRUE(host->InsertWord(host->GetCount(), word, nullptr));
    }
  }
  // Appends one word at the end, so the order of the calls fixes the word indexes the jump tests
  // rely on.
  void Add(int code, bool generated) {
    auto* word = new FrameTextWord(code, 0, 0, 120, 100, 0, 0, 0xFFFFFFFF, nullptr, 0, 0);
    if (generated) word->SetMark(FrameTextWord::kGenerated, true);
    ASSERT_TRUE(host->InsertWord(host->GetCount(), word, nullptr));
  }
  LinkTextStream* host = nullptr;
};

// The words: 0 a, 1 line end (generated), 2 x, 3 name x, 4 line end (generated), 5 y, 6 z,
// 7 name yz.
TEST_F(EmbeddedJumpTest, ShiftArrowsGoBetweenEmbeddedTexts) {
  EditAt(host, 2);
  EXPECT_EQ(view->GetCaretFieldName(), "x");
  struct Case {
    KeyCode key;
    std::int32_t from;
    bool jumps;
    std::int32_t to;
  };
  const KeyCode shiftDown = kShiftKey | kDownKey, shiftUp = kShiftKey | kUpKey;
  // From 2 the names ahead are at 3 and 7. The first closes the caret's own text, so the jump aims
  // at 7 and goes to the start of its text, 5.
  const Case cases[] = {
      {shiftDown, 2, true, 5},   // the second name word ahead: into "yz"
      {shiftDown, 5, false, 5},  // only one name ahead
      {shiftUp, 6, true, 2},     // back to the name of "x", then to its text's start
      {shiftUp, 3, false, 3},    // no name before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // Set afresh for each row, so no row depends on where the last jump ended.
    view->SetCaretIndex(c.from);
    EXPECT_EQ(view->JumpEmbeddedField(c.key), c.jumps);
    EXPECT_EQ(view->GetCaretIndex(), c.to);
  }
  view->SetCaretIndex(5);
  EXPECT_EQ(view->GetCaretFieldName(), "yz");
  view->EndTextEditing();
  EXPECT_EQ(view->GetRememberedField(), "yz");
  // Index 5 is the first word of "yz", hence offset 0 within the embedded text.
  EXPECT_EQ(view->GetRememberedOffset(), 0);
}

}  // namespace
}  // namespace editor_test
