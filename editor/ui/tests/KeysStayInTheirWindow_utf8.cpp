// Ctrl+V, Ctrl+C and Ctrl+Z typed in the dictionary editors, the palette's code-range dialog
// and the symbol palette, with a letter open in a frame whose keys stand for the document's
// paste, copy and undo: the keys act where they are typed (the field pastes, copies and
// undoes its own text) and the letter behind stays as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "editor/ui/tests/DesktopClipboardViewTest.h"
#include "input/DictionField.h"
#include "input/DictionFile.h"
#include "input/OpenDictionFileList.h"
#include "input/ui/DictionFieldEditor.h"
#include "input/ui/DictionFileEditor.h"
#include "input/ui/SymbolPaletteWindow.h"
#include "input/ui/UserCodeSet.h"
#include "platform/draw/tests/DesktopClipboardSupport.h"
#include "platform/ui/TFrameWindow.h"
#include "platform/ui/tests/KeyEventSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

using platform::test::CommitText;
using platform::test::kCtrl;
using platform::test::PressKey;

constexpr unsigned kUndo = 1901, kCopy = 1741, kPaste = 1742;
constexpr int kPickCommand = 2310;

class KeysStayInTheirWindowTest : public DesktopClipboardViewTest {
 protected:
  void SetUp() override {
    DesktopClipboardViewTest::SetUp();
    for (const int id :
         {int{DictionFieldEditor::IDD_DICTION_FIELD_EDITOR},
          int{DictionFileEditor::IDD_DICTION_FILE_EDITOR}, int{UserCodeSet::IDD_USER_CODE_SET}})
      dialogtest::RegisterDialog(id);
    // The letter with an edit to undo and a block to copy, in a frame with the document
    // program's keys.
    ASSERT_NE(EditSubject(B5("甲乙丙")), nullptr);
    CommitText(*view, "丁");
    view->MarkRange(1, 2);
    keysFrame = std::make_unique<platform::TFrameWindow>(nullptr, "Frame", view);
    keysFrame->SetAccelerators(platform::AcceleratorTable({
        {'Z', platform::kAccelControl, kUndo},
        {'C', platform::kAccelControl, kCopy},
        {'V', platform::kAccelControl, kPaste},
    }));
    ASSERT_TRUE(keysFrame->Create());
    letter = FieldText("主旨");
    ASSERT_EQ(letter, B5("丁甲乙丙"));
  }
  void TearDown() override {
    SetSpecialCodeWindowOwner(nullptr, -1);
    keysFrame.reset();  // the view with it
    view = nullptr;
    ResetOpenDictionFiles();
    DesktopClipboardViewTest::TearDown();
  }

  /// The three keys typed in `window`, an edit when `isField`: each acts there, the letter
  /// stays unchanged.
  void ExpectKeysStay(platform::TWindow& window, bool isField) {
    const struct {
      const char* name;
      int key;
      const char* fieldBefore;  ///< committed as typed text; null: none
      const char* fieldAfter;
      const char* clipboardAfter;
    } cases[] = {
        {"Ctrl+V pastes", 'V', nullptr, "天地", "天地"},
        {"Ctrl+C copies", 'C', "ab", "ab", isField ? "ab" : "天地"},
        {"Ctrl+Z undoes", 'Z', "xy", "", "天地"},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      platform::test::CopyTextElsewhere("天地");
      if (isField) {
        window.SetWindowText("");
        if (c.fieldBefore != nullptr) CommitText(window, c.fieldBefore);
        PressKey(window, 'A', kCtrl);  // all of it selected
      }
      PressKey(window, c.key, kCtrl);
      if (isField) {
        EXPECT_EQ(window.GetWindowText(), B5(c.fieldAfter));
      }
      EXPECT_EQ(platform::test::DesktopClipboardText(), c.clipboardAfter);
      EXPECT_EQ(FieldText("主旨"), letter);
    }
  }
  /// The keys typed in the field `id` of the next dialog `dialogId` that runs.
  void ExpectKeysStayInField(int dialogId, int id) {
    ExpectDialog(dialogId, [this, id](platform::TDialog& dialog) {
      ExpectKeysStay(*dialog.GetDlgItem(id), true);
    });
  }

  std::unique_ptr<platform::TFrameWindow> keysFrame;
  std::string letter;
};

TEST_F(KeysStayInTheirWindowTest, InEachDictionaryEditorAndTheSymbolPalette) {
  DictionField field(B5("常用").c_str());
  ASSERT_NE(field.AppendWord(B5("甲乙").c_str()), nullptr);
  DictionFile file;
  file.SetTitle(B5("常用詞").c_str());
  const struct {
    const char* name;
    std::function<void()> run;
  } windows[] = {
      {"the phrase editor",
       [&] {
         ExpectKeysStayInField(DictionFieldEditor::IDD_DICTION_FIELD_EDITOR,
                               DictionFieldEditor::IDC_PHRASE);
         RunDictionFieldEditor(view, field);
       }},
      {"the dictionary file editor",
       [&] {
         ExpectKeysStayInField(DictionFileEditor::IDD_DICTION_FILE_EDITOR,
                               DictionFileEditor::IDC_NAME);
         DictionFileEditor editor(view, file);
         editor.Execute();
       }},
      {"the palette's code ranges",
       [&] {
         ExpectKeysStayInField(UserCodeSet::IDD_USER_CODE_SET, UserCodeSet::IDC_FIRST_1);
         static_cast<void>(RunUserCodeSet(view));
       }},
      {"the symbol palette",
       [&] {
         SetSpecialCodeWindowOwner(keysFrame.get(), kPickCommand);
         OpenSpecialCodeWindow();
         ASSERT_NE(GetSpecialCodeWindow(), nullptr);
         ExpectKeysStay(*GetSpecialCodeWindow(), false);
         CloseSpecialCodeWindow();
       }},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    w.run();
  }

  // The same keys typed in the letter are the letter's.
  platform::test::CopyTextElsewhere("天地");
  PressKey(*view, 'V', kCtrl);
  EXPECT_NE(FieldText("主旨"), letter);
}

}  // namespace
}  // namespace editor_test
