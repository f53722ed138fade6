/*
 * Checks how the page set-up dialog's answer reaches the caller's paper, orientation and bin. The
 * fixture installs a fake catalogue with one default queue, and each test sets an execute hook
 * that plays the user by editing the dialog's data and returning the button pressed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/MessageBox.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/ui/TPageSetupDialog.h"
#include "render/PrinterTable.h"
#include "render/ui/EditPrinterProperties.h"
#include "testsupport/TempDir.h"

namespace {

using platform::TPageSetupDialog;

// The order of the papers matters: A4 (code 9) has index 0 and Letter (code 1) index 1, and the
// tests expect these indexes back.
class EditPrinterPropertiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::PrinterCaps caps;
    caps.papers.push_back({"A4", 9, 2100, 2970, 0, 0, 0, 0, "iso_a4_210x297mm"});
    caps.papers.push_back({"Letter", 1, 2159, 2794, 0, 0, 0, 0, "na_letter_8.5x11in"});
    caps.bins.push_back({"Lower", 2, "bottom"});
    auto fake = std::make_unique<platform::FakeCatalogue>();
    fake->AddQueue("office", caps);
    fake->SetDefault("office");
    platform::SetPrinterCatalogue(std::move(fake));
  }
  platform::test::TempDir dir;
};

TEST_F(EditPrinterPropertiesTest, OkTakesOrientationAndPaperAndKeepsTheBin) {
  TPageSetupDialog::TData seen;
  TPageSetupDialog::SetExecuteHook([&](TPageSetupDialog& dialog) {
    // Copied before the edits below, so that the checks see what the dialog was opened with.
    seen = dialog.GetData();
    dialog.GetData().PaperCode = 1;
    dialog.GetData().Landscape = true;
    return int(platform::IDOK);
  });
  int paper = -1, orientation = -1, bin = 0;
  ASSERT_TRUE(EditPrinterProperties(0, 0, 2100, 2970, 0, paper, orientation, bin));
  EXPECT_EQ(seen.Queue, "office");
  EXPECT_EQ(seen.PaperCode, 9);
  EXPECT_FALSE(seen.Landscape);
  // Code 1 is Letter, the second paper, hence index 1; landscape gives 1 and the bin keeps its 0.
  EXPECT_EQ((std::vector<int>{paper, orientation, bin}), (std::vector<int>{1, 1, 0}));
}

// Both halves share the same variables, so the second starts from the values Cancel left: paper 0,
// orientation 1, bin -1.
TEST_F(EditPrinterPropertiesTest, CancelOrAnUnknownSizeChangesNothingItShouldNot) {
  int paper = 0, orientation = 1, bin = -1;
  TPageSetupDialog::SetExecuteHook([](TPageSetupDialog&) { return int(platform::IDCANCEL); });
  EXPECT_FALSE(EditPrinterProperties(-1, 0, 2100, 2970, 0, paper, orientation, bin));
  EXPECT_EQ((std::vector<int>{paper, orientation, bin}), (std::vector<int>{0, 1, -1}));

  TPageSetupDialog::SetExecuteHook([](TPageSetupDialog& dialog) {
    dialog.GetData().PaperCode = 8;  // A3: not a paper of this printer
    dialog.GetData().Landscape = false;
    return int(platform::IDOK);
  });
  EXPECT_TRUE(EditPrinterProperties(-1, 0, 2100, 2970, 0, paper, orientation, bin));
  // No paper has code 8, so the index stays 0, while the orientation still goes from 1 to 0: an
  // unknown size does not discard the rest of the answer.
  EXPECT_EQ((std::vector<int>{paper, orientation, bin}), (std::vector<int>{0, 0, -1}));
}

}  // namespace
