// The txbridge run: its command line, its failures without the word processor, and one
// conversion through LibreOffice in each direction, checked by readers of our own choosing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Big5.h"
#include "platform/FileSystem.h"
#include "testsupport/Big5Print.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "tools/txbridge/FlatOdt.h"
#include "tools/txbridge/OfficeConverter.h"
#include "tools/txbridge/TextLineWriter.h"
#include "tools/txbridge/TxBridge.h"

namespace {

using platform::test::ReadWholeFile;
using platform::test::RunToolCapturing;

struct Messages {
  std::vector<std::string> shown;
  TxBridgeMessage Sink() {
    return [this](const char* text) { shown.emplace_back(text); };
  }
};

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The tag cases of one document: each line's text and what the paragraphs must show.
const char* const kTaggedLines[] = {
    "<font face=\"標楷體\" size=30><P A V1=2 V2=0 V3=4 V4=0>甲乙a</P>",
    "no tags on this line",
    "<font face=\"細明體\" size=30><P V1=4 V2=0 V3=2 V4=0>second</p>",
    "<b>same paragraph</P>",
    "<font face=\"細明體\" size=51>third & last</P>",
};

// Lines enough for antiword, which refuses a document of a very short text.
std::string Padding() {
  std::string lines;
  for (int i = 0; i < 12; ++i)
    lines += "<b>a padding line of text that fills the document's text stream</P>\r\n";
  return lines;
}

TEST(TxBridgeCommandTest, CommandLines) {
  struct Case {
    std::vector<std::string> words;
    int exitCode;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {{}, 0, {}},
      {{"/t", "only.txt"}, 1, {kTxBridgeUsage, "/t only.txt"}},
      {{"/x", "a.txt", "b.doc"}, 1, {}},
      {{"/tt", "a.txt", "b.doc"}, 1, {}},
      {{"t/", "a.txt", "b.doc"}, 1, {}},
  };
  for (const Case& c : cases) {
    Messages messages;
    EXPECT_EQ(RunTxBridge(c.words, messages.Sink()), c.exitCode) << c.words.size();
    EXPECT_EQ(messages.shown, c.messages) << c.words.size();
  }
}

TEST(TxBridgeCommandTest, FailuresLeaveTheTargetAndExitOne) {
  platform::test::TempDir temp;
  const std::string source = temp / "in.txt";
  const std::string target = temp / "out.doc";
  WriteFile(source, "<b>text\r\n");
  WriteFile(target, "old");
  // PATH is a directory without the word processor, or one whose word processor fails.
  const std::string none = temp / "none";
  const std::string failing = temp / "failing";
  ASSERT_TRUE(platform::MakeDirectory(none));
  ASSERT_TRUE(platform::MakeDirectory(failing));
  WriteFile(failing + "/" + kOfficeProgram, "#!/bin/sh\nexit 1\n");
  ASSERT_TRUE(platform::test::MakeExecutable(failing + "/" + kOfficeProgram));
  struct Case {
    std::vector<std::string> words;
    std::string path;
    std::string message;
  };
  const Case cases[] = {
      {{"/T", source, target}, none, kOfficeMissing},
      {{"/d", source, target}, none, kOfficeMissing},
      {{"/T", source, target}, failing, "無法轉換文件"},
      {{"/D", source, target}, failing, "無法轉換文件"},
      {{"/t", temp / "missing.txt", target}, failing, "無法開啟檔案：" + (temp / "missing.txt")},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::test::SetEnv("PATH", c.path));
    Messages messages;
    EXPECT_EQ(RunTxBridge(c.words, messages.Sink()), 1) << c.words[0] << " " << c.path;
    EXPECT_EQ(messages.shown, std::vector<std::string>{c.message}) << c.words[0];
    EXPECT_EQ(ReadWholeFile(target), "old");
  }
}

// Killed while the word processor runs, a conversion leaves its folder, profile and all; the
// program's next start removes it, though the word processor may still be running.
TEST(TxBridgeCommandTest, AKilledRunsFolderGoesWithTheNextStart) {
  platform::test::TempDir temp;
  WriteFile(temp / "in.txt", "<b>text\r\n");
  const std::string slow = temp / "slow";
  ASSERT_TRUE(platform::MakeDirectory(slow));
  // It keeps the folder it was given to work in, makes its profile there, and waits while
  // its "started" file stays (30 seconds at most), its output let go.
  WriteFile(slow + "/" + kOfficeProgram,
            "#!/bin/sh\nexec >/dev/null 2>&1\nfor w; do [ \"$last\" = --outdir ] && work=$w; "
            "last=$w; done\nprintf %s \"$work\" > " +
                (temp / "work") + "\nmkdir \"$work/profile\"\n: > " + (temp / "started") +
                "\nn=0; while [ -e " + (temp / "started") +
                " ] && [ $n -lt 600 ]; do sleep 0.05; n=$((n+1)); done\n");
  ASSERT_TRUE(platform::test::MakeExecutable(slow + "/" + kOfficeProgram));
  const std::string path = std::getenv("PATH");
  ASSERT_TRUE(platform::test::SetEnv("PATH", slow + ":/usr/bin:/bin"));
  const bool caught = platform::test::RunInChildKilledWhen(
      [&temp] {
        Messages messages;
        return RunTxBridge({"/T", temp / "in.txt", temp / "out.doc"}, messages.Sink());
      },
      [&temp] { return platform::test::NativeExists(temp / "started"); }, 30);
  ASSERT_TRUE(platform::test::SetEnv("PATH", path));
  ASSERT_TRUE(caught) << "the word processor did not start";
  const std::string work = ReadWholeFile(temp / "work");
  EXPECT_TRUE(platform::test::NativeExists(work + "/profile")) << work;
  const auto next = RunToolCapturing({std::string(ZV_BIN_DIR) + "/txbridge"});
  EXPECT_EQ(next.status, 0) << next.err;
  EXPECT_FALSE(platform::test::NativeExists(work)) << work;
  static_cast<void>(std::remove((temp / "started").c_str()));  // the word processor ends
}

