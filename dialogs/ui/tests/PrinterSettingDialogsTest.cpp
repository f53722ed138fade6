// The printer settings dialogs over a printer table of two fake queues and the file printer,
// and over the test's own printing system: the lists offered, paper and bin carried across
// printers, the stored offsets shown on every change that selects them, the printer's own
// settings, one choice applied to several papers and an offset that cannot be stored.
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/Error.h"
#include "dialogs/ui/PaperPrinterSetting.h"
#include "dialogs/ui/QELPrinterSetting.h"
#include "dialogs/ui/tests/DialogsFixture.h"
#include "docfile/QELPaperList.h"
#include "docfile/QRNPaper.h"
#include "platform/print/FakeCatalogue.h"
#include "platform/ui/TPageSetupDialog.h"
#include "render/PrinterTable.h"
#include "testsupport/CupsQueue.h"

namespace dialogstest {
namespace {

using Setting = PaperPrinterSetting;

// The table: 0 "CUPS: office" (A4, A3; Automatic, Upper), 1 "CUPS: home" (Letter, A4;
// Manual, Automatic), 2 the file printer. Built-in paper 0 is A4.
constexpr int kOffice = 0;
constexpr int kHome = 1;
constexpr int kA4 = 0;

// Keeps the rows in display order, with the leading 內定 entry included, so comparing the result
// with a vector checks order and count as well as the texts.
std::vector<std::string> Items(platform::TComboBox& box) {
  std::vector<std::string> items;
  for (int i = 0; i < box.GetCount(); ++i) items.push_back(box.GetString(i));
  return items;
}

// Gives each test a fresh directory and a newly built printer table. The two queues share entries
// at different positions: A4 is paper 0 at the office and 1 at home, and bin code 7 is bin 0 and
// bin 1. A choice carried across by index would therefore land on the wrong entry and show up.
class PrinterSettingDialogsTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    RegisterDialogs({238, 240});
    // The last argument overwrites a value already in the environment, so the tests use this
    // temporary directory whatever the caller had set.
    setenv("ZAVON_WINDIR", dir.path().c_str(), 1);
    platform::PrinterCaps office;
    // Sizes are in tenths of a millimetre: 2100 by 2970 is A4, 210 mm by 297 mm.
    office.papers.push_back({"A4", 9, 2100, 2970, 0, 0, 0, 0, "iso_a4"});
    office.papers.push_back({"A3", 8, 2970, 4200, 0, 0, 0, 0, "iso_a3"});
    office.bins.push_back({"Automatic", 7, "auto"});
    office.bins.push_back({"Upper", 1, "top"});
    platform::PrinterCaps home;
    home.papers.push_back({"Letter", 1, 2159, 2794, 0, 0, 0, 0, "na_letter"});
    home.papers.push_back({"A4", 9, 2100, 2970, 0, 0, 0, 0, "iso_a4"});
    home.bins.push_back({"Manual", 4, "manual"});
    home.bins.push_back({"Automatic", 7, "auto"});
    auto fake = std::make_unique<platform::FakeCatalogue>();
    fake->AddQueue("office", office);
    fake->AddQueue("home", home);
    // The default is deliberately not the first queue, so printer 0 and "the default printer"
    // cannot be confused: row 0 of the printer list must name home.
    fake->SetDefault("home");
    platform::SetPrinterCatalogue(std::move(fake));
    // The table is rebuilt after the catalogue is replaced. The count is two queues plus the file
    // printer, and a mismatch here keeps the test body from running, since every index below
    // depends on it.
    ResetPrinterTable();
    ASSERT_EQ(GetPrinterCount(), 3);
  }

  platform::test::TempDir dir;
};

