// The fixture of the file managers' dialog tests: documents made in a document directory,
// the dialogs' resources registered, each dialog run driven by a script kept per resource
// id (nested dialogs included), message boxes answered and recorded, passwords typed per
// prompt, the send menu answered, and the windows the manager opens recorded; and the runs
// that every kind of manager goes through alike, driven by its resource's control ids.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/DocTitle.h"
#include "base/Error.h"
#include "base/PasswordPrompt.h"
#include "base/Settings.h"
#include "base/StringUtil.h"
#include "base/ui/ReFileName.h"
#include "base/ui/UnconvertibleEntry.h"
#include "dispatch/SimpleMapi.h"
#include "editor/ui/EditorHost.h"
#include "platform/MessageBox.h"
#include "platform/tests/FileTestSupport.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TListBox.h"
#include "platform/ui/TMenu.h"
#include "shell/RunContext.h"
#include "shell/tests/ManagerDocuments.h"
#include "shell/ui/QELManager.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/StandInProgram.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace managerui {

using dialogtest::Click;
using dialogtest::Notify;
using platform::TDialog;
using Texts = std::vector<std::string>;

/// The typed password of each prompt note ("文卷：<title>"); a note not listed is cancelled.
inline std::map<std::string, std::string> gPasswords;

inline bool TypePassword(platform::TWindow*, char* buffer, int size, const char* note) {
  const auto found = gPasswords.find(note);
  if (found == gPasswords.end()) return false;
  StrCopyBounded(found->second.c_str(), buffer, size);
  return true;
}

/// Opens nothing; remembers each window asked for with the editors' mode at that moment.
class OpeningHost : public EditorHost {
 public:
  struct Opened {
    int type;
    std::string path;
    std::string title;
    int rights;
    int outFormat;
    std::string outFile;  ///< where the window saves
  };
  void OpenDocumentWindow(int type, const char* path, const char* title, int outFormat,
                          const char* outFile) override {
    opened.push_back({type, path, title, CurrentRun().UserRights, outFormat, outFile});
  }
  void OpenTableWindow(int type, const char* path, const char* title, int outFormat,
                       const char* outFile) override {
    opened.push_back({type, path, title, CurrentRun().UserRights, outFormat, outFile});
  }
  std::vector<Opened> opened;
};

inline platform::TListBox& List(TDialog& dialog) {
  return *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(QELManager::IDC_LIST));
}

inline Texts Items(TDialog& dialog, int id = QELManager::IDC_LIST) {
  auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  Texts items;
  for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.GetString(i));
  return items;
}

inline void Select(TDialog& dialog, const std::string& text, int id = QELManager::IDC_LIST) {
  auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(id));
  const int index = list.FindExactString(text.c_str());
  ASSERT_GE(index, 0) << text;
  list.SetSel(index, true);
}

/// The title stored in the header of the file at `path`.
inline std::string Title(const std::string& path) {
  char title[DocumentTitleSize];
  ReadDocumentTitle(path.c_str(), title);
  return title;
}

inline bool Enabled(TDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled(); }

