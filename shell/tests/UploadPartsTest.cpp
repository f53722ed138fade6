// The upload to the outside send program: part files cut into 8192-byte pieces, the list
// file naming them, the program found and started with its data file and the list; and the
// other small pieces of converting and sending: conversion targets and mail texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Error.h"
#include "base/Settings.h"
#include "shell/FileTransTarget.h"
#include "shell/MapiDocumentTexts.h"
#include "shell/SendProgramRun.h"
#include "shell/UploadParts.h"
#include "shell/tests/Big5Lists.h"
#include "shell/tests/SendProgramStandIn.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/base/StreamTestSupport.h"

namespace {

// Every test works in its own temporary directory, which holds the part files, the list and, where
// one is needed, the send program with what it kept.
class UploadPartsTest : public ::testing::Test {
 protected:
  // A part file of `size` bytes, each byte telling its position.
  std::string Part(UploadParts& parts, std::size_t size) {
    // Each call takes the next name, 0.cis, then 1.cis, so the tests can name the file themselves
    // as long as they call Part in the same order.
    const std::string path = parts.NextPartPath();
    std::string bytes(size, '\0');
    // The letter changes every 997 bytes, so 20000 bytes run from a to u without repeating. The
    // pieces begin at 0, 8192 and 16384 with a, i and q, and a swapped or missing piece shows in
    // the comparison.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i / 997 % 26);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(WriteWholeFile(path, bytes));
    return bytes;
  }
  // A send program that keeps its words and copies of the list and the files it names.
  void MakeSendProgram() {
    ASSERT_TRUE(platform::MakeDirectory(dir / "sys"));
    ASSERT_TRUE(sendtest::WriteSendProgramStandIn(dir / "sys/olsend", dir / "got", true));
  }
  void WaitForSendProgram() {
    // Waits at most 400 times 10 ms, about 4 s, as the program runs on its own. Running out of
    // time is not reported here; the comparisons that follow then fail.
    for (int i = 0; i < 400 && !platform::test::NativeExists(dir / "got/list"); ++i) usleep(10000);
  }

  platform::test::TempDir dir;
};

// 20000 bytes give pieces of 8192, 8192 and 3616, labelled 1/3 to 3/3. A part of exactly 8192
// bytes is not cut and keeps its file name and plain label.
TEST_F(UploadPartsTest, LargePartsAreCutAndListedWithTheirNumbers) {
  UploadParts parts(dir.path());
  const std::string large = Part(parts, 20000);
  ASSERT_TRUE(parts.AddSplit(dir / "0.cis", "1甲"));
  const std::string exact = Part(parts, 8192);
  ASSERT_TRUE(parts.AddSplit(dir / "1.cis", "1乙"));
  // The first line counts the lines after it, not the files: four files with a path and a label
  // each make 8.
  EXPECT_EQ(B(parts.ListLines()), B({"8", dir / "0-1.cis", "1甲 1/3", dir / "0-2.cis", "1甲 2/3",
                                     dir / "0-3.cis", "1甲 3/3", dir / "1.cis", "1乙"}));
  // Once cut, the uncut file is gone; only its pieces remain.
  EXPECT_FALSE(platform::test::NativeExists(dir / "0.cis"));
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "0-1.cis") +
                platform::test::ReadWholeFile(dir / "0-2.cis") +
                platform::test::ReadWholeFile(dir / "0-3.cis"),
            large);
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "0-3.cis").size(), 20000u - 2 * 8192);
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "1.cis"), exact);

  std::string listPath;
  ASSERT_TRUE(parts.WriteList("gdsend.lst", listPath));
  EXPECT_EQ(listPath, dir / "gdsend.lst");
  const std::string list = platform::test::ReadWholeFile(listPath);
  EXPECT_EQ(list.substr(0, 3), "8\r\n");
  EXPECT_EQ(list.substr(list.size() - 2), "\r\n");

  parts.DeleteFiles();
  for (const char* name : {"0-1.cis", "0-2.cis", "0-3.cis", "1.cis"})
    EXPECT_FALSE(platform::test::NativeExists(dir / name)) << name;
}