TEST_F(PrinterSettingDialogsTest, PaperAndBinFollowThePrinterAndStoredOffsetsFollowTheirChoice) {
  // Stored: office A3 landscape 1.50 right, 0.50 up; home A4 portrait 0.20 left.
  ASSERT_TRUE(SetPrintOffset(kOffice, kA4, 2100, 2970, 0, 1, 1, 150, -50));
  // The last four arguments are printer paper, orientation, right and down. Offsets are hundredths
  // of a centimetre, negative for left and up, so -20 is shown as "-0.20".
  ASSERT_TRUE(SetPrintOffset(kHome, kA4, 2100, 2970, 0, 1, 0, -20, 0));
  Drive([](TDialog& dialog) {
    EXPECT_EQ(dialog.GetWindowText(), "列印裝置設定");
    EXPECT_EQ(
        Items(Combo(dialog, Setting::IDC_PRINTER)),
        (std::vector<std::string>{"內定 (CUPS: home)", "CUPS: office", "CUPS: home", "FILE: PDF"}));
    // Row 0 is the 內定 entry, so a list row is the printer, paper, orientation or bin index plus
    // one: office, printer 0, sits at row 1.
    EXPECT_EQ(Combo(dialog, Setting::IDC_PRINTER).GetSelIndex(), 1);
    EXPECT_EQ(Items(Combo(dialog, Setting::IDC_PAPER)),
              (std::vector<std::string>{"內定", "A4", "A3"}));
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_PAPER), "A3");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_ORIENTATION), "橫向列印");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_BIN), "Upper");
    // The stored offsets replace those passed.
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_RIGHT), "1.50");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_DOWN), "-0.50");
    // A bin change keeps typed offsets.
    dialog.SetDlgItemText(Setting::IDC_RIGHT, "3.00");
    // Row 1 is Automatic. The stored offset for this paper and orientation is still 1.50, so a
    // reload on a bin change would overwrite the typed 3.00.
    Pick(dialog, Setting::IDC_BIN, 1);
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_RIGHT), "3.00");
    // Another printer: A4 found by name at index 1, the automatic bin by its code.
    Pick(dialog, Setting::IDC_PAPER, 1);
    // Row 2 is home, printer 1. The bin is Automatic with code 7, which is bin 0 at the office but
    // bin 1 here.
    Pick(dialog, Setting::IDC_PRINTER, 2);
    EXPECT_EQ(Items(Combo(dialog, Setting::IDC_BIN)),
              (std::vector<std::string>{"內定", "Manual", "Automatic"}));
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_PAPER), "A4");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_BIN), "Automatic");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_RIGHT), "0.00");  // home A4 landscape
    // Row 1 is portrait, orientation 0, the only orientation with an offset stored for A4 at home.
    Pick(dialog, Setting::IDC_ORIENTATION, 1);
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_RIGHT), "-0.20");
    // One step is 0.01, so -0.20 becomes -0.19 and comes back as -19.
    Spin(dialog, Setting::IDC_RIGHT_SPIN, +1);
    dialog.SetDlgItemText(Setting::IDC_DOWN, "999");  // clamped when read
    Click(dialog, Setting::IDC_OK);
  });
  // A3, landscape and Upper in office indexes. The two sevens match no stored offset, so the 1.50
  // and -0.50 seen in the dialog cannot have come from them.
  int printer = kOffice, paper = 1, orientation = 1, bin = 1, right = 7, down = 7;
  ASSERT_TRUE(RunPaperPrinterSetting(nullptr, kA4, 2100, 2970, 0, &printer, &paper, &orientation,
                                     &bin, &right, &down));
  // Paper 1 and bin 1 are now home indexes, A4 and Automatic. The typed 999 would be 99900
  // hundredths and is held at 20000, which is 200.00.
  EXPECT_EQ((std::vector<int>{printer, paper, orientation, bin, right, down}),
            (std::vector<int>{kHome, 1, 0, 1, -19, 20000}));

  // Upper has no code on the home printer and Letter no name on the office one: both reset.
  Drive([](TDialog& dialog) {
    // Home's Manual has code 4 and the office bins have 7 and 1, so no bin matches; the office
    // papers are A4 and A3, so Letter has no match either.
    Pick(dialog, Setting::IDC_PRINTER, 1);
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_PAPER), "內定");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_BIN), "內定");
    Click(dialog, Setting::IDC_CANCEL);
  });
  // Letter and Manual at home. The printer variable still holds kHome from the first run, and a
  // cancelled dialog must leave all three values as they are.
  paper = 0;
  bin = 0;
  EXPECT_FALSE(RunPaperPrinterSetting(nullptr, kA4, 2100, 2970, 0, &printer, &paper, &orientation,
                                      &bin, &right, &down));
  EXPECT_EQ((std::vector<int>{printer, paper, bin}), (std::vector<int>{kHome, 0, 0}));
}

