// qelview's form view: an empty form without a file, the print options of dialog 250 with
// their preview, the copies on the printer, the question when the form reaches outside what
// the printer prints, the image file and output type 2 that makes nothing, Page Up near the
// top, and a print request that ends the program.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/Memory.h"
#include "base/ui/ImageDPISelector.h"
#include "dialogs/ui/QRNPrintOptionSelector.h"
#include "dialogs/ui/tests/QRNPrintOptionsAnswer.h"
#include "editor/ui/tests/FakeOffice.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/TComboBox.h"
#include "preview/QrnEditView.h"
#include "preview/tests/PreviewFixture.h"
#include "render/tests/PrintFixture.h"
#include "testsupport/PosixSupport.h"
#include "testsupport/ToolRunner.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace previewtest {
namespace {

class PreviewFormViewTest : public PreviewFixture {
 protected:
  void SetUp() override {
    PreviewFixture::SetUp();
    printers = editor_test::InstallFakeOffice();
    form = system + "/letter.qrn";
  }
  void TearDown() override {
    platform::SetPrinterCatalogue(nullptr);
    PreviewFixture::TearDown();
  }

  /// The active window's form view; null, with the failure noted, when there is none.
  static qelview::QrnEditView* ActiveForm() {
    qelview::QelApp* app = qelview::QelApp::Current();
    qelview::QelMDIChild* child = app != nullptr ? app->GetActiveChild() : nullptr;
    auto* view =
        child != nullptr ? dynamic_cast<qelview::QrnEditView*>(&child->GetView()) : nullptr;
    if (view == nullptr) ADD_FAILURE() << "no form window is active";
    return view;
  }

  /// Dialog 250 answered with the copies, the output type and the preview box, then OK.
  void AnswerFormOptions(const char* copies, int outputType, bool preview) {
    platform::TDialog::SetExecuteHook([=, this](platform::TDialog& dialog) {
      using Options = QRNPrintOptionSelector;
      dialogs.push_back(dialog.GetResourceId());
      // The resolution as offered.
      if (dialog.GetResourceId() == ImageDPISelector::IDD_IMAGE_DPI)
        dialogtest::Click(dialog, platform::IDOK);
      if (dialog.GetResourceId() != Options::IDD_QRN_PRINT_OPTIONS) return;
      dialogtest::AnswerQrnPrintOptions(dialog, copies, outputType, preview);
    });
  }

