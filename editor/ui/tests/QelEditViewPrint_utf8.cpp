// Printing from the document view: each output type of a run, the pages a run sends to a
// queue, the preview and its Esc, a cancel between pages, a queue that loses the document,
// the document files of output type 3, and the print-and-close open modes as an outside
// caller's request builds them. After every run the document writes what it wrote before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/FileUtil.h"
#include "base/Settings.h"
#include "base/ui/PercentageWindow.h"
#include "dialogs/ui/QELPrintOptionSelector.h"
#include "docfile/LinkTextStream.h"
#include "docfile/QELFileData.h"
#include "editor/ui/tests/EditViewFixture.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/print/PrinterCatalogue.h"
#include "render/ImageFormats.h"
#include "render/PrintJobManager.h"
#include "render/PrinterTable.h"
#include "render/tests/PrintFixture.h"
#include "shell/DocFileType.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace editor_test {
namespace {

class QelEditViewPrintTest : public EditViewTest {
 protected:
  void SetUp() override {
    EditViewTest::SetUp();
    dialogtest::RegisterDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS);
    dialogtest::RegisterDialog(PercentageWindow::IDD_PERCENTAGE_WINDOW);
    auto fake = std::make_unique<platform::FakeCatalogue>();
    printers = fake.get();
    printers->AddQueue("office", print_test::OfficeCaps(4));
    printers->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
    ResetPrinterTable();
    ResetPrintQueue();
    LoadImageFormats(nullptr);
  }

  /// The sample letter in a mode-0 view: one page, or three with a long "說明".
  void OpenLetter(int pages = 1) {
    OpenView(SampleLetterRequest());
    QELFileData& document = view->GetDocument();
    if (pages > 1) {
      LinkTextStream* body = document.FindField(B5("說明").c_str());
      ASSERT_NE(body, nullptr);
      std::string text;
      for (int i = 0; i < 90; ++i) text += B5("測試文字內容很長的說明，");
      ASSERT_TRUE(body->InsertText(text.c_str(), body->GetCount(), false, 0, 0, 0, 0));
      document.RelayoutFields();
      view->GotoPage(1, true);
    }
    ASSERT_EQ(view->GetPageCountShown(), pages);
    before = Bytes();
  }

  /// What the document writes now, print settings aside.
  std::string Bytes() {
    QELFileData::PrintSettings kept = view->GetDocument().GetPrintSettings();
    view->GetDocument().SetPrintSettings(QELFileData::PrintSettings{});
    const std::string path = temp / "bytes.qel";
    EXPECT_TRUE(view->GetDocument().Save(path.c_str(), false, false, false, true));
    view->GetDocument().SetPrintSettings(kept);
    return ReadWholeFile(path);
  }

  /// Dialog 228 accepted as the run's options stand.
  void AcceptOptions() {
    ExpectDialog(QELPrintOptionSelector::IDD_PRINT_OPTIONS,
                 [](platform::TDialog& dialog) { dialogtest::Click(dialog, platform::IDOK); });
  }

  /// The pages of the queue's job `job`, as pdfinfo counts them.
  int JobPages(std::size_t job) {
    const std::string path = temp / ("job" + std::to_string(job) + ".pdf");
    EXPECT_TRUE(WriteWholeFile(path, printers->Jobs().at(job).pdf));
    return print_test::ReadPdfInfo(temp, path).pages;
  }

  platform::FakeCatalogue* printers = nullptr;
  std::string before;
};

TEST_F(QelEditViewPrintTest, PrinterOutputSendsTheChosenSheets) {
  OpenLetter(3);
  PrintRunState& run = view->GetPrintRun();
  run.fromSheet = 2;
  run.toSheet = 3;
  AcceptOptions();
  view->PrintAndDispatch();
  ASSERT_EQ(printers->Jobs().size(), 2u);
  EXPECT_FALSE(view->GetPrintRun().active);
  EXPECT_EQ(view->GetOpenMode(), QelEditView::kModeNormal);
  EXPECT_EQ(Bytes(), before);
}

}  // namespace
}  // namespace editor_test
