// The background print queue on a fake printer: pages of one request in one document until
// the paper changes, a job refused at the change shown, a new request in a new one, a
// request whose file was not chosen dropped, spool files that are no whole page record shown
// and dropped, an error pending from elsewhere kept, and a step re-entered from its pump.
#include "render/PrintJobManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "platform/FileSystem.h"
#include "platform/print/PrinterDevice.h"
#include "render/PrintJob.h"
#include "render/tests/PrintFixture.h"

namespace print_job_manager_test {

using print_test::kOffice;
using print_test::Paper;

class PrintJobManagerTest : public print_test::PrintTest {
 protected:
  /// Records a page into a new spool file; its path.
  std::string Spool(int mark) {
    std::string path;
    EXPECT_TRUE(PrintJobManager::MakeSpoolFile(path));
    EXPECT_EQ(path.rfind(platform::TempDirectory().append("/"), 0), 0u) << path;
    spooled.push_back(path);
    ZVGDI recorder;
    EXPECT_TRUE(recorder.Create(path.c_str()));
    recorder.FillBox(100 + 50 * mark, 100, 40, 40, 0, 1, 0, 0);
    EXPECT_TRUE(recorder.Close());
    return path;
  }

  bool Submit(const std::string& path, int page, const PageSettings& settings, int copies = 1) {
    return PrintQueue().Submit(path.c_str(), page, "request", settings, copies);
  }

  /// Steps until the queue is empty; the number of steps.
  int RunQueue() {
    int steps = 0;
    int percent = 0;
    while (PrintQueue().Count() > 0 && steps < 100000) {
      PrintQueue().Step(percent);
      EXPECT_TRUE(percent >= 0 && percent <= 100);
      ++steps;
    }
    return steps;
  }

  std::vector<std::string> SpoolFilesLeft() const {
    std::vector<std::string> left;
    for (const std::string& path : spooled)
      if (FileExists(path.c_str())) left.push_back(path);
    for (const std::string& name : dir.List())
      if (name.ends_with(".tmp")) left.push_back(name);
    return left;
  }

  std::vector<std::string> spooled;
};

/// The value of a job's option; "" when it has none.
std::string OptionOf(const platform::FakeCatalogue::Job& job, const std::string& name) {
  for (const platform::PrintOption& option : job.options)
    if (option.name == name) return option.value;
  return "";
}

// A queue's job holds one paper size (its media): a page on another size goes, in order and
// under the same name, into a job of its own, while a turned page stays in its job. The file
// printer's document takes pages of every size.
TEST_F(PrintJobManagerTest, PagesOfOneRequestShareOneDocumentUntilThePaperChanges) {
  PageSettings turned = Paper(kOffice, 0);
  turned.orientation = 1;
  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(2), 2, turned));
  ASSERT_TRUE(Submit(Spool(3), 3, Paper(kOffice, 5)));  // A3 after A4
  ASSERT_TRUE(Submit(Spool(4), 4, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(5), 1, Paper(kOffice, 0)));  // a new request
  EXPECT_EQ(PrintQueue().Count(), 5);
  RunQueue();
  EXPECT_TRUE(shown.empty()) << shown.front();
  const auto& jobs = catalogue->Jobs();
  ASSERT_EQ(jobs.size(), 4u);
  const std::vector<std::string> media{"iso_a4", "iso_a3", "iso_a4", "iso_a4"};
  for (std::size_t job = 0; job < jobs.size(); ++job) {
    EXPECT_EQ(jobs[job].title, "request") << job;
    EXPECT_EQ(OptionOf(jobs[job], "media"), media[job]) << job;
  }
  EXPECT_TRUE(SpoolFilesLeft().empty());

  for (int page = 1; page <= 3; ++page)
    ASSERT_TRUE(Submit(Spool(page), page, Paper(print_test::kFile, page == 2 ? 5 : 0)));
  RunQueue();
  EXPECT_EQ(filesAsked, 1);
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  const std::vector<int> pages{2, 1, 1, 1};
  for (std::size_t job = 0; job < jobs.size(); ++job)
    EXPECT_EQ(print_test::ReadPdfInfo(dir, JobFile(job)).pages, pages[job]) << job;
  const print_test::PdfInfo file = print_test::ReadPdfInfo(dir, dir / "file1.pdf");
  ASSERT_EQ(file.pages, 3);
  EXPECT_NEAR(file.sizes[0].second, 841.9, 1);
  EXPECT_NEAR(file.sizes[1].second, 1190.6, 1);
  EXPECT_NEAR(file.sizes[2].second, 841.9, 1);
}

// A queue that refuses the job handed over at a paper change: the refusal is shown, not
// swallowed by the change.
TEST_F(PrintJobManagerTest, AJobRefusedAtAPaperChangeIsShown) {
  catalogue->RefuseJobs(true);
  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(2), 2, Paper(kOffice, 5)));
  ASSERT_TRUE(Submit(Spool(3), 3, Paper(kOffice, 0)));
  RunQueue();
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_TRUE(SpoolFilesLeft().empty());
}

