// 傳送 driven from the file manager's dialog: the method menu, the password checks that
// deselect, the typing room with and without the private bit, mail of at most 128 files read
// back by Python's mail parser, the uploads handed to a stand-in send program, and the FTP
// client's log shown when the upload fails.
#include <string>
#include <tuple>
#include <vector>

#include "base/Settings.h"
#include "base/ui/DirectorySelector.h"
#include "dispatch/SimpleMapi.h"
#include "docfile/DocCatalogue.h"
#include "docfile/ExchangeHooks.h"
#include "exchange/InstallExchangeHooks.h"
#include "platform/ui/PopupMenu.h"
#include "platform/ui/TMenu.h"
#include "shell/tests/SendProgramStandIn.h"
#include "shell/ui/QEL2Manager.h"
#include "shell/ui/UploadLogDialog.h"
#include "shell/ui/tests/ManagerDialogFixture.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/StandInProgram.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace managerui {
namespace {

constexpr const char* kSecret = "Up-9%secret";

class ManagerSendTest : public ManagerDialogTest {
 protected:
  void SetUp() override {
    ManagerDialogTest::SetUp();
    dialogtest::RegisterDialog(UploadLogDialog::IDD_UPLOAD_LOG);
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    previous = SetExportEdiHook(nullptr);
    InstallExchangeHooks();
    systemPath = ZV_BIN_DIR;
  }
  void TearDown() override {
    SetExportEdiHook(previous);
    ManagerDialogTest::TearDown();
  }

  void MakeLetter(const std::string& file, const std::string& title, const std::string& number,
                  int kind = 0) {
    MakeOne({.file = file,
             .title = title,
             .kind = kind,
             .fields = {{"公文文別", "函"},
                        {"發文字號", "府授字第" + number + "號"},
                        {"發文日期", "中華民國92年5月1日"},
                        {"主旨", "請查照。"},
                        {"正本", "臺北市政府"}}});
  }
  /// A stand-in send program in LOCAL_PATH that keeps its words and a copy of its list.
  void SendProgram() {
    ASSERT_TRUE(platform::MakeDirectory(dir / "local"));
    ASSERT_TRUE(sendtest::WriteSendProgramStandIn(dir / "local/olsend", dir.path()));
    ASSERT_TRUE(SetSetting("ZVQEL", "LOCAL_PATH", (dir / "local").c_str()));
  }
  /// The list the send program was given, lines without CR LF; empty after 4 s.
  Texts TakeList() {
    for (int i = 0; i < 400 && !platform::test::NativeExists(dir / "list"); ++i) usleep(10000);
    Texts lines;
    std::string text = platform::test::ReadWholeFile(dir / "list");
    for (std::size_t end; (end = text.find("\r\n")) != std::string::npos; text.erase(0, end + 2))
      lines.push_back(text.substr(0, end));
    static_cast<void>(RemoveFile((dir / "list").c_str(), true));
    return lines;
  }

  ExportEdiHook previous = nullptr;
};

TEST_F(ManagerSendTest, MenuPasswordsAndTheTypingRoom) {
  Make({{.file = "a.qel", .title = "甲", .isPrivate = true, .password = "pa"},
        {.file = "b.qel", .title = "乙", .password = "pb"},
        {.file = "c.qel", .title = "丙"}});
  ASSERT_TRUE(platform::MakeDirectory(dir / "room"));
  typingRoom = dir / "room";
  gPasswords = {{"文卷：甲", "pa"}, {"文卷：乙", "wrong"}};
  On(400, [this](TDialog& dialog) {
    Click(dialog, QELManager::IDC_SELECT_ALL);
    Send(dialog, 0);  // nothing chosen: no password asked, nothing sent
    EXPECT_EQ(menuTexts, (Texts{"傳送方式", "", "MAPI界面", "繕打室目錄", "文案管理系統上傳",
                                "公文管理發文資料上傳"}));
    EXPECT_FALSE(closableWhileOpen);
    EXPECT_TRUE(manager->CanClose());
    EXPECT_EQ(boxes, Texts{});
    // The wrong password deselects 乙; the document directory is no typing room.
    On(108, [this](TDialog& d) {
      EXPECT_EQ(d.GetDlgItemText(DirectorySelector::IDC_DIRECTORY), dir / "room");
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, Docs().c_str());
      Click(d, platform::IDOK);
    });
    Send(dialog, QELManager::kSendTypingRoom);
    EXPECT_EQ(boxes, (Texts{"密碼不正確", "繕打室目錄不能為目前文卷所在目錄"}));
    EXPECT_EQ(List(dialog).GetSelIndexes(), (std::vector<int>{1, 2}));
    // Twice into the room: the second time each copy asks before it replaces.
    for (int i = 0; i < 2; ++i) {
      On(108, [](TDialog& d) { Click(d, platform::IDOK); });
      Send(dialog, QELManager::kSendTypingRoom);
    }
    Click(dialog, QELManager::IDC_CLOSE);
  });
  RunManager();
  const std::string question = "傳送前是否先解除私人文案卷的保密措施？";
  EXPECT_EQ(boxes, (Texts{"密碼不正確", "繕打室目錄不能為目前文卷所在目錄", question, question,
                          "檔案：<c.qel>（內部檔名：丙）已存在，\n是否將之覆蓋？",
                          "檔案：<a.qel>（內部檔名：甲）已存在，\n是否將之覆蓋？"}));
  EXPECT_EQ(Names("room"), (Texts{"a.qel", "c.qel"}));
  QELFileData copy;
  ASSERT_TRUE(copy.ReadHeader((dir / "room/a.qel").c_str()));
  EXPECT_EQ(copy.GetAttributes() & QELFileData::kPrivate, 0);
  EXPECT_TRUE(copy.HasPassword());
  QELFileData source;
  ASSERT_TRUE(source.ReadHeader(Doc("a.qel").c_str()));
  EXPECT_NE(source.GetAttributes() & QELFileData::kPrivate, 0);
}