TEST_F(PrinterSettingDialogsTest, ThePrintersOwnSettingsSelectWhatWasChosenThere) {
  // Takes the place of running the system's page setup: it fills in the data a user would have
  // chosen and reports OK. The paper is given by code, so the dialog has to turn 9 into home's
  // paper 1.
  platform::TPageSetupDialog::SetExecuteHook([](platform::TPageSetupDialog& setup) {
    setup.GetData().PaperCode = 9;  // A4
    setup.GetData().Landscape = true;
    return int(platform::IDOK);
  });
  Drive([](TDialog& dialog) {
    Click(dialog, Setting::IDC_PROPERTIES);
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_PAPER), "A4");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_ORIENTATION), "橫向列印");
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_BIN), "Manual");  // the first bin, kept
    // The explicit row for home stays selected, although home is also the default printer named by
    // row 0.
    EXPECT_EQ(Combo(dialog, Setting::IDC_PRINTER).GetSelIndex(), 2);
    EXPECT_EQ(Combo(dialog, Setting::IDC_PRINTER).GetString(0), "內定 (CUPS: home)");
    Click(dialog, Setting::IDC_OK);
  });
  // Starts from Letter, portrait and Manual, so the A4 and landscape found afterwards can only
  // come from the hook.
  int printer = kHome, paper = 0, orientation = 0, bin = 0, right = 0, down = 0;
  ASSERT_TRUE(RunPaperPrinterSetting(nullptr, kA4, 2100, 2970, 0, &printer, &paper, &orientation,
                                     &bin, &right, &down));
  EXPECT_EQ((std::vector<int>{printer, paper, orientation, bin}),
            (std::vector<int>{kHome, 1, 1, 0}));
}

// Adds a document with one paper of each kind: first, continuation, last and a single page. The
// first three share the A4 size and so share stored offsets, while the fourth has a size of its
// own.
class DocumentPrintersTest : public PrinterSettingDialogsTest {
 protected:
  void SetUp() override {
    PrinterSettingDialogsTest::SetUp();
    papers.SetFirstPaper(Paper("首頁紙", kA4, 2100, 2970));
    papers.SetDefaultPaper(Paper("續頁紙", kA4, 2100, 2970));
    papers.SetLastPaper(Paper("末頁紙", kA4, 2100, 2970));
    papers.SetPagePaper(3, Paper("特別紙", -1, 1000, 1000));  // no printer paper fits it
  }

  // Builds a named paper with new and hands the raw pointer to the caller; the fixture passes each
  // one straight to the list and keeps no copy.
  static QRNPaper* Paper(const char* name, int sizeCode, int width, int height) {
    auto* paper = new QRNPaper();
    paper->SetName(name);
    paper->SetPaperSize(sizeCode, width, height, 0);
    return paper;
  }

  // Returns printer, printer paper, orientation and bin in that order. The locals start at 0, so a
  // -1 in the result was written by the paper and means that nothing was chosen, which the dialog
  // shows as 內定.
  static std::vector<int> ChoiceOf(const QRNPaper* paper) {
    int printer = 0, printerPaper = 0, orientation = 0, bin = 0;
    paper->GetPrinterSettings(printer, printerPaper, orientation, bin);
    return {printer, printerPaper, orientation, bin};
  }

  QELPaperList papers;
};

