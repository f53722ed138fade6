// The mailer: whether mail is available, the texts of the results, the send dialog's answer,
// and messages handed to a real sendmail program (msmtp) and read back from a mail sink
// (aiosmtpd) by Python's mail parser; a stopped sink, missing and unreadable files, and typed
// recipients that are no mail address, refused before anything reaches the sink.
#include "dispatch/EMailer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "base/Settings.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "dispatch/tests/ServerTestSupport.h"
#include "testsupport/StandInProgram.h"
#include "testsupport/ToolRunner.h"

namespace {

// Base of the mailer tests: each test gets its own settings directory and temporary directory and
// starts without a pending error.
class MailerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::test::SetEnv("ZAVON_WINDIR", windir.path());
    platform::test::SetEnv("TMPDIR", temp.path());
    ClearError();
  }

  void Settings(const std::string& mail) {
    std::ofstream(windir / "zavon.ini") << "[Mail]\n" << mail;
    // The settings are cached, so without this a test that writes the file twice would go on with
    // the first values.
    ResetSettingsCache();
  }

  /// The names the private temporary directory holds.
  std::vector<std::string> TempNames() const {
    std::vector<platform::FileInfo> entries;
    std::vector<std::string> names;
    // A listing that fails adds a name, so that it cannot pass for an empty directory where a test
    // expects no files.
    if (!platform::ListDirectory(TempDirectoryInUse(), "*", entries)) names.push_back("<none>");
    for (const platform::FileInfo& entry : entries) names.push_back(entry.name);
    return names;
  }

  platform::test::TempDir windir;
  platform::test::TempDir temp;
};

TEST_F(MailerTest, AvailabilityFromTheSettingsElseTheInstallation) {
  // The MAPI setting wins where it is 0 or 1: 0 says no although /bin/true exists, 1 says yes
  // although the program does not. Without it the program must exist, and arguments such as -x are
  // not taken as part of its path. MAPI=abc does not count as a yes.
  const struct {
    const char* settings;
    bool available;
  } cases[] = {
      {"MAPI=0\nSendmailProgram=/bin/true\n", false},
      {"MAPI=1\nSendmailProgram=/no/such/sendmail\n", true},
      {"SendmailProgram=/bin/true -x\n", true},
      {"SendmailProgram=/no/such/sendmail\n", false},
      {"MAPI=abc\n", false},
  };
  for (const auto& c : cases) {
    Settings(c.settings);
    EXPECT_EQ(c.available, FindMapiLibrary()) << c.settings;
  }
  Settings("MAPI=1\n");
  // FindMapiLibrary looks anew at each call, but this answer is kept for the run. It must
  // therefore be asked first with MAPI=1; an earlier call in the same process under other settings
  // would decide the result.
  EXPECT_TRUE(IsMapiAvailable());
  Settings("MAPI=0\n");
  EXPECT_TRUE(IsMapiAvailable()) << "worked out once per run";
}

TEST_F(MailerTest, ResultTexts) {
  // Several results share a text, and some borrow the general one for a full disk, for memory or
  // for writing. The 7 stands for a result without a text of its own and gets the unknown error.
  const struct {
    MapiResult result;
    const char* text;
  } cases[] = {
      {MAPI_USER_ABORT, "使用者中斷"},
      {MAPI_E_LOGIN_FAILURE, "使用者中斷"},
      {MAPI_E_FAILURE, "MAPI 呼叫程式無法正常使用"},
      {MAPI_E_DISK_FULL, ErrorMessage(ERR_DISK_FULL)},
      {MAPI_E_INSUFFICIENT_MEMORY, ErrorMessage(ERR_NO_MEMORY)},
      {MAPI_E_TOO_MANY_SESSIONS, "已開啟太多Mail節區"},
      {MAPI_E_TOO_MANY_FILES, "訊息中包含太多檔案"},
      {MAPI_E_TOO_MANY_RECIPIENTS, "訊息中有太多受文者"},
      {MAPI_E_ATTACHMENT_NOT_FOUND, "找不到指定之資料檔"},
      {MAPI_E_ATTACHMENT_OPEN_FAILURE, "資料檔無法開啟"},
      {MAPI_E_ATTACHMENT_WRITE_FAILURE, ErrorMessage(ERR_WRITE)},
      {MAPI_E_UNKNOWN_RECIPIENT, "郵件位址不正確"},
      {MAPI_E_TEXT_TOO_LARGE, "訊息文字太長"},
      {MAPI_E_NOT_SUPPORTED, "Mail系統不支援本功能"},
      {7, ErrorMessage(ERR_UNKNOWN)},
  };
  for (const auto& c : cases) {
    const std::string expected = c.text;  // ErrorMessage's buffer is reused
    ClearError();
    EXPECT_FALSE(PostMapiResult(c.result));
    EXPECT_EQ(expected, GetErrorText()) << c.result;
  }
  ClearError();
  // Success is the one result that answers true, and it must leave no error behind.
  EXPECT_TRUE(PostMapiResult(SUCCESS_SUCCESS));
  EXPECT_FALSE(HasError());
}

