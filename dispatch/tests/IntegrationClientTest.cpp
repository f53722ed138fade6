// The integration-interface client against the outside peer: every operation's messages and
// log entries on refusal, on an empty reply and on success; the replies' numbers and fields;
// passwords kept out of every file; the program started again after its exit; the log off
// when it cannot be written; and uploads to a real FTP server.
#include "dispatch/IntegrationClient.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "dispatch/tests/PeerTestSupport.h"
#include "dispatch/tests/ServerTestSupport.h"

namespace {

using peertest::PeerTest;

// Shown for an empty reply by the operations that show a box at all, and for a refusal by SETFTPIP
// and VOSP_FTP_CONNECT in place of the reply's own text.
constexpr const char* kServerFault = "伺服主機連線失敗或整合介面有誤";
// Distinctive enough that finding it in a file means the password was written there.
constexpr const char* kFtpPassword = "pw-Secret-7";

// Gives each test its own temporary directory, and with it an upload log that starts out absent.
class IntegrationClientTest : public PeerTest {
 protected:
  void SetUp() override {
    // The base class prepares the environment and the peer first; TMPDIR is then pointed at this
    // test's directory before any operation can open the log.
    PeerTest::SetUp();
    platform::test::SetEnv("TMPDIR", temp.path());
  }

  // Asks for the directory in use instead of taking temp.path(), because the log lies where the
  // client puts its temporary files.
  std::string LogText() const {
    return peertest::ReadWhole(TempDirectoryInUse() + "/zvupload.log");
  }

