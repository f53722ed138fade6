// The merge files of qelview: lines cut at their bound without a second line made of the
// rest, quoted values, the list file's header and records, the award files' lines and
// counts (a count below 1 fails), the standard wording of proposals and decisions, and a
// list file merged into the letter's papers, one record a frame, flowing on to later pages.
#include <string>
#include <vector>

#include "docfile/LinkTextStream.h"
#include "editor/ui/tests/FakeOffice.h"
#include "platform/print/FakeCatalogue.h"
#include "preview/DataMerge.h"
#include "preview/MergeFiles.h"
#include "preview/tests/PreviewFixture.h"
#include "preview/tests/ThreeFrameForm.h"
#include "testsupport/ToolRunner.h"
#include "text/BaseWord.h"

namespace previewtest {
namespace {

using qelview::AwardFile;
using qelview::ListFile;

TEST(PreviewMergeFiles, LinesAreCutOnACharacterBoundaryAndTheirRestDropped) {
  std::string big;
  for (int i = 0; i < 2100; ++i) big += "中";  // 4200 bytes
  const std::vector<std::string> lines = qelview::MergeFileLines("one\r\n" + big + "\r\nthree\n");
  ASSERT_EQ(3u, lines.size());
  EXPECT_EQ("one", lines[0]);
  EXPECT_EQ(4094u, lines[1].size()) << "cut before a character that does not fit";
  EXPECT_EQ("three", lines[2]);
}

TEST(PreviewMergeFiles, QuotedValues) {
  struct Case {
    const char* line;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {R"("甲","乙","丙")", {"甲", "乙", "丙"}},
      {R"("a","","c")", {"a", "", "c"}},
      {R"("with, comma","x")", {"with, comma", "x"}},
      {R"(plain)", {"plain"}},
      {R"("")", {""}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.values, qelview::SplitQuotedValues(c.line)) << c.line;
  EXPECT_EQ("a\"b", qelview::StripQuotes("\"a\"b\""));
  EXPECT_EQ("", qelview::StripQuotes("\""));
  const std::string value = "\"" + std::string(1500, 'x') + "\"";
  // The bound counts the value's opening quote.
  EXPECT_EQ(qelview::kMergeValueBytes - 1, qelview::SplitQuotedValues(value)[0].size());
}

TEST(PreviewMergeFiles, ListFileHeaderAndRecords) {
  ListFile list;
  ASSERT_TRUE(qelview::ReadListFile(
      {"", "", "/p/first.qrn", "/p/next.qrn", "/p/last.qrn", R"("受文者","主旨","","ignored")",
       R"("甲","一")", "", R"( "skipped")", R"("乙")", R"("丙","三","extra")"},
      list));
  EXPECT_EQ("/p/first.qrn", list.papers[0]);
  EXPECT_EQ("/p/last.qrn", list.papers[2]);
  EXPECT_EQ((std::vector<std::string>{"受文者", "主旨"}), list.names);
  const std::vector<std::vector<std::string>> records = {{"甲", "一"}, {"乙", ""}, {"丙", "三"}};
  EXPECT_EQ(records, list.records);
  // A file that ends inside its header.
  EXPECT_FALSE(qelview::ReadListFile({"/p/first.qrn", "/p/next.qrn", "/p/last.qrn"}, list));
}

// The lines of a file of `persons` persons after its `header` header lines: each person's
// block of `block` lines, the name "員k" first, then the explanation.
std::vector<std::string> AwardLines(int header, const std::string& count, int persons, int block,
                                    const std::string& explanation) {
  std::vector<std::string> lines;
  for (int i = 0; i < header; ++i) lines.push_back("h" + std::to_string(i + 1));
  lines.push_back(count);
  for (int k = 1; k <= persons; ++k) {
    lines.push_back("員" + std::to_string(k));
    for (char c = 'B'; c < 'A' + block; ++c) lines.push_back(std::string(1, c));
  }
  lines.push_back(explanation);
  return lines;
}

TEST(PreviewMergeFiles, AwardFilesAreReadOrRefused) {
  struct Case {
    const char* what;
    bool proposal;
    std::vector<std::string> lines;
    bool read;
  };
  const Case cases[] = {
      {"proposal: ten header lines", true, AwardLines(10, "1", 1, 9, "x"), true},
      {"decision: eight header lines", false, AwardLines(8, "2", 2, 10, ""), true},
      {"decision read as a proposal ends early", true, AwardLines(8, "1", 1, 9, ""), false},
      {"ends inside the header", false, {"h1", "h2", "h3"}, false},
      {"count 0", false, AwardLines(8, "0", 0, 9, ""), false},
      {"negative count", false, AwardLines(8, "-2", 0, 9, ""), false},
      {"empty count", false, AwardLines(8, "", 0, 9, ""), false},
      {"a person's block cut short", false, AwardLines(8, "2", 1, 10, ""), false},
  };
  for (const Case& c : cases) {
    AwardFile award;
    EXPECT_EQ(c.read, qelview::ReadAwardFile(c.lines, c.proposal, award)) << c.what;
  }
  AwardFile award;
  std::vector<std::string> unnamed = AwardLines(8, "1", 1, 9, "");
  unnamed[9] = "";
  EXPECT_FALSE(qelview::ReadAwardFile(unnamed, false, award)) << "a person without a name";
  // A decision's header fills the decision's fields.
  ASSERT_TRUE(qelview::ReadAwardFile(AwardLines(8, "1", 1, 9, ""), false, award));
  EXPECT_EQ("速別", award.fields[1].first);
  EXPECT_EQ("h2", award.fields[1].second);
}

TEST(PreviewMergeFiles, AwardWording) {
  AwardFile single;
  ASSERT_TRUE(qelview::ReadAwardFile(AwardLines(10, "1", 1, 9, ""), true, single));
  EXPECT_EQ(
      "主旨：員1︵B︶︵C︶\r\n一、現職：D，E，F。\r\n二、獎懲：G\r\n三、獎懲事由：H\r\n"
      "四、法令依據：I\r\n五、其他事項：依據或補充說明。\r\n說明：依據或補充說明。",
      qelview::ComposeAwardBody(single, true));

  AwardFile two;
  ASSERT_TRUE(qelview::ReadAwardFile(AwardLines(8, "2", 2, 10, "依規定。"), false, two));
  EXPECT_EQ(
      "主旨：核定員1等員獎懲如下：\r\nB︶︵C︶\r\n︵一︶現職：D，E，F。\r\n︵二︶獎懲：G\r\n"
      "︵三︶獎懲事由：H\r\n︵四︶法令依據：I\r\n︵五︶其他事項：J\r\n"
      "二、員2︵B︶︵C︶\r\n︵一︶現職：D，E，F。\r\n︵二︶獎懲：G\r\n︵三︶獎懲事由：H\r\n"
      "︵四︶法令依據：I\r\n︵五︶其他事項：J\r\n說明：依規定。",
      qelview::ComposeAwardBody(two, false));

  // Ten persons: the tenth numbered 一○; a plural file without explanation ends there.
  AwardFile ten;
  ASSERT_TRUE(qelview::ReadAwardFile(AwardLines(10, "10", 10, 10, ""), true, ten));
  const std::string body = qelview::ComposeAwardBody(ten, true);
  EXPECT_NE(std::string::npos, body.find("一○、員10︵")) << body;
  EXPECT_EQ(0u, body.find("主旨：員1等員擬獎懲如下：請  核示\r\n"));
  EXPECT_EQ(std::string::npos, body.find("說明："));
}

class PreviewDataMergeTest : public PreviewFixture {};

// Three records on the letter's papers, whose field 受文者 has one frame: one record a page.
// A merge file that is missing closes the window with its error and fails the request.
TEST_F(PreviewDataMergeTest, ListRecordsFillOneFrameEachAndFlowOnToLaterPages) {
  const std::string paper = system + "/letter.qrn";
  const std::string list = dir / "list.txt";
  ASSERT_TRUE(WriteWholeFile(list, "\r\n" + paper + "\r\n" + paper + "\r\n" + paper +
                                       "\r\n\"受文者\",\"\"\r\n\"甲校\"\r\n\"乙校\"\r\n"
                                       "\"丙校\",\"extra\"\r\n"));
  const int result = Run({"/F", Request({"IN_FILE=" + list, "IN_FORMAT=14"})}, [&] {
    qelview::QelEditView* view = ActiveView();
    ASSERT_NE(view, nullptr);
    LinkTextStream* field = view->GetDocument().FindField("受文者");
    ASSERT_NE(field, nullptr);
    char text[200] = {};
    field->GetText(text, sizeof text, true, 0, field->GetCount() - 1, false);
    EXPECT_EQ(std::string("甲校乙校丙校"), text);
    int breaks = 0;
    for (std::int32_t i = 0; i < field->GetCount(); ++i)
      breaks += field->GetWord(i)->GetCode() == BaseWord::kFrameBreak ? 1 : 0;
    EXPECT_EQ(2, breaks) << "each record after the first in the next frame";
    EXPECT_EQ(3, view->GetPageCountShown());
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);

  boxes.clear();
  EXPECT_EQ(1,
            Run({"/F", Request({"IN_FILE=" + dir / "missing.txt", "IN_FORMAT=16", "EXECUTE=5"})}));
  EXPECT_FALSE(boxes.empty());
}

// Seven records on a paper whose fields have three frames each fill the frames of pages 1,
// 2 and 3 in order, as the printed pages read back by pdftotext show.
TEST_F(PreviewDataMergeTest, SevenRecordsOnThreeFramesFillThreePages) {
  if (!platform::test::OnPath("pdftotext")) GTEST_SKIP() << "pdftotext is missing";
  const std::string paper = dir / "three.qrn";
  ASSERT_TRUE(SaveThreeFrameForm(paper));
  std::string text = paper + "\r\n" + paper + "\r\n" + paper + "\r\n\"姓名\",\"地址\"\r\n";
  for (int i = 1; i <= 7; ++i)
    text += "\"NAME" + std::to_string(i) + "\",\"ROAD" + std::to_string(i) + "\"\r\n";
  const std::string list = dir / "seven.txt";
  ASSERT_TRUE(WriteWholeFile(list, text));
  platform::FakeCatalogue* printers = editor_test::InstallFakeOffice();
  EXPECT_EQ(0, Run({"/F", Request({"IN_FILE=" + list, "IN_FORMAT=14", "EXECUTE=4"})}));
  ASSERT_EQ(1u, printers->Jobs().size());
  const std::string pdf = dir / "seven.pdf";
  ASSERT_TRUE(WriteWholeFile(pdf, printers->Jobs()[0].pdf));
  const std::vector<std::vector<int>> pages = {{1, 2, 3}, {4, 5, 6}, {7}};
  for (std::size_t page = 0; page < pages.size(); ++page) {
    const std::string number = std::to_string(page + 1);
    const std::string printed = platform::test::RunToolCapturing(
                                    {"/usr/bin/pdftotext", "-f", number, "-l", number, pdf, "-"})
                                    .out;
    std::string found;
    for (int i = 1; i <= 7; ++i) {
      if (printed.find("NAME" + std::to_string(i)) != std::string::npos &&
          printed.find("ROAD" + std::to_string(i)) != std::string::npos)
        found += std::to_string(i);
    }
    std::string want;
    for (int i : pages[page]) want += std::to_string(i);
    EXPECT_EQ(want, found) << "page " << number << ": " << printed;
  }
  EXPECT_EQ(std::string::npos,
            platform::test::RunToolCapturing({"/usr/bin/pdftotext", "-f", "4", "-l", "4", pdf, "-"})
                .out.find("NAME"))
      << "no fourth page";
  platform::SetPrinterCatalogue(nullptr);
}

// A proposal merged into a document: its header lines in their fields, the wording in 本文,
// on the papers the request names.
TEST_F(PreviewDataMergeTest, AnAwardProposalFillsTheBody) {
  std::string text;
  for (const std::string& line : AwardLines(10, "1", 1, 9, "")) text += line + "\r\n";
  const std::string proposal = dir / "proposal.txt";
  ASSERT_TRUE(WriteWholeFile(proposal, text));
  // Without a template the papers are the request's.
  const int result = Run(
      {"/F", Request({"IN_FILE=" + proposal, "IN_FORMAT=16", "USE_PAPER=" + paperHeader})}, [&] {
        qelview::QelEditView* view = ActiveView();
        ASSERT_NE(view, nullptr);
        char body[1000] = {};
        view->GetDocument().GetFieldText("本文", body, sizeof body, true, false);
        EXPECT_EQ(0, std::string(body).find("主旨：員1︵B︶︵C︶")) << body;
        char recipient[100] = {};
        view->GetDocument().GetFieldText("受文者", recipient, sizeof recipient, true, false);
        EXPECT_EQ(std::string("h3"), recipient);
        platform::QuitMessageLoop(7);
      });
  EXPECT_EQ(7, result);
}

// A proposal of two persons and a decision of one, merged, give the bodies written out by
// hand in the golden files; both read alike through iconv.
TEST_F(PreviewDataMergeTest, AwardFilesGiveTheGoldenBodies) {
  if (!platform::test::OnPath("iconv")) GTEST_SKIP() << "iconv is missing";
  const std::string data = std::string(ZV_SOURCE_DIR) + "/preview/tests/data/";
  struct Case {
    const char* format;
    const char* file;
    const char* golden;
  };
  for (const Case& c : {Case{"16", "award_proposal.txt", "award_proposal_body.txt"},
                        Case{"17", "award_decision.txt", "award_decision_body.txt"}}) {
    SCOPED_TRACE(c.file);
    std::string body;
    const int result =
        Run({"/F", Request({"IN_FILE=" + data + c.file, std::string("IN_FORMAT=") + c.format,
                            "USE_PAPER=" + paperHeader})},
            [&] {
              qelview::QelEditView* view = ActiveView();
              ASSERT_NE(view, nullptr);
              std::vector<char> text(4096);
              view->GetDocument().GetFieldText("本文", text.data(),
                                               static_cast<std::int32_t>(text.size()), true, false);
              body = text.data();
              platform::QuitMessageLoop(7);
            });
    EXPECT_EQ(7, result);
    const std::string golden = data + c.golden;
    EXPECT_EQ(ReadWholeFile(golden), body);
    const std::string merged = dir / "body.txt";
    ASSERT_TRUE(WriteWholeFile(merged, body));
    const auto asUtf8 = [](const std::string& path) {
      const platform::test::ToolRun run =
          platform::test::RunToolCapturing({"/usr/bin/iconv", "-f", "CP950", "-t", "UTF-8", path});
      EXPECT_EQ(0, run.status) << path;
      return run.out;
    };
    const std::string expected = asUtf8(golden);
    EXPECT_EQ(0u, expected.find(reinterpret_cast<const char*>(u8"主旨：")));
    EXPECT_EQ(expected, asUtf8(merged));
  }
}

}  // namespace
}  // namespace previewtest
