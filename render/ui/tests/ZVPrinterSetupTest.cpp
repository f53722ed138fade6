// The default printer dialog of the print stations, driven offscreen over a station
// directory written by hand: what it lists and selects, what OK writes, and Cancel.
#include "render/ui/ZVPrinterSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ProfileFile.h"
#include "platform/MessageBox.h"
#include "platform/ui/TComboBox.h"
#include "platform/ui/TDialog.h"
#include "render/PrinterTable.h"
#include "render/tests/StationFixture.h"
#include "render/ui/EditPrinterProperties.h"
#include "testsupport/ui/DialogTestSupport.h"

namespace stationtest {
namespace {

using platform::TComboBox;
using platform::TDialog;

class ZVPrinterSetupTest : public StationTest {
 protected:
  void SetUp() override {
    StationTest::SetUp();
    ASSERT_TRUE(platform::EnsureWindowApplication());
    dialogtest::RegisterDialog(117);
    WriteConfig("2");
    WriteSlot("001", StationInf{});
    StationInf second;
    second.display = "Lab";
    WriteSlot("002", second);
  }

  std::string Default() const {
    char value[256] = "<missing>";
    ReadProfileString("ZVNUX", "Default", "<missing>", value, sizeof value,
                      (dir / "windows/zvnux.ini").c_str());
    return value;
  }

  /// Runs the dialog: records its items and selection, then picks `pick` (none: -1) and
  /// presses `button`.
  bool Run(int pick, int button) {
    TDialog::SetExecuteHook([this, pick, button](TDialog& dialog) {
      caption = dialog.GetWindowText();
      auto* box = dynamic_cast<TComboBox*>(dialog.GetDlgItem(ZVPrinterSetup::IDC_DEFAULT_PRINTER));
      ASSERT_NE(box, nullptr);
      items.clear();
      for (int i = 0; i < box->GetCount(); ++i) items.push_back(box->GetString(i));
      selected = box->GetSelIndex();
      if (pick >= 0) box->SetSelIndex(pick);
      dialogtest::Click(dialog, button);
    });
    return RunPrinterSetup(nullptr);
  }

  std::string caption;
  std::vector<std::string> items;
  int selected = -2;
};

TEST_F(ZVPrinterSetupTest, ListsTheStationsAndWritesTheChoice) {
  const std::vector<std::string> listed = {"由作業系統決定", "Zavon#1 Laser A", "Zavon#2 Lab"};
  ASSERT_TRUE(Run(2, platform::IDOK));
  EXPECT_EQ(caption, "Zavon網路印表機設定");
  EXPECT_EQ(items, listed);
  EXPECT_EQ(selected, 0);  // the default is the queue, no station
  EXPECT_EQ(Default(), "Zavon#2 Lab");
  EXPECT_EQ(GetDefaultPrinter(), 1);

  // The station chosen is selected next time; Cancel writes nothing.
  EXPECT_FALSE(Run(1, platform::IDCANCEL));
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(Default(), "Zavon#2 Lab");

  // The operating system's choice writes an empty Default: the queue's default holds again.
  ASSERT_TRUE(Run(0, platform::IDOK));
  EXPECT_EQ(Default(), "");
  EXPECT_EQ(GetPrinterName(GetDefaultPrinter()), "CUPS: office");
}

// A printer the setting names that is no station here shows as it is stored: OK untouched
// keeps it rather than write the system's choice over it.
TEST_F(ZVPrinterSetupTest, AStoredPrinterThatIsNotListedIsShownAndKept) {
  ASSERT_TRUE(
      WriteProfileString("ZVNUX", "Default", "Zavon#9 Gone", (dir / "windows/zvnux.ini").c_str()));
  ASSERT_TRUE(Run(-1, platform::IDOK));
  EXPECT_EQ(items, (std::vector<std::string>{"由作業系統決定", "Zavon#1 Laser A", "Zavon#2 Lab",
                                             "Zavon#9 Gone"}));
  EXPECT_EQ(selected, 3);
  EXPECT_EQ(Default(), "Zavon#9 Gone");
}

TEST_F(ZVPrinterSetupTest, AFailedWriteIsShownAndKeepsTheDialogOpen) {
  std::vector<std::string> shown;
  platform::SetMessageBoxHook([&](std::string_view text, std::string_view, unsigned) {
    shown.emplace_back(text);
    return int{platform::IDOK};
  });
  // zvnux.ini is a directory: it cannot be written.
  ASSERT_TRUE(platform::DeleteFile(dir / "windows/zvnux.ini"));
  ASSERT_TRUE(platform::MakeDirectory(dir / "windows/zvnux.ini"));
  bool stayed = false;
  TDialog::SetExecuteHook([&](TDialog& dialog) {
    dialogtest::Click(dialog, platform::IDOK);
    stayed = dialog.IsModal();
    dialogtest::Click(dialog, platform::IDCANCEL);
  });
  EXPECT_FALSE(RunPrinterSetup(nullptr));
  EXPECT_TRUE(stayed);
  ASSERT_EQ(shown.size(), 1u);
}

TEST_F(ZVPrinterSetupTest, StationPropertiesRunTheDialogAndKeepThePageChoices) {
  int paper = 1, orientation = 1, bin = 0;
  ASSERT_TRUE(Run(1, platform::IDOK));  // the table is scanned; the first station chosen
  TDialog::SetExecuteHook([&](TDialog& dialog) {
    items = {dialog.GetWindowText()};
    dialogtest::Click(dialog, platform::IDOK);
  });
  EXPECT_TRUE(EditPrinterProperties(0, 0, 2100, 2970, 0, paper, orientation, bin));
  EXPECT_EQ(items, (std::vector<std::string>{"Zavon網路印表機設定"}));
  EXPECT_EQ((std::vector<int>{paper, orientation, bin}), (std::vector<int>{1, 1, 0}));
  EXPECT_EQ(Default(), "Zavon#1 Laser A");
}

}  // namespace
}  // namespace stationtest