// Logging on and off succeeds without a mailbox, while reading, deleting and the address functions
// answer false. The outputs are seeded with values that are not empty, so the checks show that the
// calls overwrite them.
TEST_F(MailerTest, WithoutAMailboxTheReadersAnswerNotSupported) {
  EMailer mailer;
  LHANDLE session = 0;
  EXPECT_TRUE(mailer.Logon(0, session, false));
  char id[64] = "seed";
  // True with an empty id means that the search worked and found no message.
  EXPECT_TRUE(mailer.FindNext(session, "", id, true));
  EXPECT_STREQ("", id);
  MapiMessage* message = reinterpret_cast<MapiMessage*>(1);
  EXPECT_FALSE(mailer.ReadMail(session, "x", &message));
  EXPECT_EQ(nullptr, message);
  EXPECT_STREQ("Mail系統不支援本功能", GetErrorText());
  ClearError();
  EXPECT_FALSE(mailer.DeleteMail(session, "x"));
  std::uint32_t count = 5;
  MapiRecipDesc* recipients = nullptr;
  EXPECT_FALSE(mailer.Address(session, 0, count, recipients));
  EXPECT_FALSE(mailer.Details(session, 0, MapiRecipDesc()));
  EXPECT_TRUE(mailer.Logoff(session));

  MapiFileDesc file;
  mailer.MakeFileDesc(file, "C:\\公文\\許可\\報告.qel");  // 許 ends in byte 0x5C
  EXPECT_EQ("報告.qel", file.lpszFileName);
  // In MAPI this value says that the attachment has no position within the message text.
  EXPECT_EQ(0xffffffffu, file.nPosition);
  mailer.MakeFileDesc(file, "/srv/docs/a.di");
  EXPECT_EQ("a.di", file.lpszFileName);
}

TEST_F(MailerTest, ACancelledOrMissingDialogSendsNothing) {
  // If the send got as far as running this program, it would fail with another text than 使用者中斷, so
  // the text shows that it stopped before that.
  Settings("SendmailProgram=/bin/false\n");
  EMailer mailer;
  // Has to come before SetMailSendHook below, since it checks the send without any dialog.
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "主旨", "內容", 0, nullptr));
  EXPECT_STREQ("使用者中斷", GetErrorText()) << "no dialog: the send answers 1";
  ClearError();
  static int shown = 0;
  // The static keeps its value when the test is repeated in one process, so it is set back each
  // time.
  shown = 0;
  SetMailSendHook([](std::string& recipients, std::string& subject, std::string&,
                     const std::vector<MapiFileDesc>& files) {
    // The hook stands for the dialog: it sees the recipients, subject and files before anything is
    // sent, and its false means that the user cancelled.
    ++shown;
    EXPECT_EQ("to@example.org", recipients);
    EXPECT_EQ("主旨", subject);
    EXPECT_EQ(1u, files.size());
    return false;
  });
  MapiFileDesc file;
  mailer.MakeFileDesc(file, "/tmp/x.qel");
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "主旨", "內容", 1, &file));
  EXPECT_EQ(1, shown);
  EXPECT_STREQ("使用者中斷", GetErrorText());
}

// The file managers' send: the paths and the names, each list joined by the delimiter, reach
// the dialog as files; a name missing keeps the path.
TEST_F(MailerTest, DocumentsReachTheDialogAsFiles) {
  // Static because the hook captures nothing; it is how the files seen in the dialog get back to
  // the test.
  static std::vector<MapiFileDesc> seen;
  seen.clear();
  SetMailSendHook([](std::string& recipients, std::string&, std::string&,
                     const std::vector<MapiFileDesc>& files) {
    EXPECT_EQ("", recipients);
    seen = files;
    return false;
  });
  EMailer mailer;
  // Three paths meet two names: the names go to the first two files in order, and the third shows
  // its path /d/c.qel as its name. The dialog's false comes back as MAPI_USER_ABORT.
  EXPECT_EQ(MAPI_USER_ABORT,
            mailer.SendDocuments(0, "\n", "/d/a.qel\n/d/許可.qel\n/d/c.qel", "公文甲\n公文乙"));
  // Stops the test here when the number is wrong, because the lines below index into the vector.
  ASSERT_EQ(3u, seen.size());
  EXPECT_EQ("/d/許可.qel", seen[1].lpszPathName);
  EXPECT_EQ("公文甲", seen[0].lpszFileName);
  EXPECT_EQ("公文乙", seen[1].lpszFileName);
  EXPECT_EQ("/d/c.qel", seen[2].lpszFileName);
}