TEST(TxBridgeConversionTest, TextToDocWritesTheParagraphsThatWordReadersShow) {
  if (!platform::test::OnPath("soffice") || !platform::test::OnPath("catdoc") ||
      !platform::test::OnPath("antiword") || !platform::test::OnPath("xmllint"))
    GTEST_SKIP() << "soffice, catdoc, antiword or xmllint missing";
  platform::test::TempDir temp;
  std::string text;
  TextLineWriter writer;
  for (const char* line : kTaggedLines) {
    text += std::string(line) + "\r\n";
    writer.WriteTextLine(line);
  }
  WriteFile(temp / "in.txt", text + Padding());
  Messages messages;
  ASSERT_EQ(RunTxBridge({"/T", temp / "in.txt", temp / "out.doc"}, messages.Sink()), 0)
      << (messages.shown.empty() ? "" : platform::Big5ToUtf8(messages.shown[0]));

  const auto catdoc = RunToolCapturing({"/usr/bin/catdoc", "-d", "utf-8", "-w", temp / "out.doc"});
  const auto antiword =
      RunToolCapturing({"/usr/bin/antiword", "-w", "0", "-m", "UTF-8.txt", temp / "out.doc"});
  for (const char* paragraph : {"甲乙a", "secondsame paragraph", "third & last"}) {
    const std::string utf8 = platform::Big5ToUtf8(paragraph);
    EXPECT_NE(catdoc.out.find(utf8), std::string::npos) << catdoc.out;
    EXPECT_NE(antiword.out.find(utf8), std::string::npos) << antiword.out;
  }

  // What LibreOffice was given: the indents and fonts of each paragraph and run.
  WriteFile(temp / "in.fodt", FlatOdtDocument(writer.Document()));
  const auto query = [&](const std::string& xpath) {
    std::string value =
        RunToolCapturing({"/usr/bin/xmllint", "--xpath", xpath, temp / "in.fodt"}).out;
    if (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  };
  const std::string style = "//*[local-name()='style'][@*[local-name()='name']='";
  const std::string props = "']/*[local-name()='paragraph-properties']/@*[local-name()=";
  EXPECT_EQ(query("string(" + style + "P0" + props + "'margin-left'])"), "48pt");
  EXPECT_EQ(query("string(" + style + "P0" + props + "'text-indent'])"), "-24pt");
  EXPECT_EQ(query("string(" + style + "P1" + props + "'margin-left'])"), "24pt");
  EXPECT_EQ(query("string(" + style + "P1" + props + "'text-indent'])"), "48pt");
  const std::string text1 = "']/*[local-name()='text-properties']/@*[local-name()=";
  EXPECT_EQ(query("string(" + style + "T0" + text1 + "'font-size'])"), "12pt");
  EXPECT_EQ(query("string(" + style + "T0" + text1 + "'font-family'])"),
            platform::Big5ToUtf8("標楷體"));
  EXPECT_EQ(query("string(" + style + "T1" + text1 + "'font-size'])"), "12pt");
  EXPECT_EQ(query("string(" + style + "T3" + text1 + "'font-size'])"), "20pt");
  EXPECT_EQ(query("string(" + style + "T1" + text1 + "'font-family-asian'])"),
            platform::Big5ToUtf8("細明體"));
}

TEST(TxBridgeConversionTest, DocToTextWritesBig5LinesOfTheParagraphs) {
  if (!platform::test::OnPath("soffice") || !platform::test::OnPath("python3") ||
      !platform::test::OnPath("iconv"))
    GTEST_SKIP() << "soffice, python3 or iconv missing";
  platform::test::TempDir temp;
  // A character without a Big5 code (U+D55C) becomes '?'.
  const std::string script =
      "import docx, sys\n"
      "d = docx.Document()\n"
      "for p in ['\\u516c\\u6587\\u7b2c\\u4e00\\u6bb5', 'plain line', 'mixed \\ud55c end']:\n"
      "    d.add_paragraph(p)\n"
      "d.save(sys.argv[1])\n";
  ASSERT_EQ(RunToolCapturing({"/usr/bin/python3", "-c", script, temp / "in.docx"}).status, 0);
  Messages messages;
  ASSERT_EQ(RunTxBridge({"/d", temp / "in.docx", temp / "out.txt"}, messages.Sink()), 0)
      << (messages.shown.empty() ? "" : platform::Big5ToUtf8(messages.shown[0]));
  EXPECT_EQ(Big5(ReadWholeFile(temp / "out.txt")),
            Big5("公文第一段\r\nplain line\r\nmixed ? end\r\n"));
  EXPECT_EQ(
      RunToolCapturing({"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", temp / "out.txt"}).status,
      0);
}

}  // namespace
