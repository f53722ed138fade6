/*
 * Checks the upload of a document as a fixed-record exchange file, sent whole or in 8192-byte
 * parts. SaveLetter stores a letter and makes a reference export of it; Upload passes the letter
 * to UploadDocumentInParts and waits for a shell script standing in for the upload program. The
 * tests then compare the arguments and list the script recorded, and the files the list names,
 * with the reference. Settings, program, run files and documents each have their own temporary
 * directory, so a file in the wrong place shows.
 */
#include "batchconv/UploadDocumentInParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/FileUtil.h"
#include "batchconv/tests/PackageTestSupport.h"
#include "docfile/DocCatalogue.h"
#include "docfile/QELFileData.h"
#include "exchange/InstallExchangeHooks.h"
#include "exchange/tests/XmlWriterSupport.h"
#include "platform/Process.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"

namespace {

// A stand-in upload program: it keeps its arguments and the list it was given.
constexpr const char* kStandIn =
    "#!/bin/sh\n"
    "dir=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$@\" > \"$dir/arguments\"\n"
    "cp \"$2\" \"$dir/list\"\n";
// The same name beside the document, which must never run.
constexpr const char* kIntruder = "#!/bin/sh\ntouch \"$(dirname \"$0\")/intruder-ran\"\n";

class UploadDocumentInPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearError();
    InstallExchangeHooks();  // as the converter's start does: the parts are EDI exports
    ASSERT_TRUE(DocCatalogue::Load(nullptr, 0));
    SetExportClock(9);
    ASSERT_TRUE(platform::test::SetEnv("ZAVON_WINDIR", windows.path()));
    // LOCAL_PATH names the directory where InstallStandIn puts the program, apart from the
    // documents, where the intruder of the same name lies.
    ASSERT_TRUE(WriteWholeFile(
        windows / "zavon.ini",
        "[ZVQEL]\nLOCAL_PATH=" + local.path() + "\nLastSystemPath=" + ShippedDataDir() + "\n"));
    SetTempDirectory(temp.path().c_str());
    ASSERT_TRUE(WriteWholeFile(documents / "olsend.exe", kIntruder));
    ASSERT_TRUE(platform::test::MakeExecutable(documents / "olsend.exe"));
  }
  void TearDown() override {
    // The temporary directory and the clock are set outside the fixture's own members, so they are
    // put back here for the tests that follow.
    SetTempDirectory("");
    platform::ResetTestClock();
  }

  void InstallStandIn() {
    ASSERT_TRUE(WriteWholeFile(local / "olsend.exe", kStandIn));
    ASSERT_TRUE(platform::test::MakeExecutable(local / "olsend.exe"));
  }
  // A letter saved in the document directory, its subject made of `sentences`; its
  // fixed-record exchange file goes to `edi`.
  std::string SaveLetter(int sentences, std::string& edi) {
    QELFileData doc;
    doc.SetSystemPath(ShippedDataDir().c_str());
    doc.SetName("測試文");
    std::string subject;
    for (int i = 0; i < sentences; ++i) subject += "依據來函辦理，請查照並轉知所屬。";
    SetFields(doc, {{"公文文別", "函"}, {"主旨", subject}});
    const std::string path = documents / "letter.qel";
    EXPECT_TRUE(doc.Save(path.c_str(), false, false, false, false)) << GetErrorText();
    // The reference is exported from the saved file read afresh, since the upload too is given
    // only the path.
    QELFileData back;
    back.SetSystemPath(ShippedDataDir().c_str());
    EXPECT_TRUE(back.Load(path.c_str(), false));
    EXPECT_TRUE(back.ExportEdi((documents / "reference.cis").c_str()));
    edi = ReadWholeFile(documents / "reference.cis");
    return path;
  }
  // Starts the upload and waits for the program; its arguments, one a line.
  std::vector<std::string> Upload(const std::string& path) {
    // Stays -1 if no process was started; the empty result then stops the caller at its size
    // assertion, before it indexes the arguments.
    long process = -1;
    EXPECT_TRUE(UploadDocumentInParts(path.c_str(), &process)) << Big5(GetErrorText()).bytes;
    if (process < 0) return {};
    // The script writes its two records while it runs, so they can be read only after it has
    // ended.
    EXPECT_EQ(platform::WaitProcess(process), 0);
    std::vector<std::string> lines;
    std::string text = ReadWholeFile(local / "arguments");
    // Each pass cuts one line off the front; text after the last newline would be dropped, but the
    // script ends every argument with one.
    for (std::size_t at; (at = text.find('\n')) != std::string::npos; text.erase(0, at + 1)) {
      lines.push_back(text.substr(0, at));
    }
    return lines;
  }

  platform::test::TempDir windows;
  platform::test::TempDir local;
  platform::test::TempDir temp;
  platform::test::TempDir documents;
};

