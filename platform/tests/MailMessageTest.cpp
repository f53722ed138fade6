// Mail messages: the MIME text read back by Python's mail parser (headers that a typed line
// break cannot split, long Big5 subjects and file names, the parts' bytes, recipients that
// are one address each or refused), and the message handed to the sendmail program on its
// standard input, then removed.
#include "platform/MailMessage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

// Python reads the message and prints, one line each: the subject, the text, the "To"
// header, then every attachment's name and bytes in hex. UTF-8.
constexpr const char* kReader =
    "import email, email.policy, sys\n"
    "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
    "print(m['subject']); print(m.get_body(('plain',)).get_content().replace('\\n', '|'))\n"
    "print(m['to']); print(m.get('Disposition-Notification-To'))\n"
    "print(sorted(k for k in m.keys()))\n"
    "[print(p.get_filename(), p.get_payload(decode=True).hex()) for p in m.iter_attachments()]\n";

// A directory that cannot be listed yields the entry "<not listed>", so a test that expects an
// empty list fails instead of taking the failed listing for an empty directory.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<FileInfo> entries;
  std::vector<std::string> names;
  if (!ListDirectory(dir, "*", entries)) names.push_back("<not listed>");
  for (const FileInfo& entry : entries) names.push_back(entry.name);
  return names;
}

// A Big5 text from UTF-8 bytes written as escapes.
std::string Big5(const char* utf8) { return Utf8ToBig5(utf8); }

// Two directories keep the outgoing message apart from the test's own files: TMPDIR points at
// `temp`, while attachments, kept copies and messages to parse go into `files`. Whatever
// Names(TempDirectory()) finds after a send was therefore left there by the send.
class MailMessageTest : public ::testing::Test {
 protected:
  void SetUp() override { test::SetEnv("TMPDIR", temp.path()); }

  // Runs kReader over the message and returns its output by lines. The script turns line breaks in
  // the text into "|", so the text stays on one line and the later indexes hold: 0 subject, 1
  // text, 2 To, 3 receipt address, 4 header names, then one line per attachment.
  std::vector<std::string> Read(const std::string& text) {
    const std::string path = files / "message.eml";
    std::ofstream(path, std::ios::binary) << text;
    const test::ToolRun run = test::RunToolCapturing({"/usr/bin/python3", "-c", kReader, path});
    EXPECT_EQ(0, run.status) << run.err;
    std::vector<std::string> lines;
    std::istringstream in(run.out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TempDir temp;
  test::TempDir files;
};

TEST_F(MailMessageTest, APythonReaderGetsEveryPartBack) {
  const char* kCharacter = "\xe5\x85\xac";  // one CJK character, U+516C
  // Sixty characters take 120 bytes in Big5 and 180 in UTF-8, so the subject cannot fit on one
  // header line of 78 and has to be folded.
  std::string longSubject;
  for (int i = 0; i < 60; ++i) longSubject += kCharacter;
  // The length is given because the bytes begin with a NUL, at which a plain C string would end.
  // The six bytes are 00 01 ff 0a 2e 0a, the hex expected from the reader at the end.
  std::ofstream(files / "a.bin", std::ios::binary) << std::string("\x00\x01\xff\n.\n", 6);
  MailMessage message;
  message.from = "clerk@example.org";
  message.to = {"to@example.org", Big5(kCharacter) + " <named@example.org>"};
  // The typed line break tries to start a header of its own. Read back, its CR and LF have become
  // two spaces and "Bcc:" is still subject text.
  message.subject = Big5(longSubject.c_str()) + "\r\nBcc: evil@example.org";
  message.text = Big5(kCharacter) + "\r\n.\r\nend";
  message.receiptRequested = true;
  std::string longName;
  for (int i = 0; i < 40; ++i) longName += kCharacter;
  message.attachments = {{files / "a.bin", Big5(longName.c_str()) + ".bin"}};
  std::string text;
  // kSent here means only that the message was composed; nothing is sent by this call.
  ASSERT_EQ(MailStatus::kSent, ComposeMimeMessage(message, text, "BOUNDARY"));
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);)
    EXPECT_LE(line.size(), 78u) << "[" << line << "]";