TEST_F(DocumentPrintersTest,
       OneConfirmationChangesEverySelectedPaperAndTheShownOneWithoutSelection) {
  Drive([](TDialog& dialog) {
    // The same handler answers both dialogs. Changing a printer opens the second one while the
    // first is still being driven, so the resource id tells them apart.
    if (dialog.GetResourceId() == Setting::IDD_PAPER_PRINTER) {
      Pick(dialog, Setting::IDC_PRINTER, 1);
      // Row 2 is A3 at the office. Orientation and bin are left alone and must stay at -1 in the
      // papers.
      Pick(dialog, Setting::IDC_PAPER, 2);
      dialog.SetDlgItemText(Setting::IDC_DOWN, "-0.30");
      Click(dialog, Setting::IDC_OK);
      return;
    }
    EXPECT_EQ(dialog.GetWindowText(), "公文用紙列印裝置設定");
    std::vector<std::string> entries;
    for (int i = 0; i < List(dialog, QELPrinterSetting::IDC_PAPERS).GetCount(); ++i)
      entries.push_back(List(dialog, QELPrinterSetting::IDC_PAPERS).GetString(i));
    EXPECT_EQ(entries, (std::vector<std::string>{"首頁 首頁紙", "續頁 續頁紙", "末頁 末頁紙",
                                                 "第3頁 特別紙"}));
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_CURRENT), "首頁 首頁紙");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_PRINTER), "內定 (CUPS: home)");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_PRINTER_PAPER), "內定");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_BIN), "內定紙槽");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_RIGHT), "向右 0.00 公分");
    auto& list = List(dialog, QELPrinterSetting::IDC_PAPERS);
    list.SetSel(1, true);
    list.SetSel(2, true);
    list.SetCaretIndex(2);
    Notify(dialog, QELPrinterSetting::IDC_PAPERS, platform::LBN_SELCHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_CURRENT), "末頁 末頁紙");
    Click(dialog, QELPrinterSetting::IDC_CHANGE);
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_CURRENT), "續頁 續頁紙");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_PRINTER), "CUPS: office");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_PRINTER_PAPER), "A3");
    EXPECT_EQ(dialog.GetDlgItemText(QELPrinterSetting::IDC_DOWN), "向上 0.30 公分");
    // The choice is already in the papers once the inner dialog is confirmed, so leaving this one
    // by cancel still returns true.
    Click(dialog, platform::IDCANCEL);
  });
  ASSERT_TRUE(RunQELPrinterSetting(nullptr, papers));
  EXPECT_EQ(ChoiceOf(papers.GetFirstPaper()), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_EQ(ChoiceOf(papers.GetDefaultPaper()), (std::vector<int>{kOffice, 1, -1, -1}));
  EXPECT_EQ(ChoiceOf(papers.GetLastPaper()), (std::vector<int>{kOffice, 1, -1, -1}));
  int right = 0, down = 0;
  // Orientation was never picked, so the offset is looked up under -1; the typed -0.30 is stored
  // as -30.
  GetPrintOffset(kOffice, kA4, 2100, 2970, 0, 1, -1, right, down);
  EXPECT_EQ(down, -30);
  EXPECT_TRUE(boxes.empty());

  // Nothing selected: the paper shown takes the choice. Cancel there reports no change.
  Drive([](TDialog& dialog) {
    if (dialog.GetResourceId() == Setting::IDD_PAPER_PRINTER) {
      // The paper still uses the default printer, so the bins are home's: row 2 is Automatic, bin
      // 1, while the printer itself stays at -1.
      Pick(dialog, Setting::IDC_BIN, 2);
      Click(dialog, Setting::IDC_OK);
      return;
    }
    Click(dialog, QELPrinterSetting::IDC_CHANGE);
  });
  ASSERT_TRUE(RunQELPrinterSetting(nullptr, papers));
  EXPECT_EQ(ChoiceOf(papers.GetFirstPaper()), (std::vector<int>{-1, -1, -1, 1}));
  Drive([](TDialog& dialog) {
    if (dialog.GetResourceId() == QELPrinterSetting::IDD_QEL_PRINTER)
      Click(dialog, QELPrinterSetting::IDC_CHANGE);
  });
  EXPECT_FALSE(RunQELPrinterSetting(nullptr, papers));
}