TEST_F(UploadPartsTest, SendProgramGetsItsDataFileAndTheList) {
  MakeSendProgram();
  // Must come before LOCAL_PATH is set: after that the program is found even when the given
  // directory does not exist.
  EXPECT_EQ(FindSendProgram((dir / "nowhere").c_str()), "");
  ASSERT_TRUE(SetSetting("ZVQEL", "LOCAL_PATH", (dir / "sys").c_str()));
  const std::string program = FindSendProgram((dir / "nowhere").c_str());
  EXPECT_EQ(program, dir / "sys/olsend");
  EXPECT_EQ(FindSendProgram((dir / "sys").c_str()), program);

  UploadParts parts(dir.path());
  const std::string bytes = Part(parts, 20000);
  ASSERT_TRUE(parts.AddSplit(dir / "0.cis", "1甲"));
  std::string listPath;
  ASSERT_TRUE(parts.WriteList("gdsend.lst", listPath));
  // The data file is passed as a bare name and reaches the program with the program's own
  // directory in front, as the first word; the list path is the second.
  ASSERT_TRUE(StartUploadProgram(program, "gdsend.dat", listPath));
  WaitForSendProgram();
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "got/args"),
            dir / "sys/gdsend.dat\n" + listPath + "\n");
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "got/list"),
            platform::test::ReadWholeFile(listPath));
  EXPECT_EQ(platform::test::ReadWholeFile(dir / "got/0-1.cis") +
                platform::test::ReadWholeFile(dir / "got/0-2.cis") +
                platform::test::ReadWholeFile(dir / "got/0-3.cis"),
            bytes);

  // Clears any earlier error, so that the one found below comes from this failed start.
  ClearError();
  EXPECT_FALSE(StartUploadProgram(dir / "sys/none", "gdsend.dat", listPath));
  EXPECT_TRUE(HasError());
}

// 9000 bytes are above the piece size, yet Add lists the file as it is; only AddSplit cuts. Kind 1
// gets the digit 1, kinds 2 and 3 both get 2.
TEST_F(UploadPartsTest, ReplyRecordsListedWhole) {
  UploadParts parts(dir.path());
  for (int kind : {1, 2, 3}) {
    const std::string path = parts.NextPartPath();
    ASSERT_TRUE(WriteWholeFile(path, std::string(9000, 'r')));  // a record is never cut
    parts.Add(path, UploadParts::ReplyLabel(kind, "答" + std::to_string(kind)));
  }
  EXPECT_EQ(B(parts.ListLines()),
            B({"6", dir / "0.cis", "1答1", dir / "1.cis", "2答2", dir / "2.cis", "2答3"}));
  EXPECT_EQ(UploadParts::DocumentLabel("甲"), "1甲");
}

TEST(FileTransTargets, NineTargetsAndTheirNames) {
  const auto targets = FileTransTargets();
  ASSERT_EQ(targets.size(), 9u);
  // The type is not the index plus one throughout: the last target, index 8, has type 12.
  const int types[] = {1, 2, 3, 4, 5, 6, 7, 8, 12};
  const char* extensions[] = {"txt", "edi", "ofm", "di", "txt", "txt", "di", "di", "di"};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    EXPECT_EQ(targets[i].fileType, types[i]) << i;
    EXPECT_STREQ(targets[i].extension, extensions[i]) << i;
  }
  EXPECT_EQ(Big5(targets[8].text), Big5("研考會XML交換檔 (*.di)"));
  // The directory is dropped and only the last extension replaced, so .v1 stays; a name without
  // one gets the extension added. A typed name that already has an extension keeps it, even txt
  // for an edi target.
  EXPECT_EQ(TransOutputName("/docs/公文.v1.qel", targets[1]), "公文.v1.edi");
  EXPECT_EQ(TransOutputName("README", targets[8]), "README.di");
  EXPECT_EQ(TransTypedName("回函", targets[1]), "回函.edi");
  EXPECT_EQ(TransTypedName("回函.txt", targets[1]), "回函.txt");
}

// 128 documents are accepted and the 129th is refused. Each path has at least 311 bytes and each
// title at least 105, which makes over 39000 and 13000 bytes, well above the two sizes compared.
TEST(MapiDocumentTexts, WholeTextsUpToTheFileLimit) {
  std::vector<std::string> paths, titles;
  for (int i = 0; i < 128; ++i) {
    paths.push_back("/docs/" + std::string(300, 'p') + std::to_string(i) + ".qel");
    titles.push_back("公文" + std::string(100, 't') + std::to_string(i));
  }
  MapiDocumentTexts texts;
  ASSERT_TRUE(texts.Build(paths, titles));
  EXPECT_GT(texts.paths.size(), 32768u);  // nothing cut
  EXPECT_GT(texts.titles.size(), 10240u);
  EXPECT_EQ(texts.titles.substr(0, titles[0].size() + 1), titles[0] + "\n");
  // The joined text ends with the last path itself, with no separator behind it.
  EXPECT_EQ(texts.paths.substr(texts.paths.size() - paths.back().size()), paths.back());
  paths.push_back("/docs/one-more.qel");
  titles.push_back("one more");
  EXPECT_FALSE(MapiDocumentTexts().Build(paths, titles));
}

}  // namespace