  const std::vector<std::string> read = Read(text);
  // An assertion, not an expectation, since the indexes below would run past the end of a shorter
  // list.
  ASSERT_EQ(6u, read.size());
  EXPECT_EQ(longSubject + "  Bcc: evil@example.org", read[0]);
  EXPECT_EQ(std::string(kCharacter) + "|.|end", read[1]);
  EXPECT_EQ("to@example.org, " + std::string(kCharacter) + " <named@example.org>", read[2]);
  // The receipt is asked for at the sender's own address.
  EXPECT_EQ("clerk@example.org", read[3]);
  // The full list of names shows that no Bcc header came out of the subject.
  EXPECT_EQ(
      "['Content-Type', 'Disposition-Notification-To', 'From', 'MIME-Version', "
      "'Subject', 'To']",
      read[4]);
  EXPECT_EQ(longName + ".bin 0001ff0a2e0a", read[5]);
}

// Every address of the "To" header as Python reads it: display name, "|", address; a line each.
constexpr const char* kAddressReader =
    "import email, email.policy, sys\n"
    "m = email.message_from_binary_file(open(sys.argv[1], 'rb'), policy=email.policy.default)\n"
    "[print(a.display_name + '|' + a.addr_spec) for a in m['to'].addresses]\n";

TEST_F(MailMessageTest, EachAddressIsOneMailAddressOrTheMessageIsRefused) {
  const char* kName = "\xe5\x85\xac\xe6\x96\x87";  // two CJK characters
  // `typed` is in the system's Big5 and `read` in UTF-8, as Python prints it. An empty `read`
  // marks an address that must be refused, and the loop branches on it.
  const struct {
    std::string typed;
    std::string read;  ///< as Python reads it; empty: refused
  } cases[] = {
      {"a@x.test", "|a@x.test"},
      {"  <b@x.test> ", "|b@x.test"},
      {"John Doe <j@x.test>", "John Doe|j@x.test"},
      {"\"Doe, John\" <d@x.test>", "Doe, John|d@x.test"},
      {"Bob \"the\" \\Boss <b@x.test>", "Bob \"the\" \\Boss|b@x.test"},
      {"evil@x.test <named@x.test>", "evil@x.test|named@x.test"},
      {Big5(kName) + " <k@x.test>", std::string(kName) + "|k@x.test"},
      {"a@x.test\r\nBcc: evil@x.test", ""},
      {"a@x.test Bcc: evil@x.test", ""},
      {"group: evil@x.test;", ""},
      {"<a@x.test> <b@x.test>", ""},
      {"a@x.test, b@x.test", ""},
      {"Name <a@x.test", ""},
      {"\"open <a@x.test>", ""},
      {Big5(kName), ""},
      {"a@@x.test", ""},
      {"a..b@x.test", ""},
      {"a@x.test.", ""},
      {"a b@x.test", ""},
      {"a@x.test\t", ""},
  };
  const std::string ran = files / "ran";
  for (const auto& c : cases) {
    SCOPED_TRACE(Big5ToUtf8(c.typed));
    EXPECT_EQ(IsMailAddress(c.typed), !c.read.empty());
    MailMessage message;
    // A good address stands first, so a refusal can only come from the second, and one bad
    // recipient is enough to refuse the whole message.
    message.to = {"first@x.test", c.typed};
    std::string text;
    if (c.read.empty()) {
      EXPECT_EQ(MailStatus::kBadAddress, ComposeMimeMessage(message, text));
      const MailResult refused = SendMailMessage(message, {"/usr/bin/touch", ran});
      EXPECT_EQ(MailStatus::kBadAddress, refused.status);
      // The refused address comes back exactly as typed, still in Big5.
      EXPECT_EQ(c.typed, refused.message);
      // Now the recipient is good and the bad address is the sender, which must be refused by the
      // same rule.
      message.to = {"first@x.test"};
      message.from = c.typed;
      EXPECT_EQ(MailStatus::kBadAddress, SendMailMessage(message, {"/usr/bin/touch", ran}).status);
      EXPECT_FALSE(test::NativeExists(ran)) << "no sendmail ran";
      continue;
    }
    // `from` was never set on this path, so a message without a sender still composes.
    ASSERT_EQ(MailStatus::kSent, ComposeMimeMessage(message, text));
    const std::string path = files / "message.eml";
    std::ofstream(path, std::ios::binary) << text;
    const test::ToolRun run =
        test::RunToolCapturing({"/usr/bin/python3", "-c", kAddressReader, path});
    EXPECT_EQ("|first@x.test\n" + c.read + "\n", run.out) << run.err;
  }
}