  platform::test::TempDir temp;
};

// One operation and what it shows for a refusal and for an empty reply. The word is both the key
// under which the peer's reply is scripted and the first line of the request.
struct Row {
  const char* word;
  std::function<bool()> call;
  // Null and "" differ: FTP_CONNECT has null and stays silent on a refusal, while GDMS_Send_Check
  // has "" and shows the peer's text 0此文號已使用.
  const char* refusalBox;  // null: none; "": the reply itself
  const char* emptyBox;    // null: none
  bool logged;
};

std::vector<Row> Operations() {
  // Static, so that the lambdas can use it without a capture and after this function has returned.
  static const char* const texts[16] = {"a", "b", "c", "d", "e", "f", "g", "h",
                                        "i", "j", "k", "l", "m", "n", "o", "p"};
  return {
      {"GDMS_Get_DOCNO",
       [] {
         char n[80];
         return GdmsGetDocNo("a", "b", "c", "d", 1, n);
       },
       "", kServerFault, true},
      {"GDMS_Send_Check", [] { return GdmsSendCheck("a", "b", "c"); }, "", kServerFault, true},
      {"GDMS_Check_DocNo", [] { return GdmsCheckDocNo("a", "b", "c", "d", "e"); }, "", kServerFault,
       true},
      {"GDMS_Receiver_List", [] { return GdmsReceiverList("a", "b", "c", "d", "e", "f"); }, "",
       kServerFault, true},
      {"GDMS_Get_FTPIP",
       [] {
         char s[30], u[40], p[40], d[80];
         return GdmsGetFtpIp("a", "b", "c", "d", 2, s, u, p, d);
       },
       "", kServerFault, true},
      {"SETFTPIP", [] { return SetFtpIp("h", "u", "p"); }, kServerFault, kServerFault, true},
      {"FTP_CONNECT", [] { return FtpConnect(); }, nullptr, kServerFault, true},
      {"FTP_SENDFILE", [] { return FtpSendFile("n", "/p", 1); }, nullptr, nullptr, true},
      {"XQ_Get_FTPIP",
       [] {
         char s[30], u[40], p[40];
         return XqGetFtpIp(s, u, p);
       },
       "", kServerFault, false},
      {"CheckSend", [] { return CheckSend("x") != 0; }, "", kServerFault, false},
      {"Sendqel", [] { return SendQel(texts); }, "", kServerFault, false},
      {"Sendqelext", [] { return SendQelExt(texts); }, "", kServerFault, false},
      {"Sendqelunit", [] { return SendQelUnit("a", "b", "c"); }, "", kServerFault, false},
      {"Sendqelattach", [] { return SendQelAttach("a", "b", "c"); }, "", kServerFault, false},
      {"VOSP_FTP_CONNECT", [] { return VospFtpConnect(); }, kServerFault, kServerFault, false},
  };
}

TEST_F(IntegrationClientTest, EachOperationsMessagesAndLog) {
  // Each operation goes through three replies in turn: one beginning with 0 is a refusal, an empty
  // one is a fault, and "1,ok" is a success that shows no box.
  for (const Row& row : Operations()) {
    SCOPED_TRACE(row.word);
    Script("VantelAPI", row.word, "0此文號已使用");
    boxes.clear();
    EXPECT_FALSE(row.call());
    std::vector<std::string> expected;
    if (row.refusalBox != nullptr)
      expected.push_back(*row.refusalBox ? row.refusalBox : "0此文號已使用");
    EXPECT_EQ(expected, boxes);

    Script("VantelAPI", row.word, "");
    boxes.clear();
    EXPECT_FALSE(row.call());
    expected.clear();
    if (row.emptyBox != nullptr) expected.push_back(row.emptyBox);
    EXPECT_EQ(expected, boxes);

    Script("VantelAPI", row.word, "1,ok");
    boxes.clear();
    // The two failures above may have left an error; clearing it makes the text printed on a
    // failure belong to this call.
    ClearError();
    EXPECT_TRUE(row.call()) << GetErrorText();
    EXPECT_EQ(std::vector<std::string>{}, boxes);

    const std::string log = LogText();
    // The log grows from row to row, so the line break after the word matters: without it a search
    // for Sendqel could also match a longer word such as Sendqelext.
    EXPECT_EQ(row.logged, log.find(std::string(row.word) + "\r\n") != std::string::npos);
  }
  const std::string log = LogText();
  EXPECT_EQ(0u, log.find("--- zvupload info ---\r\n"));
  // FTP_SENDFILE shows no box for either failure, so the log is the one place checked here where
  // its empty reply leaves a trace.
  EXPECT_NE(std::string::npos, log.find("上傳不成功")) << "an empty reply to a file sent";
  EXPECT_NE(std::string::npos, log.find("0此文號已使用\r\n\r\n"));
  struct stat st {};
  ASSERT_EQ(0, stat((TempDirectoryInUse() + "/zvupload.log").c_str(), &st));
  // The mask drops the file type bits; what remains must be read and write for the owner alone.
  EXPECT_EQ(0600u, st.st_mode & 0777);
}

TEST_F(IntegrationClientTest, NumbersAndFieldsOfTheReplies) {
  // Seeded so that a number left unwritten would show up as "old". This first call uses the peer's
  // own reply, as nothing is scripted for it here.
  char number[80] = "old";
  EXPECT_TRUE(GdmsGetDocNo("a", "b", "c", "d", 3, number));
  EXPECT_STREQ("1130001234", number);
  // The call still succeeds, since the reply begins with 1, but it must empty the buffer that
  // holds 1130001234 from the call before.
  Script("VantelAPI", "GDMS_Get_DOCNO", "1");
  EXPECT_TRUE(GdmsGetDocNo("a", "b", "c", "d", 3, number));
  EXPECT_STREQ("", number) << "a line of one character carries no number";

  // The first character alone decides: 2 and 1 are returned as they are, while 9 and 0 both give
  // 0, whatever text follows.
  const struct {
    const char* reply;
    int result;
  } checks[] = {{"2已送出", 2}, {"1", 1}, {"9", 0}, {"0不可傳送", 0}};
  for (const auto& check : checks) {
    Script("VantelAPI", "CheckSend", check.reply);
    EXPECT_EQ(check.result, CheckSend("文號")) << check.reply;
  }

  char server[30], user[40], third[40];
  // Two commas in a row enclose an empty field. It must not be skipped, or third-field would land
  // in user.
  Script("VantelAPI", "XQ_Get_FTPIP", "1,ftp.example.org,,third-field");
  EXPECT_TRUE(XqGetFtpIp(server, user, third));
  EXPECT_STREQ("ftp.example.org", server);
  EXPECT_STREQ("", user) << "an empty field stays empty";
  EXPECT_STREQ("third-field", third);

  // Requests are compared in the order sent: the word, then the arguments joined by line breaks
  // with none after the last. A request without arguments keeps the break after its word, as
  // XQ_Get_FTPIP shows.
  EXPECT_EQ((std::vector<std::string>{"GDMS_Get_DOCNO\r\na\r\nb\r\nc\r\nd\r\n3",
                                      "GDMS_Get_DOCNO\r\na\r\nb\r\nc\r\nd\r\n3",
                                      "CheckSend\r\n文號", "CheckSend\r\n文號", "CheckSend\r\n文號",
                                      "CheckSend\r\n文號", "XQ_Get_FTPIP\r\n"}),
            Requests("VantelAPI"));
}

TEST_F(IntegrationClientTest, SendingRequestsAsTheProgramSeesThem) {
  const char* const first[7] = {"D1", "a", "b", "c", "d", "e", "f"};
  const char* const second[2] = {"g", "h"};
  const char* const third[4] = {"i", "j", "k", "l"};
  // One call becomes two requests. The first carries the seven texts of first; the second repeats
  // first[0], here D1, and goes on with g and h, the number 5, the four texts of third and the
  // number 6.
  EXPECT_TRUE(XqSendDocument(first, second, 5, third, 6));
  const char* const sixteen[16] = {"1", "2",  "3",  "4",  "5",  "6",  "7",  "8",
                                   "9", "10", "11", "12", "13", "14", "15", "公文"};
  EXPECT_TRUE(SendQel(sixteen));
  EXPECT_TRUE(SendQelUnit("u1", "u2", "u3"));
  EXPECT_EQ((std::vector<std::string>{
                "XQ_SEND_DOCUMENT1\r\nD1\r\na\r\nb\r\nc\r\nd\r\ne\r\nf",
                "XQ_SEND_DOCUMENT2\r\nD1\r\ng\r\nh\r\n5\r\ni\r\nj\r\nk\r\nl\r\n6",
                "Sendqel\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n12\r\n13"
                "\r\n14\r\n15\r\n公文",
                "Sendqelunit\r\nu1\r\nu2\r\nu3"}),
            Requests("VantelAPI"));
  EXPECT_EQ(std::string::npos, LogText().find("Sendqel")) << "only the uploads are logged";
}

TEST_F(IntegrationClientTest, TheLogKeepsNoPassword) {
  // This password travels in the request, while "secret" below comes back in a reply, so both
  // directions of the log are covered.
  EXPECT_TRUE(SetFtpIp("127.0.0.1:21", "user", kFtpPassword));
  char server[30], user[40], password[40], directory[80];
  EXPECT_TRUE(GdmsGetFtpIp("a", "b", "c", "d", 1, server, user, password, directory));
  EXPECT_STREQ("127.0.0.1:21", server);
  EXPECT_STREQ("user", user);
  EXPECT_STREQ("secret", password);
  EXPECT_STREQ("/in", directory);
  const std::string log = LogText();
  // The request keeps the server address and masks the two values after it; the reply line masks
  // everything after the address, the directory included.
  EXPECT_NE(std::string::npos, log.find("SETFTPIP\r\n127.0.0.1:21\r\n***\r\n***\r\n"));
  EXPECT_NE(std::string::npos, log.find("1,127.0.0.1:21,***,***,***\r\n"));
  EXPECT_EQ(std::string::npos, log.find(kFtpPassword));
  EXPECT_EQ(std::string::npos, log.find("secret"));
}

TEST_F(IntegrationClientTest, AfterItsExitTheProgramIsStartedAgain) {
  ASSERT_TRUE(GdmsSendCheck("a", "b", "c"));
  // Taken as a starting value because the peer's home is shared and may already hold starts from
  // other tests.
  const int starts = Starts("VantelAPI");
  EXPECT_TRUE(ExitIntegration());
  EXPECT_TRUE(GdmsSendCheck("a", "b", "c"));
  EXPECT_EQ(starts + 1, Starts("VantelAPI"));
  const std::string started = peertest::ReadWhole(peertest::PeerHome() / "VantelAPI.starts");
  // The file gains one line for each start, so its last three characters are the argument of the
  // newest one.
  EXPECT_EQ("/A\n", started.substr(started.size() - 3));
}

TEST_F(IntegrationClientTest, AnUnwritableLogStaysOff) {
  // A directory under the log's name makes opening the log for writing fail, whatever rights the
  // user running the test has.
  ASSERT_EQ(0, mkdir((TempDirectoryInUse() + "/zvupload.log").c_str(), 0700));
  EXPECT_TRUE(GdmsSendCheck("a", "b", "c"));
  // Losing the log must not disturb the operation: it still succeeds, posts no error and shows no
  // box.
  EXPECT_FALSE(IsUploadLogEnabled());
  EXPECT_FALSE(HasError());
  EXPECT_TRUE(boxes.empty());
}

// Adds one FTP server for the whole suite; the peer from the base class passes the files on to it.
class UploadTest : public IntegrationClientTest {
 protected:
  static void SetUpTestSuite() {
    // The suite starts before the test's environment is put back: not in its temporary directory.
    platform::test::UnsetEnv("TMPDIR");
    // Static, because the server goes on storing files here after this function has returned.
    static const platform::test::TempDir root;
    ftp = peertest::StartServer("ftp_server.py", {root.path(), "clerk", kFtpPassword}, root.path());
  }
  static peertest::Server ftp;
};

peertest::Server UploadTest::ftp;

TEST_F(UploadTest, ThreeFilesLandWholeAndInOrder) {
  ASSERT_GT(ftp.port, 0);
  const platform::test::TempDir local;
  const std::vector<std::string> names = {"doc.di", "attach1.pdf", "roster.xml"};
  StringList files;
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::string bytes;
    // The files get 5000, 10000 and 15000 bytes. Steps of 7 run through all 256 byte values, zero
    // and line breaks among them, so a transfer that altered line ends would be noticed; adding i
    // makes the files begin differently.
    for (int k = 0; k < 5000 * static_cast<int>(i + 1); ++k)
      bytes.push_back(static_cast<char>(k * 7 + i));
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // upload reads them.
    std::ofstream(local / names[i], std::ios::binary) << bytes;
    ASSERT_TRUE(files.Add(names[i].c_str()));
  }
  const std::string address = "127.0.0.1:" + std::to_string(ftp.port);
  EXPECT_TRUE(UploadFiles(address.c_str(), "clerk", kFtpPassword, local.path().c_str(), files));
  for (const std::string& name : names) {
    EXPECT_EQ(peertest::ReadWhole(local / name), peertest::ReadWhole(ftp.directory + "/" + name))
        << name;
  }
  std::vector<std::string> sent;
  // Only the word of each request is kept; the arguments are not compared here.
  for (const std::string& request : Requests("VantelAPI"))
    sent.push_back(request.substr(0, request.find("\r\n")));
  EXPECT_EQ((std::vector<std::string>{"SETFTPIP", "FTP_CONNECT", "FTP_SENDFILE", "FTP_SENDFILE",
                                      "FTP_SENDFILE", "FTP_DISCONNECT"}),
            sent);
  EXPECT_TRUE(boxes.empty());

