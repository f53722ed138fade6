// The document view with the real phrase picker: the picker shows the caret field's
// dictionary beside the view, a picked phrase lands at the caret with its counter raised,
// the picker's switch lets the view choose another dictionary for the field, and 1720 and
// 1561 change the dictionary the picker shows.
#include <gtest/gtest.h>

#include <string>

#include "base/Settings.h"
#include "base/ui/PickFromList.h"
#include "base/ui/TextWindow.h"
#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/DictionWord.h"
#include "input/ui/DictionFieldEditor.h"
#include "input/ui/DictionFileSelector.h"
#include "input/ui/DictionInputWindow.h"
#include "input/ui/DictionStringInput.h"
#include "platform/tests/FileTestSupport.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TMenu.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

// Drives a document view and the global phrase picker window together, over dictionary files the
// fixture writes into a temporary directory. A pick or a switch in the picker goes as a command to
// the owner window, whose handlers pass it to the view's Notify; the view then changes the subject
// field or the picker's group. SetUp leaves the caret in the subject, with the picker synced to a
// group of two phrases, and each test starts from there. Dialog answers are registered before the
// action that raises the dialog.
class QelEditViewPhrasePickerTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    for (const int id : {int{IDD_PICK_LIST}, int{DictionFieldEditor::IDD_DICTION_FIELD_EDITOR},
                         int{DictionFileSelector::IDD_DICTION_FILE_SELECTOR},
                         int{DictionStringInput::IDD_DICTION_STRING_INPUT}})
      dialogtest::RegisterDialog(id);
    // The application's part: the picks and the switch go to the active view.
    owner.Attr.Style = platform::WS_POPUP;
    // The handler reads view when the command arrives, not when it is registered, so it can be set
    // up here although OpenView runs later in SetUp.
    owner.Responses.AddCommand(QelEditView::kNotifyPhrase, [this] {
      view->Notify(QelEditView::kNotifyPhrase, GetDictionInputPick());
    });
    owner.Responses.AddCommand(QelEditView::kNotifyDictionary,
                               [this] { view->Notify(QelEditView::kNotifyDictionary, nullptr); });
    ASSERT_TRUE(owner.Create());
    // The two ids must be those the owner has handlers for above; with others, a pick or a switch
    // would not reach the view.
    SetDictionInputWindowOwner(&owner, QelEditView::kNotifyPhrase, QelEditView::kNotifyDictionary);
    ASSERT_TRUE(SetSettingInt("ZVQEL", "DictionEnable", 1));

    directory = temp / "dictionaries";
    ASSERT_TRUE(MakeDirectory(directory.c_str()));
    DictionFile file;
    file.SetTitle(B5("常用詞").c_str());
    for (const char* phrase : {"請查照", "請鑒核"})
      ASSERT_NE(file.FindOrAddField(B5("公文用語").c_str())->AppendWord(B5(phrase).c_str()),
                nullptr);
    ASSERT_NE(file.FindOrAddField(B5("問候語").c_str())->AppendWord(B5("敬祝").c_str()), nullptr);
    ASSERT_TRUE(file.Write((directory + "/common.dic").c_str()));
    EditViewRequest request = SampleLetterRequest();
    request.dictionaryDirectory = directory;
    // The request names the dictionary by the title stored inside the file, not by the file name
    // common.dic.
    request.dictionaryName = B5("常用詞");
    OpenView(request);
    subject = view->GetDocument().FindField(B5("主旨").c_str());
    ASSERT_NE(subject, nullptr);
    // The alternative name ties the subject field to a group of the dictionary. It has to be set
    // before SyncDictionaryField below, which brings up that group.
    view->GetDocument().GetMainField(B5("主旨").c_str())->SetAltName(B5("公文用語").c_str());
    // The sample's own subject text is taken out, so that a phrase found later was put there by
    // the test.
    subject->DeleteRange(0, subject->GetCount() - 1);
    view->SetCaretStream(subject, QelEditView::kFieldStream);
    view->StartTextEditing();
    view->SetCaretIndex(0);
    // Comes last because the picker follows the caret's field; synced without a caret stream, it
    // closes.
    view->SyncDictionaryField();
  }
  // The picker's owner is global state pointing at a member of this fixture, so it is reset here,
  // or it would outlast the window.
  void TearDown() override {
    SetDictionInputWindowOwner(nullptr, -1, -1);
    EditViewTest::TearDown();
  }

  static std::string Line(int index) {
    return platform::Big5ToUtf8(GetDictionInputWindow()->GetLine(index));
  }
  // Answers the picker's context menu with the given item: the hook returns it in place of a
  // user's choice, and is removed at once so that later menus are not answered by it.
  static void Menu(unsigned item) {
    platform::SetPopupMenuHook([item](const platform::TMenu&, platform::Point) { return item; });
    GetDictionInputWindow()->MouseInput(platform::WM_RBUTTONUP, 2, 2, 0);
    platform::SetPopupMenuHook({});
  }
  // Converted to UTF-8 to compare with plain literals. The buffer has room for 127 two-byte
  // characters and the terminator, so test texts must stay short.
  std::string SubjectText() {
    char text[256] = {};
    subject->GetText(text, sizeof text, false, 0, subject->GetCount(), false);
    return platform::Big5ToUtf8(text);
  }

  /// The selector answered with the title.
  void ChooseFile(const char* utf8Title) {
    // The answer is registered first, since the selector is expected to open while SendMessage is
    // still handling the command.
    ExpectDialog(DictionFileSelector::IDD_DICTION_FILE_SELECTOR,
                 [utf8Title](platform::TDialog& dialog) {
                   dialog.SetDlgItemText(DictionFileSelector::IDC_TITLE, B5(utf8Title).c_str());
                   dialogtest::Click(dialog, platform::IDOK);
                 });
    view->SendMessage(platform::WM_COMMAND, QelEditView::kChooseDictionary);
  }

  platform::TWindow owner{nullptr, "Owner"};
  // Belongs to the view's document, so it is valid only while that view is open.
  LinkTextStream* subject = nullptr;
  std::string directory;
};