TEST_F(DocumentPrintersTest, AnOffsetThatCannotBeStoredIsShownAndTheChoiceStays) {
  Drive([](TDialog& dialog) {
    if (dialog.GetResourceId() == Setting::IDD_PAPER_PRINTER) {
      // Row 2 is landscape, orientation 1.
      Pick(dialog, Setting::IDC_ORIENTATION, 2);
      dialog.SetDlgItemText(Setting::IDC_RIGHT, "1.00");
      Click(dialog, Setting::IDC_OK);
      return;
    }
    auto& list = List(dialog, QELPrinterSetting::IDC_PAPERS);
    list.SetCaretIndex(3);
    Notify(dialog, QELPrinterSetting::IDC_PAPERS, platform::LBN_SELCHANGE);
    // A double click opens the printer settings for the paper at the caret, with no line selected.
    Notify(dialog, QELPrinterSetting::IDC_PAPERS, platform::LBN_DBLCLK);
  });
  ASSERT_TRUE(RunQELPrinterSetting(nullptr, papers));
  // The orientation is kept even though the offset is refused, so the run still counts as a
  // change.
  EXPECT_EQ(ChoiceOf(papers.FindPagePaper(3)), (std::vector<int>{-1, -1, 1, -1}));
  ASSERT_EQ(boxes.size(), 1u);
  // Finding the text at position 0 makes this a prefix test; whatever follows in the message is
  // left open and printed on failure.
  EXPECT_EQ(boxes[0].rfind("找不到適合的印表機紙張進行偏移量設定", 0), 0u) << boxes[0];
}

/// The papers and bins the dialog offers for a queue of the test's own printing system, as
/// its description lists them, and a paper kept by name on the way to the file printer.
TEST_F(PrinterSettingDialogsTest, TheOfferOfARealQueueEqualsItsOptions) {
  if (const std::string missing = platform::test::CupsQueue::Missing(); !missing.empty())
    GTEST_SKIP() << missing;
  platform::test::TempDir cupsDir;
  platform::test::CupsQueue cups(cupsDir);
  ASSERT_TRUE(cups.Started());
  // Drops the fake queues so that the rebuilt table lists the test's own queue, followed by the
  // file printer.
  platform::SetPrinterCatalogue(nullptr);
  ResetPrinterTable();
  ASSERT_EQ(GetPrinterCount(), 2);
  ASSERT_EQ(GetPrinterName(0), "CUPS: zvq");
  // lpoptions -l fetches the description from the queue's advertised address (port 631 of
  // localhost), which this socket-only server does not answer; the file it would fetch is
  // the one the server keeps, read here as lpoptions reads it.
  const std::string ppd = platform::test::ReadWholeFile(cupsDir / "ppd/zvq.ppd");
  ASSERT_FALSE(ppd.empty());
  // Collects the choices of one option in file order, after the 內定 row. The space after the option
  // name keeps out longer names that start alike. For "*PageSize A4/A4:" the word starts at 8 + 2
  // = 10 and the slash is at 12, which leaves "A4".
  const auto choices = [&ppd](const std::string& option) {
    std::vector<std::string> words{"內定"};
    std::istringstream lines(ppd);
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind("*" + option + " ", 0) != 0) continue;
      words.push_back(line.substr(option.size() + 2, line.find('/') - option.size() - 2));
    }
    return words;
  };
  Drive([&](TDialog& dialog) {
    EXPECT_EQ(Items(Combo(dialog, Setting::IDC_PAPER)), choices("PageSize"));
    // Bins are compared by number only, papers by their names.
    EXPECT_EQ(Items(Combo(dialog, Setting::IDC_BIN)).size(), choices("InputSlot").size());
    Pick(dialog, Setting::IDC_PAPER, 1);  // A4
    Pick(dialog, Setting::IDC_PRINTER, 2);
    EXPECT_EQ(dialog.GetDlgItemText(Setting::IDC_PAPER), "A4");
    Click(dialog, Setting::IDC_OK);
  });
  // Starts on the queue with paper, orientation and bin at their defaults, so the paper found at
  // the end is the one picked in the dialog.
  int printer = 0, paper = -1, orientation = -1, bin = -1, right = 0, down = 0;
  ASSERT_TRUE(RunPaperPrinterSetting(nullptr, kA4, 2100, 2970, 0, &printer, &paper, &orientation,
                                     &bin, &right, &down));
  EXPECT_EQ(GetPrinterName(printer), "FILE: PDF");
  // Checked by name, because the index of A4 on the file printer need not be the one it had on the
  // queue.
  EXPECT_EQ(GetPaperName(printer, paper), "A4");
}

}  // namespace
}  // namespace dialogstest