  // A wrong password: the connection fails with its box and nothing is sent.
  EXPECT_FALSE(UploadFiles(address.c_str(), "clerk", "wrong", local.path().c_str(), files));
  // The upload before showed no box, so this one belongs to the failed connection alone.
  EXPECT_EQ(std::vector<std::string>{kServerFault}, boxes);
  // Six requests from the first upload plus SETFTPIP and FTP_CONNECT make eight: a failed
  // connection is followed by neither a file nor FTP_DISCONNECT.
  EXPECT_EQ(8u, Requests("VantelAPI").size());

  // An empty password and an empty list of files each make the upload answer false.
  EXPECT_FALSE(UploadFiles(address.c_str(), "clerk", "", local.path().c_str(), files));
  StringList none;
  EXPECT_FALSE(UploadFiles(address.c_str(), "clerk", kFtpPassword, local.path().c_str(), none));

  // Collects the places that contain the password after all uploads: the client's temporary files,
  // the peer's home with its records, and the shared memory directory. The list has to stay empty.
  std::vector<std::string> holding;
  peertest::FindText(temp.path(), kFtpPassword, holding);
  peertest::FindText(peertest::PeerHome().path(), kFtpPassword, holding);
  peertest::FindText("/dev/shm", kFtpPassword, holding);
  EXPECT_EQ(std::vector<std::string>{}, holding);
}

}  // namespace