TEST_F(QelEditViewPhrasePickerTest, APickedPhraseLandsAtTheCaretWithItsCounterRaised) {
  ASSERT_TRUE(IsDictionInputWindowOpen());
  EXPECT_STREQ(GetDictionInputField()->GetName(), B5("公文用語").c_str());
  EXPECT_EQ(Line(1), "請鑒核");
  // One pixel below the first line's height falls in the second line, index 1, the same index
  // whose counter is checked below.
  GetDictionInputWindow()->MouseInput(platform::WM_LBUTTONDOWN, 2, TextWindow::LineHeight() + 1, 0);
  EXPECT_NE(SubjectText().find("請鑒核"), std::string::npos) << SubjectText();
  EXPECT_EQ(GetDictionInputField()->WordAt(1)->GetCount(), 1);

  view->SetCaretStream(nullptr, 0);
  view->SyncDictionaryField();
  EXPECT_FALSE(IsDictionInputWindowOpen()) << "no caret, no picker";
}

TEST_F(QelEditViewPhrasePickerTest, ThePickersSwitchLetsTheViewChooseTheFieldsDictionary) {
  ExpectDialog(IDD_PICK_LIST, [](platform::TDialog& dialog) {
    auto* list = dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(IDC_PICK_LIST));
    ASSERT_NE(list, nullptr);
    // The list must open with the field's present group selected, before another is picked.
    EXPECT_EQ(list->GetSelIndex(), list->FindExactString(B5("公文用語").c_str()));
    list->SetSelIndex(list->FindExactString(B5("問候語").c_str()));
    dialogtest::Click(dialog, platform::IDOK);
  });
  Menu(DictionInputWindow::kSwitchItem);
  // The choice is kept in the document field's alternative name, and the picker moves to that
  // group without another sync from the test.
  EXPECT_STREQ(view->GetDocument().GetMainField(B5("主旨").c_str())->GetAltName(),
               B5("問候語").c_str());
  EXPECT_STREQ(GetDictionInputField()->GetName(), B5("問候語").c_str());
  EXPECT_EQ(Line(0), "敬祝");
}

