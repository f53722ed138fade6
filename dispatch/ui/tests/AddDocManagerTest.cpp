// The attachment manager: adding a file where it lies under the next numbered name, the
// refused descriptions ending the command that asked, the close box keeping the typed
// description, deleting, taking a file in, and opening one in the program registered for it.
#include "dispatch/ui/AddDocManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/ui/FileSelector.h"
#include "content/ShellFileTypes.h"
#include "docfile/AdditionalDoc.h"
#include "docfile/AdditionalDocList.h"
#include "platform/Big5.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/WindowSnapshot.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/Screenshots.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace add_doc_manager_test {

using platform::TDialog;
using Dialog = AddDocManager;

// Runs the attachment dialog without a user: a test fills the list with Attach, gives Drive a
// function that plays the clerk inside the dialog, and then calls RunAddDocManager, which runs
// that function. The same function is also called for a dialog opened on the way, so it must tell
// the two apart by resource id. Message boxes are answered with OK and their texts kept in boxes.
// After the run the tests check the list itself, since the dialog edits the caller's list directly
// and its result tells of changes rather than of the closing button.
class AddDocManagerTest : public dialogtest::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The file selector is registered too because the add command opens it from inside the
    // manager.
    RegisterDialogs({Dialog::IDD_ADD_DOC_MANAGER, FileSelector::IDD_FILE_SELECTOR});
    SetTempDirectory(temp.path().c_str());
    // With the hook no box waits for a user. Each text is recorded, so a test can demand exactly
    // one warning or none.
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDOK};
    });
  }

  /// A file of the test's own directory, and an attachment that refers to it.
  std::string File(const char* name) {
    // The file lies in files, not in the directory given to SetTempDirectory, so an attachment can
    // refer to something outside. EXPECT is used because the fatal ASSERT macros cannot stand in a
    // function that returns a value. The same name given twice overwrites the file.
    const std::string path = files / name;
    EXPECT_TRUE(WriteWholeFile(path, "bytes"));
    return path;
  }
  // With keepOutside true the attachment goes on referring to the file where it lies; with false
  // the document gets its own copy. A failed ASSERT leaves this helper only, and the test that
  // called it runs on. After Append nothing here deletes the attachment.
  void Attach(const char* name, const char* description, bool keepOutside = true) {
    auto* attachment = new AdditionalDoc(list.GetFolder());
    ASSERT_TRUE(attachment->SetFile(File(name).c_str(), keepOutside, true));
    attachment->SetDescription(description);
    ASSERT_TRUE(list.Append(attachment));
  }

  static platform::TListBox& Lines(TDialog& dialog) {
    return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(Dialog::IDC_LIST));
  }
  static std::vector<std::string> Shown(TDialog& dialog) {
    std::vector<std::string> lines;
    for (int i = 0; i < Lines(dialog).GetCount(); ++i) lines.push_back(Lines(dialog).GetString(i));
    return lines;
  }
  // Two steps, because a Windows list box sends no LBN_SELCHANGE for a selection set by the
  // program. Without the notification the dialog would not learn of the new line.
  static void Pick(TDialog& dialog, int line) {
    Lines(dialog).SetSelIndex(line);
    dialogtest::Notify(dialog, Dialog::IDC_LIST, platform::LBN_SELCHANGE);
  }
  static bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }
  static bool Checked(TDialog& dialog, int id) { return dialog.IsDlgButtonChecked(id) != 0; }

  // Members are destroyed in reverse order, so the list goes before the two directories its
  // attachments point into.
  platform::test::TempDir temp;
  platform::test::TempDir files;
  AdditionalDocList list;
  std::vector<std::string> boxes;
};