// Sends through msmtp to one mail sink that serves the whole suite. The sink numbers its messages,
// so tests look at the newest one or count from where they began.
class MailSinkTest : public MailerTest {
 protected:
  static void SetUpTestSuite() {
    // The suite starts before the test's environment is put back: not in its temporary directory.
    platform::test::UnsetEnv("TMPDIR");
    // Static, since the sink keeps writing messages here while the tests run.
    static const platform::test::TempDir mail;
    sink = peertest::StartServer("smtp_sink.py", {mail.path()}, mail.path());
  }

  void SetUp() override {
    MailerTest::SetUp();
    // Checked before the port goes into the configuration file; a sink that did not start ends the
    // test here.
    ASSERT_GT(sink.port, 0);
    const std::string rc = windir / "msmtprc";
    std::ofstream(rc) << "account default\nhost 127.0.0.1\nport " << sink.port
                      << "\nfrom clerk@example.org\nauth off\ntls off\n";
    ASSERT_TRUE(platform::test::SetMode(rc, 0600));
    // The setting holds a whole command line, so the path has to be turned into one word of it.
    Settings("SendmailProgram=/usr/bin/msmtp -C " + platform::test::CommandWord(rc) +
             "\nFrom=clerk@example.org\n");
    SetMailSendHook(
        [](std::string& recipients, std::string&, std::string&, const std::vector<MapiFileDesc>&) {
          recipients += "; copy@example.org";
          return true;
        });
  }

  /// The number of messages the sink received.
  int Received() const {
    int last = 0;
    // Files are named 1.eml, 2.eml and so on; the count ends at the first number missing, so a gap
    // would hide later messages.
    while (platform::test::NativeExists(sink.directory + "/" + std::to_string(last + 1) + ".eml"))
      ++last;
    return last;
  }

  /// The message the sink received last, as Python's mail parser reads it.
  std::vector<std::string> LastMessage() const {
    const platform::test::ToolRun run = platform::test::RunToolCapturing(
        {"/usr/bin/python3", std::string(ZV_SOURCE_DIR) + "/dispatch/tests/peers/read_mail.py",
         sink.directory + "/" + std::to_string(Received()) + ".eml"});
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static peertest::Server sink;
};

peertest::Server MailSinkTest::sink;

TEST_F(MailSinkTest, ThreeFilesReachTheRecipients) {
  const platform::test::TempDir files;
  const std::vector<std::pair<std::string, std::string>> contents = {
      {files / "a.qel", std::string("ZAVON\0\x01\x02", 8)},
      {files / "b.di", "<?xml version=\"1.0\" encoding=\"big5\"?>"},
      {files / "c.bin", std::string(70000, '\xA4')}};
  // The attachments must arrive under these titles, not under their file names. They are not ASCII
  // and the last one is long, so they cannot go into a header as they are.
  const char* titles[] = {"臺北市政府函.qel", "交換檔許可.di",
                          "附件一：很長的名稱很長的名稱很長的名稱很長的名稱很長的名稱.bin"};
  EMailer mailer;
  std::vector<MapiFileDesc> descriptors(3);
  for (std::size_t i = 0; i < 3; ++i) {
    std::ofstream(contents[i].first, std::ios::binary) << contents[i].second;
    mailer.MakeFileDesc(descriptors[i], contents[i].first.c_str());
    // Set after MakeFileDesc, which fills in the name taken from the path.
    descriptors[i].lpszFileName = titles[i];
  }
  ASSERT_TRUE(mailer.SendMail(1, 0, "to@example.org", "公文主旨：測試\r\nBcc: evil@example.org",
                              "第一行\r\n第二行", 3, descriptors.data()))
      << GetErrorText();
  const std::vector<std::string> message = LastMessage();
  // Subject, text, one line for each of the three files, To and Receipt make seven.
  ASSERT_EQ(7u, message.size());
  // The carriage return and the line feed each became a space, hence the two spaces before Bcc.
  EXPECT_EQ("公文主旨：測試  Bcc: evil@example.org", message[0])
      << "a typed line break adds no header";
  EXPECT_EQ("第一行|第二行", message[1]);
  for (std::size_t i = 0; i < 3; ++i) {
    // The contents are compared as hex, so a single changed byte shows, including the zero byte of
    // the first file.
    EXPECT_EQ(std::string(titles[i]) + " " + peertest::ToHex(contents[i].second), message[2 + i]);
  }
  // The recipients were separated by a semicolon in the dialog and by a comma in the header.
  EXPECT_EQ("To:to@example.org, copy@example.org", message[5]);
  EXPECT_EQ("Receipt:clerk@example.org", message[6]);
  EXPECT_EQ(std::vector<std::string>{}, TempNames()) << "the message file is gone";
}

// Three failures at different points, each with its own text: an attachment that does not exist,
// one that exists but cannot be read as a file, and a mail program that is missing.
TEST_F(MailSinkTest, FailuresAnswerTheirResults) {
  EMailer mailer;
  MapiFileDesc missing;
  mailer.MakeFileDesc(missing, (temp / "none.qel").c_str());
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "s", "t", 1, &missing));
  EXPECT_STREQ("找不到指定之資料檔", GetErrorText());
  ClearError();
  MapiFileDesc unreadable;
  mailer.MakeFileDesc(unreadable, windir.path().c_str());  // a directory reads as no file
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "s", "t", 1, &unreadable));
  EXPECT_STREQ("資料檔無法開啟", GetErrorText());
  ClearError();

  // Replaces the settings SetUp wrote, so the msmtp command is gone for the rest of this test.
  Settings("SendmailProgram=/no/such/sendmail\n");
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "s", "t", 0, nullptr));
  EXPECT_STREQ("MAPI 呼叫程式無法正常使用", GetErrorText());
  EXPECT_EQ(std::vector<std::string>{}, TempNames());
}