TEST_F(QelEditViewPhrasePickerTest, AddingAndEditingChangeWhatThePickerShows) {
  ASSERT_TRUE(
      subject->InsertText(B5("請核示").c_str(), 0, false, 0, 0, 0, BaseWord::kNoShadeColor));
  // The selected text is what the command adds as a phrase.
  subject->SelectRange(0, subject->GetCount() - 1, nullptr, 0, 0, false);
  view->SendMessage(platform::WM_COMMAND, QelEditView::kAddToDictionary);
  // Two phrases from SetUp and the added one make 3; this command appends, so the new one is at
  // index 2, while the editor below inserts at index 0.
  EXPECT_EQ(GetDictionInputWindow()->GetLineCount(), 3);
  EXPECT_EQ(Line(2), "請核示");

  ExpectDialog(DictionFieldEditor::IDD_DICTION_FIELD_EDITOR, [](platform::TDialog& dialog) {
    dialog.SetDlgItemText(DictionFieldEditor::IDC_PHRASE, B5("敬請").c_str());
    dialogtest::Click(dialog, DictionFieldEditor::IDC_ADD);
    dialogtest::Click(dialog, DictionFieldEditor::IDC_CLOSE);
  });
  view->SendMessage(platform::WM_COMMAND, QelEditView::kEditDictionary);
  EXPECT_TRUE(view->IsDictionaryChanged());
  EXPECT_EQ(Line(0), "敬請") << "added at the top";
}

TEST_F(QelEditViewPhrasePickerTest, AnotherDictionaryFileTakesOverAndADamagedOneShowsWhy) {
  DictionFile other;
  other.SetTitle(B5("公文詞").c_str());
  // Uses the group name the subject is already tied to, so the picker has a group to show once the
  // file changes.
  ASSERT_NE(other.FindOrAddField(B5("公文用語").c_str())->AppendWord(B5("如擬").c_str()), nullptr);
  ASSERT_TRUE(other.Write((directory + "/other.dic").c_str()));
  // A phrase count that the bytes left cannot hold: the file cut after its first phrase.
  DictionFile damaged;
  damaged.SetTitle(B5("壞詞庫").c_str());
  DictionField* group = damaged.FindOrAddField(B5("公文用語").c_str());
  ASSERT_NE(group->AppendWord(B5("如擬").c_str()), nullptr);
  const std::string damagedPath = directory + "/damaged.dic";
  ASSERT_TRUE(damaged.Write(damagedPath.c_str()));
  // The length of the one-phrase file gives the cutting point, with no need to know the file's
  // layout: the two-phrase file is cut to that many bytes.
  const std::string onePhrase = platform::test::ReadText(damagedPath);
  ASSERT_NE(group->AppendWord(B5("照辦").c_str()), nullptr);
  ASSERT_TRUE(damaged.Write(damagedPath.c_str()));
  const std::string twoPhrases = platform::test::ReadText(damagedPath);
  platform::test::WriteText(damagedPath, twoPhrases.substr(0, onePhrase.size()));

  ChooseFile("公文詞");
  ASSERT_TRUE(IsDictionInputWindowOpen());
  EXPECT_EQ(Line(0), "如擬");

  ExpectMessageBox(B5("詞庫"), platform::IDOK);
  ChooseFile("壞詞庫");
  EXPECT_FALSE(IsDictionInputWindowOpen()) << "no dictionary file, no picker";
  // An unchanged size shows that the failed load did not lead to the file being saved over.
  EXPECT_EQ(platform::test::ReadText(damagedPath).size(), onePhrase.size()) << "nothing written";
}

TEST_F(QelEditViewPhrasePickerTest, ChosenPhrasesGoInJoinedByTheEnumerationComma) {
  ExpectDialog(DictionStringInput::IDD_DICTION_STRING_INPUT, [](platform::TDialog& dialog) {
    EXPECT_EQ(dialog.GetDlgItemText(DictionStringInput::IDC_FIELDS), B5("公文用語"))
        << "the view's dictionary first";
    auto* phrases =
        dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(DictionStringInput::IDC_PHRASES));
    ASSERT_NE(phrases, nullptr);
    ASSERT_EQ(phrases->GetCount(), 2);
    dialogtest::Click(dialog, DictionStringInput::IDC_ADD_ALL);
    dialogtest::Click(dialog, platform::IDOK);
  });
  view->SendMessage(platform::WM_COMMAND, QelEditView::kPhraseInput);
  // The phrases go in as one text in the dictionary's order, with the comma between them.
  EXPECT_NE(SubjectText().find("請查照、請鑒核"), std::string::npos) << SubjectText();
}

}  // namespace
}  // namespace editor_test