// Two attachments are there already, so the added one must be numbered three and take its
// description from that number. The new line becomes the selected one and fills the edits.
TEST_F(AddDocManagerTest, AddsTheFileWhereItLiesAsTheNextNumberedAttachment) {
  Attach("a.txt", "附件一");
  Attach("b.txt", "附件二");
  const std::string added = File("c.txt");
  // Remembered because the file is chosen in another directory, and choosing it must leave the
  // working directory as it was.
  const std::string here = platform::CurrentDirectory();
  Drive([&](TDialog& dialog) {
    // The click on add below opens the file selector while this function is still running, and the
    // function is entered a second time for it. This branch answers that inner dialog; without the
    // return the manager's steps would be tried on it.
    if (dialog.GetResourceId() == FileSelector::IDD_FILE_SELECTOR) {
      dialog.SetDlgItemText(FileSelector::IDC_NAME, added.c_str());
      dialogtest::Click(dialog, platform::IDOK);
      return;
    }
    dialogtest::Click(dialog, Dialog::IDC_ADD);
    EXPECT_EQ(Shown(dialog),
              (std::vector<std::string>{"a.txt [附件一]", "b.txt [附件二]", "c.txt [附件三]"}));
    EXPECT_EQ(Lines(dialog).GetSelIndex(), 2);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PATH), added);
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_DESCRIPTION), "附件三");
    EXPECT_FALSE(Checked(dialog, Dialog::IDC_TAKE_IN));  // it refers to the outside file
    EXPECT_TRUE(Enabled(dialog, Dialog::IDC_TAKE_IN));
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_PATH));
    dialogtest::Click(dialog, platform::IDOK);
  });
  // Drive has only prepared the steps; they run during this call, so the checks on the list must
  // come after it.
  EXPECT_TRUE(RunAddDocManager(nullptr, list));
  ASSERT_EQ(list.GetCount(), 3);
  // Starts false, so the true expected below must have been written by GetFilePath.
  bool external = false;
  EXPECT_EQ(std::string(list.GetAt(2)->GetFilePath(&external)), added);
  EXPECT_TRUE(external);
  EXPECT_EQ(platform::CurrentDirectory(), here);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AddDocManagerTest, ARefusedDescriptionEndsTheCommandAndKeepsTheAttachment) {
  // Each command after a refused description must leave every attachment as it was.
  const struct {
    const char* text;
    int command;  ///< 0: click the second line
    const char* warning;
  } cases[] = {{"", 0, "附件說明未輸入"},
               {"名單", Dialog::IDC_DELETE, "本名詞不可使用"},
               {"", Dialog::IDC_EDIT, "附件說明未輸入"},
               {"名單", platform::IDOK, "本名詞不可使用"}};
  Attach("a.txt", "附件一");
  Attach("b.txt", "附件二");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Emptied for each case, since the comparison below wants this case's warning and no other.
    boxes.clear();
    Drive([&](TDialog& dialog) {
      dialog.SetDlgItemText(Dialog::IDC_DESCRIPTION, c.text);
      if (c.command == 0) {
        Pick(dialog, 1);
      } else {
        dialogtest::Click(dialog, c.command);
      }
      EXPECT_EQ(boxes, std::vector<std::string>{c.warning});
      EXPECT_EQ(Lines(dialog).GetSelIndex(), 0);
      EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"a.txt [附件一]", "b.txt [附件二]"}));
      // Matters most for the OK case: a refused OK must not close the dialog.
      EXPECT_TRUE(dialog.IsWindow());
      // Ends the dialog by the close box, which does not check the description; OK would be
      // refused again.
      dialog.CmCancel();
    });
    // False because no attachment was changed.
    EXPECT_FALSE(RunAddDocManager(nullptr, list));
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_STREQ(list.GetAt(0)->GetDescription(), "附件一");
  }
}

// The first run closes with a typed description still pending, which is dropped, and the result is
// false. In the second run picking another line takes the description first, so the result is true
// although the dialog is again closed by CmCancel.
TEST_F(AddDocManagerTest, DescriptionsAreTakenByTheNextCommandNotByTheCloseBox) {
  Attach("a.txt", "附件一");
  Attach("b.txt", "附件二");
  Drive([](TDialog& dialog) {
    dialog.SetDlgItemText(Dialog::IDC_DESCRIPTION, "會議紀錄");
    dialog.CmCancel();
  });
  EXPECT_FALSE(RunAddDocManager(nullptr, list));
  EXPECT_STREQ(list.GetAt(0)->GetDescription(), "附件一");

  Drive([](TDialog& dialog) {
    // This text begins with the refused word 名單 but is accepted, so the word is refused as a whole
    // description and not as a beginning.
    dialog.SetDlgItemText(Dialog::IDC_DESCRIPTION, "名單一");
    Pick(dialog, 1);
    EXPECT_EQ(Shown(dialog), (std::vector<std::string>{"a.txt [名單一]", "b.txt [附件二]"}));
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_DESCRIPTION), "附件二");
    dialog.CmCancel();
  });
  EXPECT_TRUE(RunAddDocManager(nullptr, list));
  EXPECT_STREQ(list.GetAt(0)->GetDescription(), "名單一");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(AddDocManagerTest, TakesAFileInAndDeletesToAnEmptyList) {
  // This one is attached as the document's own copy and the next one refers to its outside file,
  // so the take-in box can be seen in both states.
  Attach("inside.txt", "附件一", false);
  Attach("outside.txt", "附件二");
  Drive([](TDialog& dialog) {
    EXPECT_TRUE(Checked(dialog, Dialog::IDC_TAKE_IN));  // already the document's own copy
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_TAKE_IN));
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_PORTABLE));  // no generator here
    Pick(dialog, 1);
    EXPECT_FALSE(Checked(dialog, Dialog::IDC_TAKE_IN));
    EXPECT_TRUE(Enabled(dialog, Dialog::IDC_TAKE_IN));
    // Taking in works one way: once the file is the document's own, the box stays checked and is
    // disabled.
    dialogtest::Click(dialog, Dialog::IDC_TAKE_IN);
    EXPECT_TRUE(Checked(dialog, Dialog::IDC_TAKE_IN));
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_TAKE_IN));
    dialogtest::Click(dialog, Dialog::IDC_DELETE);
    dialogtest::Click(dialog, Dialog::IDC_DELETE);
    EXPECT_TRUE(Shown(dialog).empty());
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_PATH), "");
    EXPECT_EQ(dialog.GetDlgItemText(Dialog::IDC_DESCRIPTION), "");
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_DELETE));
    EXPECT_FALSE(Enabled(dialog, Dialog::IDC_EDIT));
    dialogtest::Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(RunAddDocManager(nullptr, list));
  EXPECT_EQ(list.GetCount(), 0);
}