// A typed recipient that is no mail address (a line break and a header after it, a group)
// sends nothing and is named; display names, quoted or not ASCII, reach their addresses only,
// and the "To" header that a mail reader shows names the same addresses as the envelope.
TEST_F(MailSinkTest, EachRecipientIsOneAddressOrTheSendIsRefused) {
  // The first three are refused although part of each looks like an address. In the fourth
  // accepted form and its neighbours only the address goes to the envelope, while the header keeps
  // the display name; the comma inside the quotes of "Doe, John" does not split the recipient.
  const struct {
    const char* typed;
    std::string envelope;  ///< the sink's recipients, one a line; empty: refused
    std::string to;        ///< the "To" header as Python's mail parser reads it
  } cases[] = {
      {"a@x.test\r\nBcc: evil@x.test", "", ""},
      {"a@example.org Bcc: evil@example.org", "", ""},
      {"undisclosed: evil@example.org", "", ""},
      {"a@x.test", "a@x.test\ncopy@example.org\n", "a@x.test, copy@example.org"},
      {"\"Doe, John\" <john@example.org>", "john@example.org\ncopy@example.org\n",
       "\"Doe, John\" <john@example.org>, copy@example.org"},
      {"秘書室 <room@example.org>", "room@example.org\ncopy@example.org\n",
       "秘書室 <room@example.org>, copy@example.org"},
  };
  EMailer mailer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ClearError();
    // The sink is shared with the other tests and cases, so only the difference to this number
    // counts.
    const int before = Received();
    const bool sent = mailer.SendMail(1, 0, c.typed, "s", "t", 0, nullptr);
    EXPECT_EQ(sent, !c.envelope.empty());
    if (!sent) {
      // The error names the refused recipient as typed, line break included, without the one the
      // hook added.
      EXPECT_EQ(std::string(kBadAddressText) + c.typed, GetErrorText());
      EXPECT_EQ(before, Received()) << "nothing reached the sink";
      continue;
    }
    ASSERT_EQ(before + 1, Received());
    // Next to each message the sink stores the recipients it was given, under the same number, so
    // envelope and header can be compared separately.
    EXPECT_EQ(c.envelope, platform::test::ReadWholeFile(sink.directory + "/" +
                                                        std::to_string(before + 1) + ".rcpt"));
    std::string to;
    for (const std::string& line : LastMessage())
      if (line.starts_with("To:")) to = line.substr(3);
    EXPECT_EQ(c.to, to);
  }
  EXPECT_EQ(std::vector<std::string>{}, TempNames());
}

// A sink that does not answer: the sendmail program fails and the send answers 2.
TEST_F(MailSinkTest, AnUnreachableSinkAnswers2) {
  const std::string rc = windir / "msmtprc-closed";
  // The same configuration as in SetUp except for the port, where no mail server is expected to
  // listen.
  std::ofstream(rc) << "account default\nhost 127.0.0.1\nport 1\nfrom clerk@example.org\n"
                       "auth off\ntls off\n";
  ASSERT_TRUE(platform::test::SetMode(rc, 0600));
  Settings("SendmailProgram=/usr/bin/msmtp -C " + platform::test::CommandWord(rc) + "\n");
  EMailer mailer;
  EXPECT_FALSE(mailer.SendMail(1, 0, "to@example.org", "s", "t", 0, nullptr));
  EXPECT_STREQ("MAPI 呼叫程式無法正常使用", GetErrorText());
  // The message file must be removed after a failed send as well as after a successful one.
  EXPECT_EQ(std::vector<std::string>{}, TempNames()) << "nothing is left behind";
}

}  // namespace