TEST_F(UploadDocumentInPartsTest, ALongFileGoesInPartsListedForTheProgram) {
  InstallStandIn();
  std::string edi;
  const std::string path = SaveLetter(400, edi);
  ASSERT_GT(edi.size(), 16383u);
  // Rounds up, so a shorter last part counts too: 20000 bytes give 28191 / 8192 = 3 parts, of
  // 8192, 8192 and 3616 bytes.
  const std::size_t count = (edi.size() + 8191) / 8192;

  const std::vector<std::string> arguments = Upload(path);
  ASSERT_EQ(arguments.size(), 2u);
  EXPECT_EQ(arguments[0], local / "gdsend.dat");
  // The list and the parts lie in a directory of this run inside the temporary directory.
  const std::string runDirectory = arguments[1].substr(0, arguments[1].rfind('/'));
  EXPECT_EQ(runDirectory.rfind(temp.path() + "/", 0), 0u) << runDirectory;
  EXPECT_EQ(arguments[1], runDirectory + "/gdsend.lst");

  const std::vector<std::string> list = SplitCrLf(ReadWholeFile(local / "list"));
  // A line with the number of lines to follow, then a path and a title for each part: 3 parts make
  // 7 lines, the first being "6".
  ASSERT_EQ(list.size(), 1 + 2 * count);
  EXPECT_EQ(list[0], std::to_string(2 * count));
  std::string joined;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string number = std::to_string(i + 1);
    EXPECT_EQ(list[1 + 2 * i], runDirectory + "/0-" + number + ".cis");
    EXPECT_EQ(Big5(list[2 + 2 * i]), Big5("1測試文 " + number + "/" + std::to_string(count)));
    const std::string part = ReadWholeFile(list[1 + 2 * i]);
    EXPECT_EQ(part.size(), i + 1 < count ? 8192u : edi.size() - 8192 * (count - 1));
    joined += part;
  }
  EXPECT_TRUE(SameBytes(joined, edi));
  // The undivided export, which a short letter sends under this name, must not stay beside the
  // parts.
  EXPECT_FALSE(FileExists((runDirectory + "/0.cis").c_str()));
  EXPECT_FALSE(FileExists((documents / "intruder-ran").c_str()));
}

TEST_F(UploadDocumentInPartsTest, AShortFileGoesWhole) {
  InstallStandIn();
  std::string edi;
  const std::string path = SaveLetter(1, edi);
  // The two tests lie on either side of 16383 bytes, not of the part size.
  ASSERT_LE(edi.size(), 16383u);
  const std::vector<std::string> arguments = Upload(path);
  ASSERT_EQ(arguments.size(), 2u);
  const std::string runDirectory = arguments[1].substr(0, arguments[1].rfind('/'));
  // A single file takes the same list form, a count of 2 and one pair of lines, but its title has
  // no part number.
  EXPECT_EQ(Big5(ReadWholeFile(local / "list")),
            Big5("2\r\n" + runDirectory + "/0.cis\r\n1測試文\r\n"));
  EXPECT_TRUE(SameBytes(ReadWholeFile(runDirectory + "/0.cis"), edi));
}

// Nothing is left in the temporary directory after a failure, and only the program
// directory's upload program may run.
TEST_F(UploadDocumentInPartsTest, FailuresLeaveNothing) {
  std::string edi;
  const std::string letter = SaveLetter(1, edi);
  ASSERT_TRUE(WriteWholeFile(documents / "broken.qel", "no document"));
  struct Case {
    const char* name;
    bool standIn;
    std::string path;
    const char* errorStart;
  };
  const Case cases[] = {
      {"the program only beside the document", false, letter, "找不到指定的檔案"},
      {"a missing document", true, documents / "none.qel", "無法載入文卷："},
      {"no document", true, documents / "broken.qel", "無法載入文卷："},
  };
  for (const Case& c : cases) {
    ClearError();
    if (c.standIn) InstallStandIn();
    EXPECT_FALSE(UploadDocumentInParts(c.path.c_str())) << c.name;
    const std::string error = GetErrorText();
    EXPECT_EQ(error.rfind(c.errorStart, 0), 0u) << c.name << ": " << Big5(error).bytes;
    EXPECT_EQ(temp.List(), std::vector<std::string>{}) << c.name;
  }
  EXPECT_FALSE(FileExists((documents / "intruder-ran").c_str()));
}

}  // namespace