TEST_F(PrintJobManagerTest, OtherCopiesOrPrinterStartAnotherDocument) {
  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(2), 2, Paper(kOffice, 0), 2));
  ASSERT_TRUE(Submit(Spool(3), 3, Paper(print_test::kFile, 0), 2));
  RunQueue();
  EXPECT_EQ(catalogue->Jobs().size(), 2u);
  EXPECT_EQ(filesAsked, 1);
  EXPECT_TRUE(SpoolFilesLeft().empty());
}

// A request's document whose file the user did not choose takes the request's other pages
// with it, silently; the next request asks for its own file.
TEST_F(PrintJobManagerTest, AFileNotChosenDropsTheRestOfItsRequest) {
  const std::string chosen = dir / "chosen.pdf";
  int asked = 0;
  platform::SetPrintFileHook([&](std::string_view, const platform::PrintFileContext& context) {
    ++asked;
    EXPECT_EQ(context.big5DocumentPath, "/docs/letter.qel");
    return asked == 1 ? std::string() : chosen;
  });
  const platform::PrintFileContext context{"/docs/letter.qel", "", false};
  for (int page = 1; page <= 3; ++page) {
    ASSERT_TRUE(PrintQueue().Submit(Spool(page).c_str(), page, "request",
                                    Paper(print_test::kFile, 0), 1, context));
  }
  ASSERT_TRUE(
      PrintQueue().Submit(Spool(4).c_str(), 1, "next", Paper(print_test::kFile, 0), 1, context));
  RunQueue();
  platform::SetPrintFileHook({});
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(shown.empty()) << shown.front();
  EXPECT_TRUE(SpoolFilesLeft().empty());
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  EXPECT_EQ(print_test::ReadPdfInfo(dir, chosen).pages, 1);
}

// Neither a file that is no page record nor a page record cut short prints; each is shown,
// deleted, and the pages after it print as ever.
TEST_F(PrintJobManagerTest, BadSpoolFilesAreShownAndDropped) {
  const std::string garbage = dir / "garbage.tmp";
  std::ofstream(garbage, std::ios::binary) << "not a page record at all";
  const std::string cut = Spool(2);
  std::string bytes;
  {
    std::ifstream in(cut, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(cut, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 5);

  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(garbage, 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(cut, 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(3), 1, Paper(kOffice, 0)));
  RunQueue();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0], "不是Zavon交換檔");
  EXPECT_NE(shown[1].find("圖檔"), std::string::npos) << shown[1];
  EXPECT_EQ(catalogue->Jobs().size(), 2u);
  EXPECT_TRUE(SpoolFilesLeft().empty());
  EXPECT_FALSE(HasError());
}

// A timer can run a step inside an operation that has an error waiting to be shown: the
// step leaves it waiting, and shows only its own.
TEST_F(PrintJobManagerTest, StepKeepsAnErrorPendingFromElsewhere) {
  const std::string garbage = dir / "garbage.tmp";
  std::ofstream(garbage, std::ios::binary) << "ZZ";
  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(garbage, 1, Paper(kOffice, 0)));
  PostError(ERR_WRITE);
  const std::string pending = GetErrorText();
  RunQueue();
  EXPECT_EQ(shown, (std::vector<std::string>{"不是Zavon交換檔"}));
  EXPECT_EQ(GetErrorText(), pending);
  EXPECT_EQ(catalogue->Jobs().size(), 1u);
}

std::vector<int> innerCounts;

TEST_F(PrintJobManagerTest, StepReenteredFromItsPumpDoesNothing) {
  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(2), 2, Paper(kOffice, 0)));
  bool cancelled = false;
  static_cast<PrintJob*>(PrintQueue().First())->GetOutput().SetAbortFlag(&cancelled);
  innerCounts.clear();
  const GDI::PumpHook previous = GDI::SetPumpHook([] {
    int percent = 50;
    innerCounts.push_back(PrintQueue().Step(percent));
    EXPECT_EQ(percent, 0);
  });
  RunQueue();
  GDI::SetPumpHook(previous);
  ASSERT_FALSE(innerCounts.empty());
  EXPECT_TRUE(std::all_of(innerCounts.begin(), innerCounts.end(), [](int n) { return n >= 1; }));
  EXPECT_EQ(catalogue->Jobs().size(), 1u);
  EXPECT_TRUE(shown.empty());
}

TEST_F(PrintJobManagerTest, ClearDeletesEveryJobAndItsSpoolFile) {
  ASSERT_TRUE(Submit(Spool(1), 1, Paper(kOffice, 0)));
  ASSERT_TRUE(Submit(Spool(2), 2, Paper(kOffice, 0)));
  int percent = 0;
  for (int i = 0; i < 15; ++i) PrintQueue().Step(percent);  // the first page is playing
  EXPECT_EQ(PrintQueue().Count(), 2);
  PrintQueue().Clear();
  EXPECT_EQ(PrintQueue().Count(), 0);
  EXPECT_TRUE(SpoolFilesLeft().empty());
  EXPECT_TRUE(catalogue->Jobs().empty());  // no half-played page printed
}

}  // namespace print_job_manager_test
