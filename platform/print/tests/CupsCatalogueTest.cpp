// The catalogue and the printer device against a real printing system: a cupsd of the
// test's own with one queue on a file device, a small PPD of two sizes and two trays, and a
// filter that records the job's title, copies and options and passes the PDF through.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/print/PrinterCatalogue.h"
#include "platform/print/PrinterDevice.h"
#include "testsupport/CupsQueue.h"
#include "testsupport/TempDir.h"
#include "testsupport/ToolRunner.h"

namespace platform {
namespace {

class CupsCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const std::string missing = test::CupsQueue::Missing(); !missing.empty())
      GTEST_SKIP() << missing;
    cups = std::make_unique<test::CupsQueue>(dir);
    ASSERT_TRUE(cups->Started());
  }

  test::TempDir dir;
  std::unique_ptr<test::CupsQueue> cups;
};

TEST_F(CupsCatalogueTest, ListsTheQueueWithItsPapersAndTrays) {
  EXPECT_EQ(Printers().DefaultQueue(), "zvq");
  const auto queues = Printers().Queues();
  ASSERT_EQ(queues.size(), 1u);
  EXPECT_EQ(queues[0], "zvq");

  PrinterCaps caps;
  ASSERT_TRUE(Printers().Capabilities("zvq", caps));
  EXPECT_EQ(caps.dpiX, 300);
  std::string papers;
  for (const auto& p : caps.papers)
    papers += p.name + "/" + std::to_string(p.code) + "/" + std::to_string(p.width) + "x" +
              std::to_string(p.height) + "/" + std::to_string(p.left) + "," +
              std::to_string(p.top) + " ";
  // Margins: 18 and 36 points at 300 dpi.
  EXPECT_EQ(papers, "A4/9/2100x2970/75,150 Letter/1/2159x2794/75,150 ");
  std::string bins;
  for (const auto& b : caps.bins) bins += b.name + "/" + std::to_string(b.code) + " ";
  EXPECT_EQ(bins, "Top/1 Bottom/2 ");
  EXPECT_FALSE(Printers().Capabilities("gone", caps));
}

TEST_F(CupsCatalogueTest, JobCarriesTitleCopiesTrayAndEachPagesOrientation) {
  PrinterCaps caps;
  ASSERT_TRUE(Printers().Capabilities("zvq", caps));
  ASSERT_EQ(caps.papers.size(), 2u);
  ASSERT_EQ(caps.bins.size(), 2u);
  PrintSettings a4;
  a4.queue = "zvq";
  a4.paperCode = 9;
  a4.media = caps.papers[0].media;
  a4.source = caps.bins[1].source;
  a4.copies = 2;
  PrintSettings turned = a4;
  turned.landscape = true;
  // The job's paper and tray are the job's: another of either is refused.
  PrintSettings letter = a4;
  letter.paperCode = 1;
  letter.media = caps.papers[1].media;
  letter.width = 2159;
  letter.height = 2794;
  PrintSettings upper = a4;
  upper.source = caps.bins[0].source;

  PrinterDevice device;
  ASSERT_TRUE(device.StartDocument(a4, "three pages"));
  for (const PrintSettings* page : {&a4, &turned, &a4}) {
    EXPECT_FALSE(device.ChangeSettings(letter));
    EXPECT_FALSE(device.ChangeSettings(upper));
    ASSERT_TRUE(device.ChangeSettings(*page));
    ASSERT_TRUE(device.StartPage());
    device.FillRect({0, 0, 30, 30}, Brush{});
    ASSERT_TRUE(device.EndPage());
  }
  ASSERT_TRUE(device.EndDocument());

  ASSERT_TRUE(cups->AwaitJob()) << cups->Log();
  const std::string record = cups->Record();
  EXPECT_EQ(record.substr(0, record.find('\n')), "three pages");
  EXPECT_NE(record.find("\n2\n"), std::string::npos) << record;
  EXPECT_NE(record.find(" media-source=bottom "), std::string::npos) << record;
  EXPECT_NE(record.find("\ncollate "), std::string::npos) << record;
  EXPECT_NE(record.find(" document-name-supplied=three\\ pages "), std::string::npos) << record;
  const std::string info =
      test::RunToolCapturing({"/usr/bin/pdfinfo", "-f", "1", "-l", "3", cups->Printed()}).out;
  EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    1 size:  595 x 842 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    2 size:  842 x 595 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page    3 size:  595 x 842 pts"), std::string::npos) << info;
}

}  // namespace
}  // namespace platform