TEST_F(MailMessageTest, MissingAndUnreadableAttachments) {
  MailMessage message;
  message.to = {"to@example.org"};
  std::string text;
  message.attachments = {{files / "none.bin", "none.bin"}};
  EXPECT_EQ(MailStatus::kAttachmentMissing, ComposeMimeMessage(message, text));
  // A directory exists but has no bytes to read, so it counts as unreadable, not as missing.
  message.attachments = {{files.path(), "dir"}};
  EXPECT_EQ(MailStatus::kAttachmentUnreadable, ComposeMimeMessage(message, text));
  // /bin/true would accept anything, so the status can only come from the attachment.
  EXPECT_EQ(MailStatus::kAttachmentUnreadable, SendMailMessage(message, {"/bin/true"}).status);
}

// A stand-in sendmail keeps its standard input, its arguments and the input file's mode, and
// ends with the status it is given.
TEST_F(MailMessageTest, SendmailGetsTheMessageOnItsInputAndTheFileGoes) {
  const std::string kept = files / "kept";
  // Under "python3 -c" the words after the script start at sys.argv[1]: the path to keep, then the
  // exit status added below, and from argv[3] on whatever SendMailMessage appends itself.
  const std::vector<std::string> sendmail = {
      "/usr/bin/python3", "-c",
      "import os, sys\n"
      "open(sys.argv[1], 'wb').write(sys.stdin.buffer.read())\n"
      "open(sys.argv[1] + '.args', 'w').write(' '.join(sys.argv[3:]))\n"
      "open(sys.argv[1] + '.mode', 'w').write(oct(os.fstat(0).st_mode & 0o777))\n"
      "sys.stderr.write('status ' + sys.argv[2] + '\\n')\n"
      "sys.exit(int(sys.argv[2]))\n",
      kept};
  MailMessage message;
  message.to = {"to@example.org"};
  message.subject = "s";
  std::vector<std::string> words = sendmail;
  words.push_back("0");
  const MailResult sent = SendMailMessage(message, words);
  EXPECT_EQ(MailStatus::kSent, sent.status);
  EXPECT_EQ(0, sent.exitCode);
  // The program wrote this line to standard error with a newline, which the result drops.
  EXPECT_EQ("status 0", sent.message);
  std::ifstream in(kept, std::ios::binary);
  const std::string received((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(std::string::npos, received.find("To: to@example.org\n"));
  // With -t sendmail takes the recipients from the headers, and with -i a line holding a single
  // dot does not end the message.
  EXPECT_EQ("-t -i", test::ReadWholeFile(kept + ".args"));
  EXPECT_EQ("0o600", test::ReadWholeFile(kept + ".mode"));
  EXPECT_EQ(std::vector<std::string>{}, Names(TempDirectory()));

  // Replaces the exit status, the last word, and leaves the rest of the command as it was.
  words.back() = "75";
  const MailResult failed = SendMailMessage(message, words);
  EXPECT_EQ(MailStatus::kFailed, failed.status);
  EXPECT_EQ(75, failed.exitCode);
  EXPECT_EQ("status 75", failed.message) << "the program's own words come back";
  const MailResult missing = SendMailMessage(message, {"/no/such/sendmail"});
  EXPECT_EQ(MailStatus::kFailed, missing.status);
  // An exit code of -1 tells a program that could not be started from one that ran and failed,
  // such as the 75 above.
  EXPECT_EQ(-1, missing.exitCode);
  EXPECT_EQ(std::vector<std::string>{}, Names(TempDirectory()));
}

// A temporary directory too small for the message: the disk is full, and no sendmail runs.
TEST_F(MailMessageTest, AFullDiskIsSaid) {
  // The attachment alone is four times the 64 KiB mounted below. It lies in `files`, outside the
  // mount, so reading it still works and only writing the message runs out of room.
  std::ofstream(files / "big.bin", std::ios::binary) << std::string(256 * 1024, 'x');
  MailMessage message;
  message.to = {"to@example.org"};
  message.attachments = {{files / "big.bin", "big.bin"}};
  const std::string ran = files / "ran";
  const int status = test::RunInChild([&] {
    if (!test::MountSmallTmpfs(temp.path(), 64 * 1024)) return 99;
    const MailResult result = SendMailMessage(message, {"/usr/bin/touch", ran});
    // The directory is listed in the child, where the mount was made. A failed listing also counts
    // as a file left behind, because Names is then not empty.
    return result.status == MailStatus::kDiskFull ? (Names(TempDirectory()).empty() ? 0 : 2) : 1;
  });
  if (status == 99) GTEST_SKIP() << "no mounts may be made here";
  EXPECT_EQ(0, status) << "1: not said as a full disk, 2: the message file stayed";
  EXPECT_FALSE(test::NativeExists(ran));
}

}  // namespace
}  // namespace platform
