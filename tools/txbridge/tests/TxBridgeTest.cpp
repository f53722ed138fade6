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
#include "testsupport/StandInProgram.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/Xmllint.h"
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
    "<font>same paragraph</P>",
    "<font face=\"細明體\" size=51>third & last</P>",
    "<font face=\"Noto Serif CJK TC\" size=30>數學 3<5 成立，其餘文字保留</P>",
    "<font>次行：若 a<b 且 c>d 則成立。</P>",
};

// Lines enough for antiword, which refuses a document of a very short text.
std::string Padding() {
  std::string lines;
  for (int i = 0; i < 12; ++i)
    lines += "<font>a padding line of text that fills the document's text stream</P>\r\n";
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

// Stand-ins that copy their input to the output the real programs would write (with no
// other program on PATH).
constexpr const char* kCopyingOffice =
    "#!/bin/sh\n"
    "while [ $# -gt 1 ]; do\n"
    "  case \"$1\" in --convert-to) ext=${2%%:*}; shift;; --outdir) out=$2; shift;; esac\n"
    "  shift\n"
    "done\n"
    "name=${1##*/}; /bin/cp \"$1\" \"$out/${name%.*}.$ext\"\n";
constexpr const char* kCopyingLayout =
    "#!/bin/sh\n"
    "while [ $# -gt 2 ]; do shift; done\n"
    "/bin/cp \"$1\" \"$2\"\n";

TEST(TxBridgeCommandTest, FailuresLeaveTheTargetAndExitOne) {
  platform::test::TempDir temp;
  const std::string source = temp / "in.txt";
  const std::string target = temp / "out.doc";
  WriteFile(source, "<font>text\r\n");
  WriteFile(target, "old");
  // PATH is a directory without the word processor, or one whose word processor fails.
  const std::string none = temp / "none";
  const std::string failing = temp / "failing";
  ASSERT_TRUE(platform::MakeDirectory(none));
  ASSERT_TRUE(platform::MakeDirectory(failing));
  WriteFile(failing + "/" + kOfficeProgram, "#!/bin/sh\nexit 1\n");
  ASSERT_TRUE(platform::test::MakeExecutable(failing + "/" + kOfficeProgram));
  // A word processor that converts, without the reader of its lines, or with a failing one.
  const std::string noLayout = temp / "nolayout";
  const std::string badLayout = temp / "badlayout";
  for (const std::string& bin : {noLayout, badLayout}) {
    ASSERT_TRUE(platform::MakeDirectory(bin));
    WriteFile(bin + "/" + kOfficeProgram, kCopyingOffice);
    ASSERT_TRUE(platform::test::MakeExecutable(bin + "/" + kOfficeProgram));
  }
  WriteFile(badLayout + "/" + kLayoutProgram, "#!/bin/sh\nexit 1\n");
  ASSERT_TRUE(platform::test::MakeExecutable(badLayout + "/" + kLayoutProgram));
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
      {{"/d", source, target}, noLayout, kLayoutMissing},
      {{"/d", source, target}, badLayout, "無法轉換文件"},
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

// The program at a terminal, with a stand-in word processor on PATH that talks as
// LibreOffice does: its notes reach the terminal only when the conversion fails, and a text
// without a paragraph is refused before the word processor starts.
TEST(TxBridgeProgramTest, SaysWhatWentWrongAndOnlyThat) {
  platform::test::TempDir temp;
  // It leaves a mark beside itself, so the test sees whether it ran.
  const std::string talking =
      "#!/bin/sh\n"
      "echo ran >>\"${0%/*}/ran\"\n"
      "for last; do :; done\n"
      "while [ \"$1\" != --outdir ]; do shift; done\n"
      "name=${last##*/}\n"
      "out=\"$2/${name%.*}.doc\"\n"
      "echo \"convert $last -> $out using filter : MS Word 97\"\n"
      "echo 'javaldx: Could not find a Java Runtime Environment!' >&2\n";
  for (const char* kind : {"writes", "fails"}) {
    const std::string bin = temp / kind;
    ASSERT_TRUE(platform::MakeDirectory(bin));
    WriteFile(bin + "/" + kOfficeProgram,
              talking + (kind == std::string("writes") ? "printf DOC >\"$out\"\n" : "exit 1\n"));
    ASSERT_TRUE(platform::test::MakeExecutable(bin + "/" + kOfficeProgram));
  }
  WriteFile(temp / "runs.txt", "<font>text</P>\r\n");
  WriteFile(temp / "bare.txt", "\r\n</P>\r\n<font face=\"a\" size=30>\r\n");
  struct Case {
    const char* what;
    const char* path;  // the word processor on PATH
    const char* source;
    int status;
    std::string err;  // Big5
    const char* target;
    bool officeRan;
  };
  const Case cases[] = {
      {"a good conversion is quiet", "writes", "runs.txt", 0, "", "DOC", true},
      {"a failed one shows the notes, then why", "fails", "runs.txt", 1, "無法轉換文件\n", "old",
       true},
      {"a text without a paragraph writes nothing", "writes", "bare.txt", 1,
       kNoParagraph + (temp / "bare.txt") + "\n", "old", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(temp / "out.doc", "old");
    const std::string ran = temp / (std::string(c.path) + "/ran");
    static_cast<void>(platform::DeleteFile(ran));
    ASSERT_TRUE(platform::test::SetEnv("PATH", temp / c.path));
    const auto run = RunToolCapturing(
        {std::string(ZV_BIN_DIR) + "/txbridge", "/T", temp / c.source, temp / "out.doc"});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, "");
    std::string err = platform::Utf8ToBig5(run.err);
    // The notes name the work directory, which changes from run to run.
    if (c.status != 0 && c.officeRan) {
      const std::size_t convert = err.find("convert ");
      const std::size_t arrow = err.find(" -> ");
      const std::size_t java = err.find("\njavaldx: ");
      ASSERT_EQ(convert, 0u) << run.err;
      ASSERT_TRUE(arrow != std::string::npos && java != std::string::npos) << run.err;
      err = err.substr(java + 1);
      EXPECT_EQ(Big5(err), Big5("javaldx: Could not find a Java Runtime Environment!\n" + c.err));
    } else {
      EXPECT_EQ(Big5(err), Big5(c.err));
    }
    EXPECT_EQ(ReadWholeFile(temp / "out.doc"), c.target);
    EXPECT_EQ(platform::test::NativeExists(ran), c.officeRan);
  }
}

// The built program, with a stand-in word processor that copies its input to the output the
// real one would write: paths longer than a command-line token once was are taken whole, and
// an argument longer than a path the system keeps is refused with its text.
TEST(TxBridgeProgramTest, ArgumentsAreTakenWholeOrRefused) {
  platform::test::TempDir bin;
  platform::test::TempDir work;  // the program's working directory
  WriteFile(bin / kOfficeProgram, kCopyingOffice);
  ASSERT_TRUE(platform::test::MakeExecutable(bin / kOfficeProgram));
  WriteFile(bin / kLayoutProgram, kCopyingLayout);
  ASSERT_TRUE(platform::test::MakeExecutable(bin / kLayoutProgram));
  ASSERT_TRUE(platform::test::SetEnv("PATH", bin.path() + ":/usr/bin:/bin"));
  // A path of `length` bytes in a folder of the working directory: relative, so that its
  // length does not hang on where the build tree lies.
  const std::string folder = "f/";
  ASSERT_TRUE(platform::MakeDirectory(work / "f"));
  const auto pathOf = [&](char fill, std::size_t length) {
    return folder + std::string(length - folder.size(), fill);
  };
  const std::string source = pathOf('s', 97);
  const std::string shortSource = pathOf('r', 60);
  const std::string target = pathOf('t', 114);
  WriteFile(work / source, "plain line\n");
  WriteFile(work / shortSource, "plain line\n");
  // Cut at 80 bytes, the source once named another file, and its rest the target: a file of
  // the working directory.
  WriteFile(work / source.substr(0, 80), "cut source\n");
  const std::string tail = work / source.substr(80);
  WriteFile(tail, "keep");
  const std::string tooLong = pathOf('x', 256);
  const struct Case {
    std::vector<std::string> args;
    int status;
    std::string message;  ///< Big5, on standard error
  } cases[] = {
      {{"/d", shortSource, target}, 0, ""},
      {{"/d", source, target}, 0, ""},
      {{"/d", source, tooLong}, 1, "參數超過 255 個字元（中文字每字算兩個）：" + tooLong + "\n"},
      {{"/t", tooLong, target}, 1, "參數超過 255 個字元（中文字每字算兩個）：" + tooLong + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.args[1].size()) + " " + std::to_string(c.args[2].size()));
    static_cast<void>(platform::DeleteFile(work / target));
    std::vector<std::string> args = {ZV_BIN_DIR "/txbridge"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    platform::test::ToolOptions options;
    options.directory = work.path();
    const platform::test::ToolRun run = RunToolCapturing(args, options);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(Big5(platform::Utf8ToBig5(run.err)), Big5(c.message));
    EXPECT_EQ(ReadWholeFile(work / target), c.status == 0 ? "plain line\r\n" : "");
    EXPECT_FALSE(platform::test::NativeExists(work / tooLong));
    EXPECT_FALSE(platform::test::NativeExists(work / target.substr(0, 80)));
    EXPECT_EQ(ReadWholeFile(tail), "keep");
  }
}

// Killed while the word processor runs, a conversion leaves its folder, profile and all; the
// program's next start removes it, though the word processor may still be running.
TEST(TxBridgeCommandTest, AKilledRunsFolderGoesWithTheNextStart) {
  platform::test::TempDir temp;
  WriteFile(temp / "in.txt", "<font>text\r\n");
  const std::string slow = temp / "slow";
  ASSERT_TRUE(platform::MakeDirectory(slow));
  // It keeps the folder it was given to work in, makes its profile there, and waits while
  // its "started" file stays (30 seconds at most), its output let go.
  using platform::test::ShellWord;
  ASSERT_TRUE(platform::test::WriteStandIn(
      slow + "/" + kOfficeProgram,
      "exec >/dev/null 2>&1\nfor w; do [ \"$last\" = --outdir ] && work=$w; last=$w; done\n"
      "printf %s \"$work\" > " +
          ShellWord(temp / "work") +
          "\nmkdir \"$work/profile\"\nstarted=" + ShellWord(temp / "started") +
          "\n: > \"$started\"\nn=0; while [ -e \"$started\" ] && [ $n -lt 600 ]; do sleep 0.05; "
          "n=$((n+1)); done\n"));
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
      !platform::test::OnPath("antiword") || !platform::test::XmllintInstalled())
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
  for (const char* paragraph : {"甲乙a", "no tags on this linesecondsame paragraph", "third & last",
                                "數學 3<5 成立，其餘文字保留", "次行：若 a<b 且 c>d 則成立。"}) {
    const std::string utf8 = platform::Big5ToUtf8(paragraph);
    EXPECT_NE(catdoc.out.find(utf8), std::string::npos) << catdoc.out;
    EXPECT_NE(antiword.out.find(utf8), std::string::npos) << antiword.out;
  }

  // What LibreOffice was given: the indents and fonts of each paragraph and run.
  WriteFile(temp / "in.fodt", FlatOdtDocument(writer.Document()));
  const auto query = [&](const std::string& xpath) {
    std::string value = platform::test::RunXmllint({"--xpath", xpath}, temp / "in.fodt").out;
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
  EXPECT_EQ(query("string(" + style + "T4" + text1 + "'font-size'])"), "20pt");
  EXPECT_EQ(query("string(" + style + "T2" + text1 + "'font-family-asian'])"),
            platform::Big5ToUtf8("細明體"));
  EXPECT_EQ(query("string(" + style + "T5" + text1 + "'font-family'])"), "Noto Serif CJK TC");
  EXPECT_EQ(query("string(" + style + "T5" + text1 + "'font-size'])"), "12pt");
}

// Word's text with line breaks: every line as the word processor laid it out ends with CR
// LF, so a paragraph longer than a line comes back as several lines.
TEST(TxBridgeConversionTest, DocToTextWritesBig5LinesAsLaidOut) {
  if (!platform::test::OnPath("soffice") || !platform::test::OnPath("python3") ||
      !platform::test::OnPath("iconv") || !platform::test::OnPath(kLayoutProgram))
    GTEST_SKIP() << "soffice, python3, iconv or pdftotext missing";
  platform::test::TempDir temp;
  // The second paragraph, 公文 sixty times, is far wider than the page. The last paragraph
  // holds a character without a Big5 code (U+D55C) unless the script is told `whole`.
  const std::string script =
      "import docx, sys\n"
      "d = docx.Document()\n"
      "for p in ['\\u516c\\u6587\\u7b2c\\u4e00\\u6bb5', '\\u516c\\u6587' * 60, 'plain line',\n"
      "          'mixed ' + ('and' if sys.argv[2] == 'whole' else '\\ud55c') + ' end']:\n"
      "    d.add_paragraph(p)\n"
      "d.save(sys.argv[1])\n";
  // The character is never written as a '?': the conversion is refused, naming its line, and
  // the target keeps what it held.
  ASSERT_EQ(RunToolCapturing({"/usr/bin/python3", "-c", script, temp / "in.docx", "korean"}).status,
            0);
  WriteFile(temp / "out.txt", "kept");
  Messages refused;
  EXPECT_EQ(RunTxBridge({"/d", temp / "in.docx", temp / "out.txt"}, refused.Sink()), 1);
  EXPECT_EQ(refused.shown, std::vector<std::string>{std::string(kNoBig5Form) + "mixed ? end"});
  EXPECT_EQ(ReadWholeFile(temp / "out.txt"), "kept");

  ASSERT_EQ(RunToolCapturing({"/usr/bin/python3", "-c", script, temp / "in.docx", "whole"}).status,
            0);
  Messages messages;
  ASSERT_EQ(RunTxBridge({"/d", temp / "in.docx", temp / "out.txt"}, messages.Sink()), 0)
      << (messages.shown.empty() ? "" : platform::Big5ToUtf8(messages.shown[0]));
  const std::string out = ReadWholeFile(temp / "out.txt");
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = out.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "a last line without CR LF";
    lines.push_back(out.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_GE(lines.size(), 5u) << platform::Big5ToUtf8(out);
  EXPECT_EQ(Big5(lines.front()), Big5("公文第一段"));
  EXPECT_EQ(Big5(lines[lines.size() - 2]), Big5("plain line"));
  EXPECT_EQ(Big5(lines.back()), Big5("mixed and end"));
  // The long paragraph, cut into the lines of the page and nothing lost.
  std::string joined;
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "公文";
  for (std::size_t i = 1; i + 2 < lines.size(); ++i) {
    EXPECT_LT(lines[i].size(), sixty.size()) << i;
    joined += lines[i];
  }
  EXPECT_EQ(Big5(joined), Big5(sixty));
  EXPECT_EQ(
      RunToolCapturing({"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", temp / "out.txt"}).status,
      0);
}

}  // namespace