// 編輯附件 with the suite in a Chinese folder with a blank: the program registered for the
// attachment's type starts on it, with no box asking for another.
TEST_F(AddDocManagerTest, EditOpensTheFileInItsRegisteredProgram) {
  platform::test::TempDir windows;
  ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
  // The registration and the lookup of the program go by these variables. Pointing them into the
  // test's directory keeps the user's own associations out, and the folder none is not created, so
  // no system-wide ones are found.
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_HOME", windows / "data"));
  ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_HOME", windows / "config"));
  ASSERT_TRUE(platform::test::SetEnv("XDG_DATA_DIRS", windows / "none"));
  ASSERT_TRUE(platform::test::SetEnv("XDG_CONFIG_DIRS", windows / "none"));
  const std::string record = windows / "opened";
  ASSERT_TRUE(platform::MakeDirectory(windows / "公文 套件"));
  ASSERT_TRUE(platform::MakeDirectory(windows / "公文 套件/bin"));
  const std::string program = windows / "公文 套件/bin/zvqel32";
  // The script writes its first argument to a .part file and then renames it. The wait below looks
  // only for the name, so it must not appear before the text is complete. Since only $1 is
  // printed, a path split at one of its blanks would be recorded in part and fail the comparison.
  ASSERT_TRUE(WriteWholeFile(program, "#!/bin/sh\nprintf '%s' \"$1\" > '" + record +
                                          ".part'\n"
                                          "mv '" +
                                          record + ".part' '" + record + "'\n"));
  ASSERT_TRUE(platform::test::MakeExecutable(platform::NativePath(program)));
  RegisterFile("qel", program.c_str(), "Zavon公文文案卷", nullptr, "/ed %s");
  Attach("開會 通知.qel", "附件一");
  Drive([](TDialog& dialog) {
    dialogtest::Click(dialog, Dialog::IDC_EDIT);
    dialog.CmCancel();
  });
  // True although the dialog was closed by CmCancel: after the edit command the attachment counts
  // as changed.
  EXPECT_TRUE(RunAddDocManager(nullptr, list)) << GetErrorText();
  // The message after << is evaluated only when the check fails, and then boxes has a first
  // element.
  EXPECT_TRUE(boxes.empty()) << platform::Big5ToUtf8(boxes.front());
  // The program runs as a process of its own, so its record may come later. The wait is at most
  // 500 times 10 ms, about 5 seconds.
  for (int wait = 0; wait < 500 && !platform::PathExists(record); ++wait) platform::Sleep(10);
  // The attachment's path is held in Big5 while the script receives it in UTF-8, so it is
  // converted before comparing.
  EXPECT_EQ(platform::test::ReadWholeFile(record),
            platform::Big5ToUtf8(list.GetAt(0)->GetFilePath(nullptr)));
}

TEST_F(AddDocManagerTest, ScreenshotOfTheDialog) {
  Attach("報告.txt", "附件一");
  Attach("會議紀錄.txt", "附件二", false);
  Drive([](TDialog& dialog) {
    const std::string path = testsupport::ScreenshotPath("add-doc-manager-261.png");
    // An empty path means that no screenshot is wanted; the test then only opens and closes the
    // dialog.
    if (!path.empty()) {
      EXPECT_TRUE(platform::SaveWindowSnapshot(dialog, path.c_str()));
    }
    dialog.CmCancel();
  });
  EXPECT_FALSE(RunAddDocManager(nullptr, list));
}

}  // namespace add_doc_manager_test