// Cancelling the question copies the files as they are.
TEST_F(ManagerSendTest, TypingRoomWithoutRemovingThePrivateBit) {
  MakeOne({.file = "a.qel", .title = "甲", .isPrivate = true});
  typingRoom = "@" + (dir / "room");  // a marked typing room offers no start
  ASSERT_TRUE(platform::MakeDirectory(dir / "room"));
  boxAnswer = platform::IDCANCEL;
  On(400, [this](TDialog& dialog) {
    On(108, [this](TDialog& d) {
      d.SetDlgItemText(DirectorySelector::IDC_DIRECTORY, (dir / "room").c_str());
      Click(d, platform::IDOK);
    });
    Select(dialog, "甲");
    Send(dialog, QELManager::kSendTypingRoom);
  });
  RunManager();
  ASSERT_EQ(Names("room"), (Texts{"a.qel"}));
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "room/a.qel"),
            platform::test::ReadWholeFile(Doc("a.qel")));
}

// The message goes to a stand-in sendmail; Python's mail parser reads its attachments.
TEST_F(ManagerSendTest, MailOfAtMost128Files) {
  MakeOne({.file = "d000.qel", .title = "同名"});
  EXPECT_EQ(MailAtMost128(400, "d%03d.qel", [this] { RunManager(); }),
            "128 d000.qel d127.qel to@example.org files\n");
}

// 文案管理系統上傳 from the menu, and the reply manager's 傳送 without one.
TEST_F(ManagerSendTest, UploadsHandedToTheSendProgram) {
  SendProgram();
  MakeLetter("a.qel", "甲", "123");
  On(400, [this](TDialog& dialog) {
    Select(dialog, "甲");
    Send(dialog, QELManager::kSendUpload);
  });
  RunManager();
  Texts lines = TakeList();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "2");
  EXPECT_EQ(lines[2], "1甲");
  const std::string run = lines[1].substr(0, lines[1].rfind('/'));
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "args"),
            dir / "local/gdsend.dat\n" + run + "/gdsend.lst\n");

  // Replies of kinds 1 and 2 are labelled 1 and 2, newest first.
  for (const auto& [file, title, kind, day] :
       {std::tuple{"r1.qel", "答一", 1, 1}, std::tuple{"r2.qel", "答二", 2, 2}}) {
    MakeOne({.file = file,
             .title = title,
             .kind = kind,
             .fields = {{"發文日期", "90/05/01"},
                        {"列管編號", "1234567"},
                        {"發文字號", kind == 1 ? "(90)府人字第123456號" : "(90)府人字第1234567號"},
                        {"本文", kind == 1 ? "主旨：請查照。" : "%12%主旨：請查照。"}},
             .saved = {2003, 5, day, 9, 0, 0, 0, 0}});
  }
  On(400, [this](TDialog& dialog) {
    ASSERT_EQ(Items(dialog), (Texts{"答二", "答一"}));
    Click(dialog, QELManager::IDC_SELECT_ALL);
    Send(dialog, 0);  // no menu: the answer is never asked
    EXPECT_TRUE(menuTexts.empty());
  });
  menuTexts.clear();
  boxes.clear();
  RunQEL2Manager(nullptr, Docs().c_str(), (dir / "backup").c_str(), "", ZV_BIN_DIR, "A001", "");
  lines = TakeList();
  ASSERT_EQ(lines.size(), 5u) << testing::PrintToString(boxes);
  EXPECT_EQ(lines[0], "4");
  EXPECT_EQ(lines[2], "2答二");
  EXPECT_EQ(lines[4], "1答一");
}

// A client that logs the password and no completed transfer: the failure is reported and its
// log shown, masked; no file left holds the password.
TEST_F(ManagerSendTest, FailedDispatchDataUploadShowsTheClientsLog) {
  MakeLetter("a.qel", "甲", "125");
  ASSERT_TRUE(platform::test::WriteStandIn(
      dir / "client",
      std::string("cat > /dev/null\necho '530 Login incorrect.'\necho 'Password: ") + kSecret +
          "'\nexit 0\n"));
  const std::pair<const char*, std::string> settings[] = {
      {"FTP", platform::test::CommandWord(dir / "client") + " -v"},
      {"FTP_SERVER_ID", "127.0.0.1"},
      {"FTP_USER", "up"},
      {"FTP_PASSWORD", kSecret}};
  for (const auto& [key, value] : settings) ASSERT_TRUE(SetSetting("FTP_EXE", key, value.c_str()));
  On(UploadLogDialog::IDD_UPLOAD_LOG, [](TDialog& log) {
    EXPECT_EQ(log.GetDlgItemText(UploadLogDialog::IDC_HEADING), "ftp_temp.txt");
    EXPECT_EQ(Items(log, UploadLogDialog::IDC_LINES),
              (Texts{"530 Login incorrect.", "Password: ********"}));
    Click(log, platform::IDOK);
  });
  On(400, [this](TDialog& dialog) {
    Select(dialog, "甲");
    Send(dialog, QELManager::kSendDispatchData);
  });
  RunManager();
  EXPECT_EQ(boxes, (Texts{"公文管理發文資料上傳失敗，請參看上傳記錄"}));
  const auto grep = platform::test::RunToolCapturing({"/bin/grep", "-rlF", kSecret, dir.path()});
  // Only the settings file, which is the password's home, may hold it.
  EXPECT_EQ(grep.out.find(dir / "tmp"), std::string::npos) << grep.out;
}

}  // namespace
}  // namespace managerui