class ManagerDialogTest : public ManagerFixture {
 protected:
  void SetUp() override {
    ManagerFixture::SetUp();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    for (const int id : {400, 105, 108, 109, 223, 225, 232, 248}) dialogtest::RegisterDialog(id);
    ClearError();
    InstallUnconvertibleEntryRefusal();
    gPasswords.clear();
    previousPrompt = SetPasswordPromptHook(&TypePassword);
    previousHost = EditorHost::Install(&host);
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return boxAnswer;
    });
    platform::SetPopupMenuHook([this](const platform::TMenu& menu, platform::Point) {
      menuTexts.clear();
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) menuTexts.push_back(menu.GetMenuString(i));
      closableWhileOpen = manager != nullptr && manager->CanClose();
      return method;
    });
    script.Install();
  }
  void TearDown() override {
    if (mailHooked) SetMailSendHook(previousMail);
    platform::SetPopupMenuHook({});
    SetPasswordPromptHook(previousPrompt);
    EditorHost::Install(previousHost);
    script.ExpectDone();
  }

  /// A file of the fixture named by the bytes on disk (`nativeName`, below the fixture's
  /// directory), for a name Big5 cannot write: made by `make` under a name it writes.
  void MakeNative(const std::string& nativeName, const DocSpec& spec,
                  void (*make)(const std::string&, const DocSpec&)) {
    const std::string made = dir / "tmp/made";
    make(made, spec);
    platform::test::WriteText(dir / nativeName, platform::test::ReadText(made));
    ASSERT_TRUE(platform::DeleteFile(made));
  }

  /// What the next run of dialog `id` does.
  void On(int id, std::function<void(TDialog&)> step) { script.On(id, std::move(step)); }

  /// Runs the manager over the document directory with the script given.
  void RunManager(const char* extension = "qel") {
    RunQELManager(nullptr, Docs().c_str(), (dir / "backup").c_str(), typingRoom.c_str(),
                  systemPath.c_str(), "A001", "", extension);
  }

  /// Clicks 傳送 with the menu answering `chosen`.
  void Send(TDialog& dialog, unsigned chosen) {
    manager = dynamic_cast<FileManagerWindow*>(&dialog);
    method = chosen;
    Click(dialog, manager->Controls().send);
  }

  /// 唯讀 and 允寫 in the manager that `run` opens as dialog `id`, over 甲 and 乙, where 乙
  /// comes first and its password prompt is cancelled: each stops there.
  void ReadOnlyStopsAtTheFirstFailure(int id, const std::function<void()>& run) {
    On(id, [](TDialog& dialog) {
      const FileManagerControls& ids = dynamic_cast<FileManagerWindow&>(dialog).Controls();
      Click(dialog, ids.selectAll);
      Click(dialog, ids.readOnly);  // 甲 is not reached
      EXPECT_EQ(Items(dialog, ids.list), (Texts{"乙", "甲"}));
      Select(dialog, "甲", ids.list);
      Click(dialog, ids.readOnly);
      EXPECT_EQ(Items(dialog, ids.list), (Texts{"*唯讀*甲", "乙"}));
      Click(dialog, ids.selectAll);
      Click(dialog, ids.writable);  // 甲 first, then 乙 stops it
      EXPECT_EQ(Items(dialog, ids.list), (Texts{"乙", "甲"}));
    });
    run();
    EXPECT_EQ(boxes, (Texts{"密碼不正確", "密碼不正確"}));
  }

  /// 更名 of 甲 (in the file `fileName`) in the manager that `run` opens as dialog `id`: the
  /// title 乙, which another file bears, and the file name "renamed".
  void RenameOntoATakenTitle(int id, const std::string& fileName,
                             const std::function<void()>& run) {
    On(id, [this, fileName](TDialog& dialog) {
      const FileManagerControls& ids = dynamic_cast<FileManagerWindow&>(dialog).Controls();
      On(ReFileName::IDD_RENAME, [fileName](TDialog& names) {
        EXPECT_EQ(names.GetDlgItemText(ReFileName::IDC_TITLE), "甲");
        EXPECT_EQ(names.GetDlgItemText(ReFileName::IDC_FILE_NAME), fileName);
        names.SetDlgItemText(ReFileName::IDC_TITLE, "乙");
        names.SetDlgItemText(ReFileName::IDC_FILE_NAME, "renamed");
        Click(names, platform::IDOK);
      });
      Select(dialog, "甲", ids.list);
      Click(dialog, ids.rename);
      EXPECT_EQ(Items(dialog, ids.list), (Texts{"乙", "甲"}));
    });
    run();
  }

  /// Mail goes to a stand-in sendmail that runs the shell command `command`, each message
  /// to "to@example.org" under the subject "files".
  void StandInMail(const std::string& command) {
    EXPECT_TRUE(platform::test::WriteStandIn(dir / "sendmail", command));
    EXPECT_TRUE(SetSetting("Mail", "SendmailProgram",
                           platform::test::CommandWord(dir / "sendmail").c_str()));
    EXPECT_TRUE(SetSetting("Mail", "From", "clerk@example.org"));
    const MailSendHook previous =
        SetMailSendHook([](std::string& recipients, std::string& subject, std::string&,
                           const std::vector<MapiFileDesc>&) {
          recipients = "to@example.org";
          subject = "files";
          return true;
        });
    if (!mailHooked) previousMail = previous;
    mailHooked = true;
  }

  /// Mail from the manager that `run` opens as dialog `id`, over 129 files named by `format`
  /// from 0 on, listed by file name: all of them are refused, 128 go to a stand-in sendmail.
  /// What Python's mail parser reads of the message: the attachments' count, the first and
  /// last names, the recipient and the subject.
  std::string MailAtMost128(int id, const char* format, const std::function<void()>& run) {
    char first[16];
    std::snprintf(first, sizeof first, format, 0);
    for (int i = 1; i <= 128; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, format, i);
      EXPECT_TRUE(CopyFileTo(Doc(first).c_str(), Doc(name).c_str()));
    }
    const std::string message = dir / "mail.eml";
    StandInMail("cat > " + platform::test::ShellWord(message));
    On(id, [this, message](TDialog& dialog) {
      const FileManagerControls& ids = dynamic_cast<FileManagerWindow&>(dialog).Controls();
      Click(dialog, ids.useInternalName);  // list by file name
      auto& list = *dynamic_cast<platform::TListBox*>(dialog.GetDlgItem(ids.list));
      ASSERT_EQ(list.GetCount(), 129);
      Click(dialog, ids.selectAll);
      Send(dialog, FileManagerWindow::kSendMapi);
      EXPECT_EQ(boxes, (Texts{"最多一次只能傳送128個檔案"}));
      EXPECT_FALSE(platform::test::NativeExists(message));
      list.SetSel(128, false);
      Send(dialog, FileManagerWindow::kSendMapi);
    });
    run();
    EXPECT_EQ(boxes, (Texts{"最多一次只能傳送128個檔案"}));
    return platform::test::RunToolCapturing(
               {"/usr/bin/python3", "-c",
                "import email, email.policy, sys\n"
                "m = email.message_from_binary_file(open(sys.argv[1], 'rb'),\n"
                "                                   policy=email.policy.default)\n"
                "names = [p.get_filename() for p in m.walk() if p.get_filename()]\n"
                "print(len(names), names[0], names[-1], m['To'], m['Subject'])\n",
                message})
        .out;
  }

  dialogtest::DialogScript script;
  /// The typing room and the system directory the manager is given.
  std::string typingRoom;
  std::string systemPath;
  std::vector<std::string> boxes;
  int boxAnswer = platform::IDOK;
  OpeningHost host;
  /// The manager whose 傳送 was clicked last, the send menu's answer, the texts it showed,
  /// and whether the manager could close while it was open.
  FileManagerWindow* manager = nullptr;
  unsigned method = 0;
  Texts menuTexts;
  bool closableWhileOpen = true;
  /// The mail hook in place before StandInMail.
  MailSendHook previousMail = nullptr;
  bool mailHooked = false;
  PasswordPromptHook previousPrompt = nullptr;
  EditorHost* previousHost = nullptr;
};

}  // namespace managerui