  std::string form;
  platform::FakeCatalogue* printers = nullptr;
};

TEST_F(PreviewFormViewTest, AFormRequestWithoutAFileShowsAnEmptyNewForm) {
  const int result = Run({"/F", Request({"IN_FORMAT=110"})}, [&] {
    qelview::QrnEditView* view = ActiveForm();
    ASSERT_NE(view, nullptr);
    const std::string caption = view->GetWindowText();
    const std::size_t at = caption.find("新表格:");
    ASSERT_NE(std::string::npos, at) << caption;
    const std::string number = caption.substr(at + std::string("新表格:").size());
    EXPECT_FALSE(number.empty());
    EXPECT_EQ(std::string::npos, number.find_first_not_of("0123456789")) << caption;
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The preview shows the printer's sheet and prints nothing; printing from it prints the page
// once, and Esc gives the form its own paper back. Without the preview the copies go to the
// printer as one document; Page Up at the top does nothing.
TEST_F(PreviewFormViewTest, PreviewPrintsOnceAndCopiesGoToThePrinter) {
  if (!platform::test::OnPath("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is missing";
  const int result = Run({form}, [&] {
    qelview::QrnEditView* view = ActiveForm();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ("[表格]" + form, view->GetWindowText());
    AnswerFormOptions("2", 0, true);
    EXPECT_TRUE(view->Print());
    EXPECT_TRUE(view->IsPreviewShown());
    EXPECT_TRUE(printers->Jobs().empty());
    EXPECT_TRUE(view->Print());
    ASSERT_EQ(1u, printers->Jobs().size());
    view->KeyInput(0, 27);
    EXPECT_FALSE(view->IsPreviewShown());

    AnswerFormOptions("2", 0, false);
    EXPECT_TRUE(view->Print());
    ASSERT_EQ(2u, printers->Jobs().size());
    std::string copies;
    for (const platform::PrintOption& option : printers->Jobs()[1].options)
      if (option.name == "copies") copies = option.value;
    EXPECT_EQ("2", copies);
    // The sheet the printing system got has the form's size.
    const std::string pdf = dir / "form.pdf";
    ASSERT_TRUE(WriteWholeFile(pdf, printers->Jobs()[1].pdf));
    const print_test::PdfInfo info = print_test::ReadPdfInfo(dir, pdf);
    ASSERT_EQ(1u, info.sizes.size());
    int code = 0, width = 0, height = 0, orientation = 0;
    view->GetForm().GetPaperSize(code, width, height, orientation);
    EXPECT_NEAR(width * 72.0 / 254, info.sizes[0].first, 1.0);
    EXPECT_NEAR(height * 72.0 / 254, info.sizes[0].second, 1.0);

    view->SetZoomMode(0);
    view->ScrollTo(0, 15);
    int x0 = 0, top = 0, x1 = 0, y1 = 0;
    view->GetVisibleArea(x0, top, x1, y1);
    view->KeyInput(0, 0x800 | 0x21);
    int after = 0;
    view->GetVisibleArea(x0, after, x1, y1);
    EXPECT_EQ(top, after) << "Page Up within 20 units of the top";
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The zoom-box tool: a dragged box is zoomed to, and so is half the visible part from a
// click; both buttons held drop the box.
TEST_F(PreviewFormViewTest, TheZoomBoxZoomsToABoxOrFromAClick) {
  const int result = Run({form}, [&] {
    qelview::QrnEditView* view = ActiveForm();
    ASSERT_NE(view, nullptr);
    const auto width = [view] {
      int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
      view->GetVisibleArea(x0, y0, x1, y1);
      return x1 - x0;
    };
    view->SetZoomMode(1);
    const int whole = width();
    view->MouseInput(platform::WM_LBUTTONDOWN, 40, 40, platform::MK_LBUTTON);
    view->MouseInput(platform::WM_MOUSEMOVE, 120, 140, platform::MK_LBUTTON);
    view->MouseInput(platform::WM_RBUTTONDOWN, 120, 140,
                     platform::MK_LBUTTON | platform::MK_RBUTTON);
    view->MouseInput(platform::WM_LBUTTONUP, 120, 140, 0);
    EXPECT_EQ(whole, width()) << "both buttons dropped the box";

    view->MouseInput(platform::WM_LBUTTONDOWN, 40, 40, platform::MK_LBUTTON);
    view->MouseInput(platform::WM_MOUSEMOVE, 120, 140, platform::MK_LBUTTON);
    view->MouseInput(platform::WM_LBUTTONUP, 120, 140, 0);
    const int boxed = width();
    EXPECT_LT(boxed, whole / 2);
    view->MouseInput(platform::WM_LBUTTONDOWN, 60, 60, platform::MK_LBUTTON);
    view->MouseInput(platform::WM_LBUTTONUP, 60, 60, 0);
    EXPECT_NEAR(boxed / 2, width(), boxed / 10) << "a click halves the visible part";
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// A form reaching outside the printable area asks first; Cancel prints nothing.
TEST_F(PreviewFormViewTest, TheBoundsQuestionCancelledPrintsNothing) {
  const int result = Run({form}, [&] {
    qelview::QrnEditView* view = ActiveForm();
    ASSERT_NE(view, nullptr);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    view->GetForm().GetBounds(x1, y1, x2, y2);
    // Past every sheet's printable area.
    view->GetForm().MoveBy(-x1 - 50, -y1 - 50, view->GetForm().GetFontTable());
    platform::SetMessageBoxHook([this](std::string_view text, std::string_view, unsigned) {
      boxes.emplace_back(text);
      return int{platform::IDCANCEL};
    });
    AnswerFormOptions("1", 0, false);
    EXPECT_FALSE(view->Print());
    EXPECT_EQ(std::vector<std::string>{"表格資料已超出列印範圍，\n是否仍要印出？"}, boxes);
    EXPECT_TRUE(printers->Jobs().empty());
    platform::QuitMessageLoop(7);
  });
  EXPECT_EQ(7, result);
}

// The form as an image file, read back by ImageMagick: the page's drawn box at the resolution
// offered first (120 dpi), one bit deep for 影像檔(單色). Output type 2 makes nothing: no
// image file is asked for or written, and nothing goes to the printer.
TEST_F(PreviewFormViewTest, TheImageReadsBackAndOutputTypeTwoMakesNothing) {
  if (!platform::test::OnPath("identify")) GTEST_SKIP() << "identify (ImageMagick) is missing";
  constexpr int kBmpFormat = 1;  // BMP among the built-in image formats
  ASSERT_TRUE(SetSetting("ZVOpenSave", "OpenSaveFlag", "1"));
  ASSERT_TRUE(SetSetting("COMMON", "BitmapFileIndex", std::to_string(kBmpFormat).c_str()));
  const std::string chosen = dir / "form.bmp";
  int fileDialogs = 0;
  platform::FileDialog::SetExecuteHook([&](platform::FileDialog& dialog) {
    ++fileDialogs;
    dialog.GetData().FileName = chosen;
    return platform::IDOK;
  });
  const int result = Run({form}, [&] {
    qelview::QrnEditView* view = ActiveForm();
    ASSERT_NE(view, nullptr);
    AnswerFormOptions("1", 2, false);
    EXPECT_FALSE(view->Print());
    EXPECT_EQ(std::vector<int>{QRNPrintOptionSelector::IDD_QRN_PRINT_OPTIONS}, dialogs);
    EXPECT_EQ(0, fileDialogs);
    EXPECT_FALSE(platform::test::NativeExists(chosen));
    EXPECT_TRUE(printers->Jobs().empty());
    EXPECT_TRUE(view->CanClose()) << "the run is over";

    AnswerFormOptions("1", 1, false);
    EXPECT_TRUE(view->Print());
    EXPECT_EQ(1, fileDialogs);
    const std::string seen =
        platform::test::RunToolCapturing({"/usr/bin/identify", "-format", "%w %h %z", chosen}).out;
    // The image holds the page's drawn box.
    const std::unique_ptr<Memory> recorded(view->RecordPageToMemory());
    const print_test::PageBox box = print_test::RecordedPageBox(recorded.get());
    ASSERT_GT(box.width, 0);
    int seenWidth = 0, seenHeight = 0, seenDepth = 0;
    ASSERT_EQ(3, std::sscanf(seen.c_str(), "%d %d %d", &seenWidth, &seenHeight, &seenDepth))
        << seen;
    EXPECT_NEAR(box.width * 120.0 / 254, seenWidth, 2.0);
    EXPECT_NEAR(box.height * 120.0 / 254, seenHeight, 2.0);
    EXPECT_EQ(1, seenDepth);
    platform::QuitMessageLoop(7);
  });
  platform::FileDialog::SetExecuteHook({});
  EXPECT_EQ(7, result);
}

TEST_F(PreviewFormViewTest, APrintRequestPrintsTheCopiesAndEnds) {
  EXPECT_EQ(0,
            Run({"/F", Request({"IN_FILE=" + form, "IN_FORMAT=100", "EXECUTE=4", "COPY_NO=3"})}));
  EXPECT_TRUE(dialogs.empty());
  ASSERT_EQ(1u, printers->Jobs().size());
  std::string copies;
  for (const platform::PrintOption& option : printers->Jobs()[0].options)
    if (option.name == "copies") copies = option.value;
  EXPECT_EQ("3", copies);
}

}  // namespace
}  // namespace previewtest
